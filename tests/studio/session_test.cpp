// The session's front door as the window and trevalo-render use it: a load with its bad-file message,
// the floor by number, the level, palette presses, and pictures in a chosen format.
#include <gtest/gtest.h>

#include "files/bitmap.h"
#include "files/png.h"
#include "render/floor.h"
#include "support/scenes.h"
#include "support/studio_access.h"

namespace trevalo {
namespace {

const std::string& OneCube = testing::OneCubeScene;

TEST(Session, ABadFileIsShownThenClearedInOneStep)
{
    Studio studio;
    studio.StartUp();
    ASSERT_TRUE(studio.LoadText(OneCube).Valid);
    const Surface withCube = studio.Image1();
    int told = 0;
    // The second line is good, the third bad: while the message shows, the view holds the good cell.
    const SceneReadResult r = studio.LoadText("# Trevalo version 1.0.1\r\n3,3,1,3,3,1,1,1,0\r\n1,2\r\n", [&] {
        ++told;
        EXPECT_EQ(studio.Cells().At(3, 3, 1).Kind, BlockKind::Cube);
        EXPECT_EQ(studio.Cells().At(0, 0, 1).Kind, BlockKind::Empty);
    });
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.BadLine, 3);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(studio.Cells().At(3, 3, 1).Kind, BlockKind::Empty);
    // One undo takes back the load and the clearing together.
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
    EXPECT_EQ(studio.Image1(), withCube);
    // A good file says nothing.
    studio.LoadText(OneCube, [&] { ++told; });
    EXPECT_EQ(told, 1);
}

TEST(Session, AFloorSchemeByNumberIsThatManyPressesOn)
{
    for (int scheme = 0; scheme < FloorSchemeCount; ++scheme) {
        Studio direct, pressed;
        direct.StartUp();
        pressed.StartUp();
        ASSERT_TRUE(direct.ShowFloorScheme(scheme));
        // From the start-up, press n shows scheme n − 1.
        for (int press = 0; press <= scheme; ++press) pressed.NextFloorScheme();
        EXPECT_EQ(direct.State().Tag, (scheme + 1) % FloorSchemeCount) << scheme;
        EXPECT_EQ(direct.Image1(), pressed.Image1()) << scheme;
        direct.NextFloorScheme();
        pressed.NextFloorScheme();
        EXPECT_EQ(direct.Image1(), pressed.Image1()) << "the press after scheme " << scheme;
    }
    Studio studio;
    studio.StartUp();
    const Surface before = studio.Image1();
    EXPECT_FALSE(studio.ShowFloorScheme(FloorSchemeCount));
    EXPECT_FALSE(studio.ShowFloorScheme(-1));
    EXPECT_EQ(studio.State().Tag, 0);
    EXPECT_EQ(studio.Image1(), before);
}

TEST(Session, LevelPaletteAndSwatchPresses)
{
    Studio studio;
    studio.StartUp();
    const std::pair<int, int> levels[] = {{-5, 1}, {0, 1}, {1, 1}, {7, 7}, {12, 12}, {13, 12}};
    for (const auto& [asked, got] : levels) {
        studio.SetLevel(asked);
        EXPECT_EQ(studio.State().CurrentZ, got) << asked;
    }
    // Rows of the palette: the four bands and the gaps between them.
    const std::pair<int, int> rows[] = {{0, 1}, {26, 1}, {27, 2}, {60, 21}, {78, 21}, {90, 22}, {104, 22}};
    for (const auto& [y, kind] : rows) {
        studio.PressPalette(y);
        EXPECT_EQ(studio.State().PlaceKind, kind) << y;
    }
    studio.PressSwatch(40, 20);  // the bottom row's third square
    EXPECT_EQ(studio.State().CurrentColor, 5);
    studio.PressSwatch(16, 5);  // between two squares: the colour stays
    EXPECT_EQ(studio.State().CurrentColor, 5);
}

TEST(Session, PicturesInEachFormatWithoutTheOverlay)
{
    Studio studio;
    studio.StartUp();
    studio.LoadText(OneCube);
    studio.HoverCell(0, 0);
    const Surface hovered = studio.Image1();
    const std::vector<std::uint8_t> bmp = studio.Picture(*PictureFormatOfSuffix("bmp"));
    const Surface bare = studio.Image1();
    EXPECT_NE(bare, hovered);  // the export shows no highlight and no ghost, and the view with it
    EXPECT_EQ(bmp, EncodeBmp(bare));
    EXPECT_EQ(studio.Picture(*PictureFormatOfSuffix("png")), EncodePng(bare));
    // Enlarged a row at a time, every pixel a square (the PNG's pixels are compared in the window's tests).
    EXPECT_EQ(studio.Picture(*PictureFormatOfSuffix("bmp"), 3), EncodeBmp(Enlarged(bare, 3)));
    EXPECT_EQ(studio.Picture(*PictureFormatOfSuffix("bmp"), 1, true), EncodeBmp(hovered));
    EXPECT_EQ(studio.Image1(), hovered);
}

// Unsaved compares the blocks with what the file holds, not the place in the history.
TEST(Session, UnsavedFollowsTheBlocksNotTheHistory)
{
    Studio studio;
    studio.StartUp();
    EXPECT_FALSE(studio.Unsaved());
    studio.HoverCell(2, 3);
    studio.Place();
    EXPECT_TRUE(studio.Unsaved());
    studio.Remove();  // placed and removed by hand: the empty floor again
    EXPECT_FALSE(studio.Unsaved());
    studio.Place();
    studio.MarkSaved();
    EXPECT_FALSE(studio.Unsaved());
    ASSERT_TRUE(studio.Shift(1, 0, 0));
    EXPECT_TRUE(studio.Unsaved());
    ASSERT_TRUE(studio.Shift(-1, 0, 0));
    EXPECT_FALSE(studio.Unsaved());
    studio.Clear();
    EXPECT_TRUE(studio.Unsaved());  // NEW empties the scene; the file still holds the block
    ASSERT_TRUE(studio.Undo());
    EXPECT_FALSE(studio.Unsaved());

    // A file may fill an empty cell's other fields: it is still empty.
    ASSERT_TRUE(studio.LoadText("5,5,1,7,7,7,1,0,3\r\n").Valid);
    studio.MarkSaved();
    studio.Clear();
    EXPECT_FALSE(studio.Unsaved());

    // A restored scene is unsaved against the blocks its file holds.
    const std::unique_ptr<CellGrid> file = CellGrid::Create();
    ASSERT_TRUE(ReadSceneText(OneCube, *file).Valid);
    studio.MarkSaved(*file);
    EXPECT_TRUE(studio.Unsaved());
    ASSERT_TRUE(studio.LoadText(OneCube).Valid);
    EXPECT_FALSE(studio.Unsaved());
}

// The hovered cell's block, cell by cell of every kind: a ramp's full column is the ramp's.
TEST(Hovered, NamesTheShapeAndColourAtTheCurrentLevel)
{
    Studio studio;
    testing::StartUp(studio);
    EXPECT_EQ(studio.Hovered(), std::nullopt);
    struct Placed {
        int Kind, Color, X, Y;
    };
    for (const Placed& p :
         {Placed{BlockKind::Cube, 0, 0, 0}, Placed{BlockKind::SlabCube, 2, 3, 1}, Placed{BlockKind::RampRight, 3, 6, 1},
          Placed{BlockKind::RampLeft, 5, 9, 1}, Placed{BlockKind::FaceLeft, 4, 12, 0}}) {
        if (p.Kind == BlockKind::FaceLeft) studio.ChooseFaceBlock();
        else studio.ChooseKind(p.Kind);
        studio.ChooseColor(p.Color);
        studio.HoverCell(p.X, p.Y);
        studio.Place();
    }
    using Shape = HoveredCell::Shape;
    struct Case {
        int X, Y, Z;
        Shape What;
        std::optional<int> Color;
    };
    for (const Case& c :
         {Case{0, 0, 1, Shape::Cube, 0}, Case{4, 0, 1, Shape::Slab, 2}, Case{6, 1, 1, Shape::RampRisingLeft, 3},
          Case{7, 0, 1, Shape::RampRisingLeft, 3}, Case{9, 0, 1, Shape::RampRisingRight, 5},
          Case{10, 1, 1, Shape::RampRisingRight, 5}, Case{13, 0, 1, Shape::FaceBlock, {}},
          Case{0, 0, 2, Shape::Empty, {}}, Case{-5, 5, 1, Shape::Empty, {}}}) {
        studio.SetLevel(c.Z);
        studio.HoverCell(c.X, c.Y);
        EXPECT_EQ(studio.Hovered(),
                  (HoveredCell{c.X + CoordinateOffsetX, c.Y + CoordinateOffsetY, c.Z, c.What, c.Color}))
            << c.X << "," << c.Y << "," << c.Z;
    }
}

}  // namespace
}  // namespace trevalo
