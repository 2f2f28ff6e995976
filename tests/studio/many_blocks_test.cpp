// Many blocks at once through the editing session: a fill and a clear of a rectangle, dragged with Ctrl
// held, and the selected blocks given a colour with Ctrl and a swatch. Each is one undo step.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "render/palette.h"
#include "scene/edit.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

struct Sounds : StudioObserver {
    std::vector<std::string> played;
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

using Anchor = std::tuple<int, int>;

// The anchors a fill of [x0..x1] × [y0..y1] places, as the rule states them: a cube on every cell; 2 × 2
// kinds from x0 every second x while x + 1 <= x1, and from y1 every second y down while y − 1 >= y0; the
// Face Block every second x the same way, on every y.
std::set<Anchor> RuleAnchors(int kind, int x0, int y0, int x1, int y1)
{
    std::set<Anchor> out;
    const bool cube = kind == BlockKind::Cube, face = kind == BlockKind::FaceLeft;
    for (int x = x0; cube ? x <= x1 : x + 1 <= x1; x += cube ? 1 : 2)
        for (int y = y1; cube || face ? y >= y0 : y - 1 >= y0; y -= cube || face ? 1 : 2) out.insert({x, y});
    return out;
}

class ManyBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::StartUp(studio);
        studio.SetObserver(&sounds);
    }
    void Use(int kind, int color, int level)
    {
        testing::State(studio).PlaceKind = kind;
        testing::State(studio).CurrentColor = color;
        studio.SetLevel(level);
    }
    // A drag with Ctrl from the first cell to the last, released with the same button.
    void CtrlDrag(ViewButton button, std::initializer_list<FloorCell> hovered)
    {
        bool pressed = false;
        for (const FloorCell& c : hovered) {
            studio.HoverCell(c.X, c.Y);
            if (!std::exchange(pressed, true)) studio.PressView(button, {false, true});
        }
        studio.ReleaseView(button);
    }
    Studio studio;
    Sounds sounds;
};

TEST_F(ManyBlocks, AFillTilesTheRectangleAsTheRuleSays)
{
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        std::vector<Anchor> taken;  // cubes there before the fill
    };
    const std::vector<Case> cases{
        {"1 x 1", 3, 3, 3, 3, {}},
        {"1 x 2", 3, 3, 3, 4, {}},
        {"2 x 2", 3, 3, 4, 4, {}},
        {"3 x 3", -2, -2, 0, 0, {}},
        {"5 x 4", 0, 0, 4, 3, {}},
        {"4 x 5", 0, 0, 3, 4, {}},
        {"at the range's far corner", WorkMaxXY - 4, WorkMinXY, WorkMaxXY, WorkMinXY + 3, {}},
        {"at the range's near corner", WorkMinXY, WorkMaxXY - 3, WorkMinXY + 4, WorkMaxXY, {}},
        {"over taken cells", 0, 0, 4, 3, {{1, 3}, {4, 0}}},
    };
    for (const int kind : BlockKind::Placeable)
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + ", kind " + std::to_string(kind);
            studio.Clear();
            Use(BlockKind::Cube, 1, 3);
            // By hand: the taken cubes, then each footprint where a click at its anchor places it.
            const auto byHand = CellGrid::Create();
            for (const auto& [x, y] : c.taken) {
                studio.HoverCell(x, y);
                studio.Place();
                PlaceFootprint(*byHand, x, y, 3, BlockKind::Cube, 1);
            }
            const std::set<Anchor> anchors = RuleAnchors(kind, c.x0, c.y0, c.x1, c.y1);
            if (anchors.empty()) PlaceFootprint(*byHand, c.x0, c.y0, 3, kind, 4);  // a click on the pressed cell
            for (const auto& [x, y] : anchors) PlaceFootprint(*byHand, x, y, 3, kind, 4);
            const testing::Snapshot before = testing::Occupied(studio.Cells());
            const std::size_t steps = studio.UndoHistory().UndoCount();
            Use(kind, 4, 3);
            sounds.played.clear();
            CtrlDrag(ViewButton::Left, {{c.x0, c.y0}, {c.x1, c.y1}});
            EXPECT_EQ(testing::Occupied(studio.Cells()), testing::Occupied(*byHand)) << what;
            EXPECT_EQ(sounds.played, std::vector<std::string>{"X1"}) << what;
            EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt) << what;
            // One step, back and forth.
            EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1) << what;
            ASSERT_TRUE(studio.Undo());
            EXPECT_EQ(testing::Occupied(studio.Cells()), before) << what;
            ASSERT_TRUE(studio.Redo());
            EXPECT_EQ(testing::Occupied(studio.Cells()), testing::Occupied(*byHand)) << what;
        }
    // The rule's own numbers for one case: a slab over 5 x 4 from (0, 0) has anchors at x 0 and 2, y 3 and 1.
    EXPECT_EQ(RuleAnchors(BlockKind::SlabCube, 0, 0, 4, 3), (std::set<Anchor>{{0, 3}, {2, 3}, {0, 1}, {2, 1}}));
}

TEST_F(ManyBlocks, AFillDraggedBackwardsFillsTheSameRectangle)
{
    Use(BlockKind::Cube, 2, 5);
    CtrlDrag(ViewButton::Left, {{3, 2}, {1, 1}, {0, 0}});
    EXPECT_EQ(testing::CountCells(studio.Cells()), 12);
    for (int x = 0; x <= 3; ++x)
        for (int y = 0; y <= 2; ++y) EXPECT_EQ(studio.Cells().At(x, y, 5).Kind, BlockKind::Cube) << x << "," << y;
    // A fill where nothing fits still sounds, and is a step that changes nothing.
    sounds.played.clear();
    CtrlDrag(ViewButton::Left, {{0, 0}, {3, 2}});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"X1"});
    EXPECT_EQ(testing::CountCells(studio.Cells()), 12);
}

TEST_F(ManyBlocks, EscAnotherButtonAndUndoCancelAFillWithoutAChange)
{
    Use(BlockKind::Cube, 0, 1);
    studio.HoverCell(0, 0);
    studio.Place();  // a block for a plain right press to remove, were it not cancelling
    const testing::Snapshot before = testing::Occupied(studio.Cells());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    const std::function<void()> cancels[] = {
        [&] { studio.Escape(); },
        [&] {
            studio.HoverCell(0, 0);
            studio.PressView(ViewButton::Other);
            studio.ReleaseView(ViewButton::Other);
        },
        [&] { studio.AskUndo(); },
        [&] { studio.AskRedo(); },
    };
    for (const auto& cancel : cancels) {
        studio.HoverCell(1, 1);
        studio.PressView(ViewButton::Left, {false, true});
        studio.HoverCell(4, 4);
        EXPECT_EQ(studio.BoxDragging(), Studio::BoxDrag::Fill);
        sounds.played.clear();
        cancel();
        EXPECT_EQ(studio.BoxDragging(), Studio::BoxDrag::None);
        studio.ReleaseView(ViewButton::Left);
        EXPECT_EQ(testing::Occupied(studio.Cells()), before);
        EXPECT_EQ(studio.UndoHistory().UndoCount(), steps);
        EXPECT_TRUE(sounds.played.empty());
    }
}

TEST_F(ManyBlocks, AClearRemovesEveryBlockWithACellInTheRectangleWhole)
{
    Use(BlockKind::SlabCube, 1, 2);
    for (const FloorCell& at : {FloorCell{0, 0}, FloorCell{4, 4}, FloorCell{-5, -5}}) {
        studio.HoverCell(at.X, at.Y);
        studio.Place();  // slabs over (0..1, -1..0), (4..5, 3..4), (-5..-4, -6..-5)
    }
    Use(BlockKind::Cube, 3, 3);
    studio.HoverCell(1, 1);
    studio.Place();  // on another level, inside the rectangle
    const testing::Snapshot before = testing::Occupied(studio.Cells());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    studio.SetLevel(2);
    sounds.played.clear();
    // The rectangle (1..4, 0..3) holds one cell of each of the first two slabs.
    CtrlDrag(ViewButton::Other, {{4, 3}, {1, 0}});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"X2"});
    EXPECT_EQ(testing::CountCells(studio.Cells()), 5);  // the third slab and the cube
    EXPECT_EQ(studio.Cells().At(-5, -5, 2).Kind, BlockKind::SlabCube);
    EXPECT_EQ(studio.Cells().At(1, 1, 3).Kind, BlockKind::Cube);
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(testing::Occupied(studio.Cells()), before);
    ASSERT_TRUE(studio.Redo());
    EXPECT_EQ(testing::CountCells(studio.Cells()), 5);
    // Over nothing: no sound and no step.
    sounds.played.clear();
    CtrlDrag(ViewButton::Other, {{10, 10}, {12, 12}});
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);
}

TEST_F(ManyBlocks, CtrlAndASwatchRecolourTheSelectedBlocks)
{
    const auto swatch = [](int color) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (SwatchAt(x, y) == color) return std::pair{x, y};
        return std::pair{-1, -1};
    };
    Use(BlockKind::SlabCube, 0, 1);
    for (const FloorCell& at : {FloorCell{0, 0}, FloorCell{3, 0}, FloorCell{10, 10}}) {
        studio.HoverCell(at.X, at.Y);
        studio.Place();
    }
    // Without a selection, Ctrl and a swatch only choose the colour.
    const testing::Snapshot before = testing::Occupied(studio.Cells());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    auto [x, y] = swatch(2);
    studio.PressSwatch(x, y, {false, true});
    EXPECT_EQ(studio.State().CurrentColor, 2);
    EXPECT_EQ(testing::Occupied(studio.Cells()), before);
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps);
    // A selection of the first two.
    studio.SetLevel(1);
    studio.HoverCell(0, -1);
    studio.StartSelecting();
    studio.HoverCell(4, 0);
    studio.StopSelecting();
    const std::optional<SceneBox> selected = studio.Selection();
    ASSERT_TRUE(selected);
    std::tie(x, y) = swatch(5);
    sounds.played.clear();
    studio.PressSwatch(x, y, {false, true});
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(studio.State().CurrentColor, 5);
    EXPECT_EQ(studio.Selection(), selected);
    int recoloured = 0;
    ForEachWorkingCell([&](int cx, int cy, int cz) {
        const TBlockCell& c = studio.Cells().At(cx, cy, cz);
        if (c.Kind == BlockKind::Empty) return;
        const bool inside = c.GroupX <= 4;
        EXPECT_EQ(c.ColorIndex, inside ? 5 : 0) << cx << "," << cy << "," << cz;
        recoloured += inside;
    });
    EXPECT_EQ(recoloured, 8);
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(testing::Occupied(studio.Cells()), before);
    // A plain press with a selection does not recolour.
    std::tie(x, y) = swatch(1);
    studio.PressSwatch(x, y);
    EXPECT_EQ(testing::Occupied(studio.Cells()), before);
    EXPECT_EQ(studio.State().CurrentColor, 1);
}

}  // namespace
}  // namespace trevalo
