// Building with a mirror through the editing session: switching its axes, the images of a placement,
// a removal, a fill and a clear, checked against blocks placed by hand where the images lie; and the
// axes on the view.
#include <gtest/gtest.h>

#include "render/floor.h"
#include "render/selection.h"
#include "scene/edit.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

struct Sounds : StudioObserver {
    std::vector<std::string> played;
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

class MirrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::StartUp(studio);
        studio.SetObserver(&sounds);
    }
    void Use(int kind, int color = 2, int level = 4)
    {
        testing::State(studio).PlaceKind = kind;
        testing::State(studio).CurrentColor = color;
        studio.SetLevel(level);
    }
    Studio studio;
    Sounds sounds;
};

TEST_F(MirrorTest, MAndShiftMStepThroughOddEvenAndOff)
{
    studio.HoverCell(3, -2);
    studio.SwitchMirror(false);
    EXPECT_EQ(studio.Mirroring().X, (MirrorAxis{3, false}));  // through the cell's middle
    studio.SwitchMirror(false);
    EXPECT_EQ(studio.Mirroring().X, (MirrorAxis{3, true}));  // between x 3 and 4
    studio.SwitchMirror(false);
    EXPECT_EQ(studio.Mirroring().X, std::nullopt);
    studio.SwitchMirror(false);
    studio.HoverCell(7, 5);
    studio.SwitchMirror(false);
    EXPECT_EQ(studio.Mirroring().X, (MirrorAxis{7, false}));  // moved, odd again
    studio.SwitchMirror(true);
    EXPECT_EQ(studio.Mirroring().Y, (MirrorAxis{5, false}));  // both on
    EXPECT_EQ(studio.Mirroring().X, (MirrorAxis{7, false}));
    studio.HoverCell(NoCell, NoCell);
    studio.SwitchMirror(true);
    EXPECT_EQ(studio.Mirroring().Y, (MirrorAxis{5, false}));  // no hovered cell: nothing
    // Nothing of it is a step.
    EXPECT_EQ(studio.UndoHistory().UndoCount(), 0u);
}

// x → 2a − x about an odd axis, 2a + 1 − x about an even one; the image's anchor is the corner of its
// cells with the lowest x and highest y, and across x a ramp rises the other way.
TEST_F(MirrorTest, APlacementPutsItsImagesWhereBlocksPlacedByHandWouldBe)
{
    struct Axis {
        const char* what;
        std::optional<MirrorAxis> X, Y;
    };
    const std::vector<Axis> axes{
        {"odd across x", MirrorAxis{5, false}, {}},
        {"even across x", MirrorAxis{5, true}, {}},
        {"odd across y", {}, MirrorAxis{-3, false}},
        {"even across y", {}, MirrorAxis{-3, true}},
        {"both, odd", MirrorAxis{5, false}, MirrorAxis{-3, false}},
        {"both, even", MirrorAxis{5, true}, MirrorAxis{-3, true}},
    };
    const auto mx = [](const MirrorAxis& a, int v) { return (a.Even ? 2 * a.At + 1 : 2 * a.At) - v; };
    for (const int kind : BlockKind::Placeable)
        for (const Axis& axis : axes)
            for (const FloorCell at : {FloorCell{9, 2}, FloorCell{5, -3}}) {
                const std::string what = std::string(axis.what) + ", kind " + std::to_string(kind) + " at " +
                                         std::to_string(at.X) + "," + std::to_string(at.Y);
                studio.Clear();
                studio.SetMirror({axis.X, axis.Y});
                Use(kind);
                // By hand: the original, then each image on the mirrored cells of the original.
                const int wide = kind == BlockKind::Cube ? 1 : 2;
                const int deep = kind == BlockKind::Cube || kind == BlockKind::FaceLeft ? 1 : 2;
                const int across = kind == BlockKind::RampRight  ? BlockKind::RampLeft
                                   : kind == BlockKind::RampLeft ? BlockKind::RampRight
                                                                 : kind;
                const auto byHand = CellGrid::Create();
                PlaceFootprint(*byHand, at.X, at.Y, 4, kind, 2);
                const int ix = axis.X ? mx(*axis.X, at.X + wide - 1) : at.X;
                const int iy = axis.Y ? mx(*axis.Y, at.Y - deep + 1) : at.Y;
                if (axis.X) PlaceFootprint(*byHand, ix, at.Y, 4, across, 2);
                if (axis.Y) PlaceFootprint(*byHand, at.X, iy, 4, kind, 2);
                if (axis.X && axis.Y) PlaceFootprint(*byHand, ix, iy, 4, across, 2);
                sounds.played.clear();
                const std::size_t steps = studio.UndoHistory().UndoCount();
                const testing::Snapshot before = testing::Occupied(studio.Cells());
                studio.HoverCell(at.X, at.Y);
                studio.Place();
                EXPECT_EQ(testing::Occupied(studio.Cells()), testing::Occupied(*byHand)) << what;
                EXPECT_EQ(sounds.played, std::vector<std::string>{"X1"}) << what;
                EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt) << what;
                EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1) << what;
                ASSERT_TRUE(studio.Undo());
                EXPECT_EQ(testing::Occupied(studio.Cells()), before) << what;
                ASSERT_TRUE(studio.Redo());
                EXPECT_EQ(testing::Occupied(studio.Cells()), testing::Occupied(*byHand)) << what;
            }
    // A ramp's image across x holds the other ramp's cells: 21 and 22 exchanged.
    studio.Clear();
    studio.SetMirror({MirrorAxis{0, false}, {}});
    Use(BlockKind::RampRight);
    studio.HoverCell(3, 0);  // cells x 3 (slab cube) and 4 (ramp piece 21)
    studio.Place();
    EXPECT_EQ(studio.Cells().At(-4, 0, 4).Kind, BlockKind::RampLeft);
    EXPECT_EQ(studio.Cells().At(-3, 0, 4).Kind, BlockKind::SlabCube);
    EXPECT_TRUE(studio.Cells().At(-4, 0, 4).IsAnchor);
}

TEST_F(MirrorTest, AnImageIsPlacedOnlyWhereAClickWouldPlaceIt)
{
    // A cube where the image across x would go; the other images are placed.
    Use(BlockKind::Cube);
    studio.HoverCell(-2, 1);
    studio.Place();
    studio.SetMirror({MirrorAxis{0, false}, MirrorAxis{0, false}});
    studio.HoverCell(2, 1);
    studio.Place();
    EXPECT_EQ(testing::CountCells(studio.Cells()), 4);  // the old cube, the original, across y, across both
    EXPECT_EQ(studio.Cells().At(-2, 1, 4).ColorIndex, 2);
    EXPECT_EQ(studio.Cells().At(2, -1, 4).Kind, BlockKind::Cube);
    EXPECT_EQ(studio.Cells().At(-2, -1, 4).Kind, BlockKind::Cube);
    // A block on the axis is its own image.
    studio.Clear();
    studio.HoverCell(0, 0);
    studio.Place();
    EXPECT_EQ(testing::CountCells(studio.Cells()), 1);
    // An image that would reach past the floor's edge is not placed: a save would keep half of it.
    studio.Clear();
    studio.SetMirror({MirrorAxis{20, false}, {}});
    Use(BlockKind::FaceLeft);
    studio.HoverCell(0, 0);  // cells x 0 and 1: the image's would be 39 and 40
    studio.Place();
    EXPECT_EQ(testing::CountCells(studio.Cells()), 2);
    studio.HoverCell(2, 0);  // cells 2 and 3: the image's are 37 and 38
    studio.Place();
    EXPECT_EQ(testing::CountCells(studio.Cells()), 6);
    EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
}

TEST_F(MirrorTest, RemovalFillAndClearActOnTheImagesToo)
{
    studio.SetMirror({MirrorAxis{0, true}, {}});  // between x 0 and 1: x → 1 − x
    Use(BlockKind::SlabCube);
    studio.HoverCell(4, 4);
    studio.Place();
    ASSERT_EQ(testing::CountCells(studio.Cells()), 8);
    EXPECT_EQ(studio.Cells().At(-4, 4, 4).Kind, BlockKind::SlabCube);  // cells 4..5 → −4..−3
    const std::size_t steps = studio.UndoHistory().UndoCount();
    sounds.played.clear();
    studio.HoverCell(5, 3);  // another cell of the slab: its image (−4, 3) is the image's
    studio.Remove();
    EXPECT_EQ(testing::CountCells(studio.Cells()), 0);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"X2"});
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);

    // A fill of cubes over 2..3 × 0..1, and its image over −2..−1.
    Use(BlockKind::Cube);
    studio.FillBox({2, 3, 0, 1, 0, 0}, {2, 0});
    EXPECT_EQ(testing::CountCells(studio.Cells()), 8);
    for (const int x : {-2, -1, 2, 3})
        for (const int y : {0, 1}) EXPECT_EQ(studio.Cells().At(x, y, 4).Kind, BlockKind::Cube) << x << "," << y;
    // A clear of 3..3 × 1..1 also clears its image (−2, 1).
    sounds.played.clear();
    EXPECT_TRUE(studio.ClearBox({3, 3, 1, 1, 0, 0}));
    EXPECT_EQ(testing::CountCells(studio.Cells()), 6);
    EXPECT_EQ(studio.Cells().At(-2, 1, 4).Kind, BlockKind::Empty);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"X2"});
    // Undone step by step: the clear, the fill.
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(testing::CountCells(studio.Cells()), 8);
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(testing::CountCells(studio.Cells()), 0);
}

// A fill with the mirror on is as symmetric as the mirror, for every kind, about odd and even axes
// across x, y or both, with rectangles off an axis, across it and along it: every cell has its image,
// no block lies across an axis, and what the drag's side of the rectangle could hold is there.
TEST_F(MirrorTest, AMirroredFillIsSymmetric)
{
    struct Drag {
        const char* Name;
        int FromX, ToX;  // along the axis's direction; the other way 3..6
    };
    // About an axis at 10 (odd), or between 10 and 11 (even).
    const Drag drags[] = {
        {"off the axis", 3, 8}, {"across it", 6, 14}, {"across it, from the far side", 14, 6}, {"along it", 10, 11}};
    for (const int kind : BlockKind::Placeable)
        for (const bool even : {false, true})
            for (const int axes : {1, 2, 3})
                for (const Drag& d : drags) {
                    SCOPED_TRACE(::testing::Message()
                                 << "kind " << kind << (even ? " even" : " odd") << " axes " << axes << " " << d.Name);
                    testing::Cells(studio).ClearWorkingRange();
                    const MirrorAxis axis{10, even};
                    const Mirror mirror{axes & 1 ? std::optional(axis) : std::nullopt,
                                        axes & 2 ? std::optional(axis) : std::nullopt};
                    studio.SetMirror(mirror);
                    Use(kind);
                    // Along x for an axis across x, along y for one across y; both for both.
                    const int x0 = axes & 1 ? d.FromX : 3, x1 = axes & 1 ? d.ToX : 6;
                    const int y0 = axes & 2 ? d.FromX : 3, y1 = axes & 2 ? d.ToX : 6;
                    studio.FillBox({std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1), 0, 0},
                                   {x0, y0});
                    int cells = 0;
                    ForEachWorkingCell([&](int x, int y, int z) {
                        const TBlockCell& c = studio.Cells().At(x, y, z);
                        if (c.Kind == BlockKind::Empty) return;
                        ++cells;
                        if (mirror.X) {
                            // across x the ramp's slope and the Face Block's halves change sides, as in half a turn
                            EXPECT_EQ(studio.Cells().At(Mirrored(x, *mirror.X), y, z).Kind, MirrorKind(c.Kind))
                                << x << "," << y;
                            EXPECT_FALSE(AcrossAnAxis(mirror, {c.GroupX, c.GroupY, kind})) << x << "," << y;
                        }
                        if (mirror.Y) {
                            EXPECT_EQ(studio.Cells().At(x, Mirrored(y, *mirror.Y), z).Kind, c.Kind) << x << "," << y;
                        }
                    });
                    // Off the axis and across it there is room on the drag's side for blocks of every kind.
                    if (d.FromX != 10) {
                        EXPECT_GT(cells, 0);
                    }
                    EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
                }
}

// The axes lie over the view in one colour that shows on every floor, along the middles of the axis's
// cells' top faces at the current level; pictures never show them.
TEST_F(MirrorTest, TheAxesShowOnEveryFloorAndNeverInAPicture)
{
    studio.SetLevel(1);
    studio.HoverCell(NoCell, NoCell);
    const std::vector<std::uint8_t> plain = studio.Picture(PictureFormats().front());
    studio.SetMirror({MirrorAxis{0, false}, MirrorAxis{2, true}});
    EXPECT_EQ(studio.Picture(PictureFormats().front()), plain);
    for (int scheme = 0; scheme < FloorSchemeCount; ++scheme) {
        studio.ShowFloorScheme(scheme);
        const Surface& bg = studio.bg();
        const Surface& view = studio.Image1();
        // The face of cell (0, y) at level 1 lies one level down, in the box at (54 − 6y, 132 + 3y); its
        // middle, 6 across and 2 down, is on the axis across x.
        for (const int y : {-8, -3, 0, 4, 8})
            EXPECT_EQ(view.Get(54 - 6 * y + 6, 132 + 3 * y + 2), MirrorLines::Color) << "scheme " << scheme;
        int shown = 0;
        for (int py = 0; py < ViewHeight; ++py)
            for (int px = 0; px < ViewWidth; ++px) {
                if (view.Get(px, py) != MirrorLines::Color) continue;
                ++shown;
                const Pixel under = bg.Get(px, py);
                const int contrast =
                    std::max({std::abs(RedOf(under) - 255), std::abs(GreenOf(under)), std::abs(BlueOf(under) - 255)});
                EXPECT_GE(contrast, 128) << "scheme " << scheme << " at " << px << "," << py;
            }
        EXPECT_GT(shown, 300) << "scheme " << scheme;
    }
}

}  // namespace
}  // namespace trevalo
