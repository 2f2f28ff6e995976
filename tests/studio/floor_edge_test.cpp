// Blocks at the floor's edge: a save keeps only the working range, so a block is placed whole or not at
// all, whether by a click, a fill, a paste or as a mirror's image.
#include <gtest/gtest.h>

#include "files/scene_file.h"
#include "scene/edit.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

struct Sounds : StudioObserver {
    std::vector<std::string> played;
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

// Whether a block of the kind with its anchor at (x, y) lies whole in x and y −39..39, worked out from
// its shape: a cube is one cell, a Face Block two side by side in x, a slab or a ramp 2 × 2 reaching
// x + 1 and y − 1.
bool Fits(int kind, int x, int y)
{
    const int wide = kind == BlockKind::Cube ? 1 : 2;
    const int deep = kind == BlockKind::Cube || kind == BlockKind::FaceLeft ? 1 : 2;
    return x >= -39 && x + wide - 1 <= 39 && y <= 39 && y - (deep - 1) >= -39;
}

// The scene as a save writes it and a load reads it back.
std::unique_ptr<CellGrid> Reloaded(const CellGrid& cells)
{
    std::unique_ptr<CellGrid> read = CellGrid::Create();
    EXPECT_TRUE(ReadSceneText(WriteSceneText(cells), *read).Valid);
    return read;
}

// Anchors on and next to every edge and corner of the floor.
std::vector<FloorCell> EdgeAnchors()
{
    std::vector<FloorCell> out;
    for (const int x : {-39, -38, 0, 38, 39})
        for (const int y : {-39, -38, 0, 38, 39}) out.push_back({x, y});
    return out;
}

class FloorEdge : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::StartUp(studio);
        studio.SetObserver(&sounds);
        studio.SetLevel(3);
    }
    void Use(int kind) { testing::State(studio).PlaceKind = kind; }
    Studio studio;
    Sounds sounds;
};

TEST_F(FloorEdge, AClickPlacesAWholeBlockOrNothingAndSoundsEitherWay)
{
    for (const int kind : BlockKind::Placeable)
        for (const FloorCell& at : EdgeAnchors()) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " at " << at.X << "," << at.Y);
            studio.Clear();
            Use(kind);
            studio.HoverCell(at.X, at.Y);
            const std::size_t steps = studio.UndoHistory().UndoCount();
            sounds.played.clear();
            studio.PressView(ViewButton::Left);
            const bool fits = Fits(kind, at.X, at.Y);
            EXPECT_EQ(studio.Cells().At(at.X, at.Y, 3).Kind != BlockKind::Empty, fits);
            EXPECT_EQ(testing::CountCells(studio.Cells()) > 0, fits);
            EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
            EXPECT_EQ(sounds.played, std::vector<std::string>{"X1"});
            EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + (fits ? 1 : 0));
            // What the scene holds is what a save keeps.
            EXPECT_EQ(testing::BrokenBlock(*Reloaded(studio.Cells())), std::nullopt);
        }
}

TEST_F(FloorEdge, AFillAlongTheEdgePlacesOnlyWholeBlocks)
{
    // A fill over the last column and row: the 2-wide kinds find no room there and fall back to what a
    // click on the pressed cell places, which is nothing.
    for (const int kind : BlockKind::Placeable)
        for (const SceneBox& box :
             {SceneBox{39, 39, -39, 39, 0, 0}, SceneBox{-39, 39, -39, -39, 0, 0}, SceneBox{38, 39, -39, -36, 0, 0}}) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " box x " << box.MinX << ".." << box.MaxX);
            studio.Clear();
            Use(kind);
            studio.FillBox(box, {box.MaxX, box.MinY});
            EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
            ForEachWorkingCell([&](int x, int y, int z) {
                const TBlockCell& c = studio.Cells().At(x, y, z);
                if (c.IsAnchor) {
                    EXPECT_TRUE(Fits(kind, x, y)) << x << "," << y;
                }
            });
        }
}

TEST_F(FloorEdge, AMirrorsImagesAndTheBlockItselfEachFitOrAreLeftOut)
{
    // An axis across x at 20: x → 40 − x, so a block at the left edge has its image at the right one.
    studio.SetMirror({MirrorAxis{20, false}, {}});
    for (const int kind : BlockKind::Placeable)
        for (const int x : {-39, 0, 1, 2, 39}) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " at x " << x);
            studio.Clear();
            Use(kind);
            studio.HoverCell(x, 0);
            studio.PressView(ViewButton::Left);
            EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
            EXPECT_EQ(studio.Cells().At(x, 0, 3).Kind != BlockKind::Empty, Fits(kind, x, 0));
        }
}

TEST_F(FloorEdge, APasteThatWouldLeaveTheRangePlacesNothing)
{
    Use(BlockKind::SlabCube);
    studio.HoverCell(0, 0);
    studio.Place();
    studio.SelectAll();
    const std::optional<std::string> text = studio.SelectionText();
    ASSERT_TRUE(text);
    for (const FloorCell& at : EdgeAnchors()) {
        SCOPED_TRACE(::testing::Message() << "at " << at.X << "," << at.Y);
        studio.Clear();
        ASSERT_EQ(studio.StartPaste(*text), Studio::PasteStart::Started);
        // The paste's corner with the lowest x and y goes on the hovered cell: the slab reaches x + 1, y + 1.
        studio.HoverCell(at.X, at.Y);
        const bool fits = at.X + 1 <= 39 && at.Y + 1 <= 39;
        EXPECT_EQ(studio.PlacePaste(), fits);
        EXPECT_EQ(testing::CountCells(studio.Cells()), fits ? 4 : 0);
        EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
        studio.EndPaste();
    }
}

}  // namespace
}  // namespace trevalo
