// The levels above the current one, shown, faint or hidden, on scenes that stack blocks over each other:
// the view against a drawing worked out here from the rule, pixel by pixel, for every level.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "scene/edit.h"
#include "support/scene_checks.h"

namespace trevalo {
namespace {

struct Block {
    int X, Y, Z, Kind, Color;
};

struct Scene {
    const char* Name;
    std::vector<Block> Blocks;
    // A cell a file puts below level 1, where no click places one.
    bool CellOnLevelZero = false;
};

// A tower of cubes on every level; a box of walls with a slab roof and a cube inside; a ramp under a
// slab, beside a Face Block under a cube.
const std::vector<Scene>& Scenes()
{
    static const std::vector<Scene> scenes = [] {
        Scene tower{"tower", {}};
        for (int z = LowestLevel; z <= HighestLevel; ++z)
            tower.Blocks.push_back({0, 0, z, BlockKind::Cube, z % ColorCount});
        Scene box{"roofed box", {{1, 1, 1, BlockKind::Cube, 3}}, true};
        for (int z = 1; z <= 3; ++z)
            for (int x = 0; x <= 3; ++x)
                for (int y = 0; y <= 3; ++y)
                    if (x == 0 || x == 3 || y == 0 || y == 3) box.Blocks.push_back({x, y, z, BlockKind::Cube, z});
        for (int x = 0; x <= 2; x += 2)
            for (int y = 1; y <= 3; y += 2) box.Blocks.push_back({x, y, 4, BlockKind::SlabCube, 5});
        Scene ramp{"ramp under a slab",
                   {{-4, 5, 1, BlockKind::RampRight, 2},
                    {-4, 5, 2, BlockKind::SlabCube, 4},
                    {-8, 2, 1, BlockKind::FaceLeft, 0},
                    {-8, 2, 2, BlockKind::Cube, 1},
                    {-7, 2, 2, BlockKind::Cube, 1}}};
        return std::vector<Scene>{tower, box, ramp};
    }();
    return scenes;
}

std::unique_ptr<CellGrid> GridOf(const Scene& scene)
{
    std::unique_ptr<CellGrid> grid = CellGrid::Create();
    for (const Block& b : scene.Blocks) EXPECT_TRUE(PlaceFootprint(*grid, b.X, b.Y, b.Z, b.Kind, b.Color)) << b.X;
    if (scene.CellOnLevelZero) grid->Mutable(6, 6, 0) = {6, 6, 0, false, BlockKind::Cube, 2};
    return grid;
}

// One channel blended at a half: the exact mean, to the nearest whole number, a tie to the even one.
int Half(int source, int target)
{
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    return static_cast<int>(std::nearbyint(source * 0.5 + target * 0.5));
}

// The floor, then every cell in the drawing order: at or below `level` its mask ANDed and its sprite
// XORed in; above it, when faint, each pixel its mask covers blended at a half.
Surface ByTheRule(Studio& studio, const CellGrid& cells, int level)
{
    const Pictures& pictures = testing::Pics(studio);
    Surface view = studio.bg();
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) {
                const TBlockCell& cell = cells.At(x, y, z);
                const SpriteRef* sprite =
                    cell.Kind == BlockKind::Empty ? nullptr : pictures.BlockSprite(cell.Kind, cell.ColorIndex);
                if (!sprite) continue;
                const ScreenPoint box = BoxPosition(x, y, z);
                for (int j = 0; j < sprite->Height; ++j)
                    for (int i = 0; i < sprite->Width; ++i) {
                        if (!view.Contains(box.X + i, box.Y + j)) continue;
                        const Pixel m = sprite->Mask->Get(i, j), s = sprite->Sprite->Get(i, j);
                        const Pixel t = view.Get(box.X + i, box.Y + j);
                        if (z <= level) view.Set(box.X + i, box.Y + j, (t & m) ^ s);
                        else if (m == Black)
                            view.Set(box.X + i, box.Y + j,
                                     Rgb(Half(RedOf(s), RedOf(t)), Half(GreenOf(s), GreenOf(t)),
                                         Half(BlueOf(s), BlueOf(t))));
                    }
            }
    return view;
}

TEST(UpperLevels, FaintAndHiddenDrawTheLevelsAboveAsTheRuleSaysAtEveryLevel)
{
    for (const Scene& scene : Scenes()) {
        const std::unique_ptr<CellGrid> grid = GridOf(scene);
        Studio studio, plain;
        testing::StartUp(studio);
        testing::StartUp(plain);
        studio.Load(WriteSceneText(*grid));
        plain.Load(WriteSceneText(*grid));
        plain.ShowViewWithoutOverlay();
        const Surface asToday = plain.Image1();
        for (int level = LowestLevel; level <= HighestLevel; ++level) {
            SCOPED_TRACE(std::string(scene.Name) + " at level " + std::to_string(level));
            studio.SetLevel(level);
            // Shown: exactly the view as it always was.
            studio.SetUpperLevels(UpperLevels::Shown);
            studio.ShowViewWithoutOverlay();
            EXPECT_EQ(studio.Image1(), asToday);
            // Faint: the blocks above blended at a half, each in its place in the drawing order.
            studio.SetUpperLevels(UpperLevels::Faint);
            studio.ShowViewWithoutOverlay();
            const Surface faint = ByTheRule(studio, *grid, level);
            EXPECT_EQ(studio.Image1(), faint);
            // Hidden: the view of the scene with the blocks above taken away.
            studio.SetUpperLevels(UpperLevels::Hidden);
            studio.ShowViewWithoutOverlay();
            std::unique_ptr<CellGrid> cut = GridOf(scene);
            ForEachWorkingCell([&](int x, int y, int z) {
                if (z > level) cut->Mutable(x, y, z) = {};
            });
            Studio below;
            testing::StartUp(below);
            below.Load(WriteSceneText(*cut));
            below.ShowViewWithoutOverlay();
            EXPECT_EQ(studio.Image1(), below.Image1());
            EXPECT_EQ(studio.Image1(), ByTheRule(studio, *cut, level));
            // The scene, the history and picking are untouched by the way the view draws.
            EXPECT_EQ(studio.Cells().At(0, 0, 1), grid->At(0, 0, 1));
            EXPECT_EQ(studio.HoverAt(120, 80), plain.HoverAt(120, 80));
        }
    }
}

// With a view that shows a tower's upper levels faint, the cut follows the level, and the marks (the
// highlight and ghost, the selection's outline and the mirror's axis) are drawn as ever, over it all.
TEST(UpperLevels, TheCutFollowsTheLevelAndTheMarksStayOnTop)
{
    const std::unique_ptr<CellGrid> grid = GridOf(Scenes()[0]);
    Studio studio, reference;
    testing::StartUp(studio);
    testing::StartUp(reference);
    studio.Load(WriteSceneText(*grid));
    studio.SetUpperLevels(UpperLevels::Faint);
    studio.HoverCell(0, 0);
    studio.SwitchMirror(false);
    studio.StartSelecting();
    studio.HoverCell(2, 1);
    studio.StopSelecting();
    for (const int step : {1, 1, 1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1}) {
        studio.StepLevel(step);
        studio.Refresh();
        ASSERT_EQ(studio.Image1(), testing::FullRedraw(reference, studio)) << "level " << studio.State().CurrentZ;
    }
    studio.StepUpperLevels();
    EXPECT_EQ(studio.Upper(), UpperLevels::Hidden);
    EXPECT_EQ(studio.Image1(), testing::FullRedraw(reference, studio));
    studio.StepUpperLevels();
    EXPECT_EQ(studio.Upper(), UpperLevels::Shown);
    EXPECT_EQ(studio.Image1(), testing::FullRedraw(reference, studio));
    // The mode is the run's: not part of the history, nor of the file.
    studio.SetUpperLevels(UpperLevels::Hidden);
    EXPECT_EQ(WriteSceneText(studio.Cells()), WriteSceneText(*grid));
    ASSERT_TRUE(studio.Undo());  // the load
    EXPECT_EQ(studio.Upper(), UpperLevels::Hidden);
    EXPECT_EQ(studio.Image1(), testing::FullRedraw(reference, studio));
}

}  // namespace
}  // namespace trevalo
