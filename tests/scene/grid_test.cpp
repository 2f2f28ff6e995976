/*
 * Compares the grid, the block codes, the coordinate text and the hover state with literal
 * numbers. The grid tests each create their own grid, write through Mutable, and read back with At
 * or Generation, so they share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/block_kind.h"
#include "scene/edit_state.h"
#include "scene/grid.h"

namespace trevalo {
namespace {

TEST(CellGrid, StartsEmptyAndAllZero)
{
    const auto grid = CellGrid::Create();
    // The count below is 83 × 83 × 32, which fits x and y from -41 to 41 and z from -1 to 30. With
    // those bounds the steps hit both ends of each axis and the middle of x and y, 18 cells in
    // all.
    for (int x = GridMinXY; x <= GridMaxXY; x += 41)
        for (int y = GridMinXY; y <= GridMaxXY; y += 41)
            for (int z = GridMinZ; z <= GridMaxZ; z += 31) EXPECT_EQ(grid->At(x, y, z), TBlockCell{});
    EXPECT_EQ(CellGrid::CellCount, 220448);
}

TEST(CellGrid, ClearingTouchesTheWorkingRangeOnly)
{
    auto grid = CellGrid::Create();
    const TBlockCell filled{1, 2, 3, true, 1, 4};
    struct Case {
        int x, y, z;
        bool cleared;
    };
    // Pairs the last cleared cells with the first ones beyond: 39 against 40 in x, 12 against 13
    // in z. Level -1 is cleared too.
    const Case cases[] = {
        {-39, -39, -1, true}, {39, 39, 12, true}, {0, 0, 0, true},    {40, 0, 1, false},
        {0, 0, 13, false},    {-40, 0, 1, false}, {0, -41, 5, false}, {41, 41, 30, false},
    };
    for (const Case& c : cases) grid->Mutable(c.x, c.y, c.z) = filled;
    grid->ClearWorkingRange();
    for (const Case& c : cases)
        EXPECT_EQ(grid->At(c.x, c.y, c.z) == TBlockCell{}, c.cleared) << c.x << "," << c.y << "," << c.z;
}

TEST(CellGrid, EveryWriteMovesTheGeneration)
{
    auto grid = CellGrid::Create();
    const auto g0 = grid->Generation();
    grid->Mutable(0, 0, 1).Kind = 1;
    const auto g1 = grid->Generation();
    grid->ClearWorkingRange();
    EXPECT_LT(g0, g1);
    EXPECT_LT(g1, grid->Generation());
}

// The codes are what scene files store: each name pinned to its number, not to the production list.
TEST(BlockKind, NamesHoldTheStoredCodes)
{
    const std::pair<int, int> names[] = {
        {BlockKind::Empty, 0},      {BlockKind::Cube, 1},      {BlockKind::SlabCube, 2},  {BlockKind::LastCubeKind, 19},
        {BlockKind::RampRight, 21}, {BlockKind::RampLeft, 22}, {BlockKind::FaceLeft, 30}, {BlockKind::FaceRight, 31},
    };
    for (const auto& [name, code] : names) EXPECT_EQ(name, code);
    EXPECT_EQ(std::vector<int>(BlockKind::Placeable.begin(), BlockKind::Placeable.end()),
              (std::vector<int>{1, 2, 21, 22, 30}));
    // Runs past both ends of the named codes, so 31, which has a name but cannot be placed, is
    // covered.
    for (int kind = -1; kind <= 40; ++kind) {
        EXPECT_EQ(BlockKind::IsPlaceable(kind), kind == 1 || kind == 2 || kind == 21 || kind == 22 || kind == 30)
            << kind;
        EXPECT_EQ(BlockKind::IsBlock(kind), kind >= 1) << kind;  // a file may store any kind
    }
}

TEST(CoordinateText, ShowsShiftedCoordinatesAndLevel)
{
    // The text adds 27 to x and 17 to y and leaves z alone, so -39, -39 shows as -12, -22.
    EXPECT_EQ(CoordinateText(0, 0, 1), "x:27  y:17  z:1");
    EXPECT_EQ(CoordinateText(-27, -17, 12), "x:0  y:0  z:12");
    EXPECT_EQ(CoordinateText(-39, -39, 1), "x:-12  y:-22  z:1");
    EXPECT_EQ(InitialCoordinateText, "x:0 , y:0");
}

TEST(EditState, HoverNeedsBothCoordinatesAboveTheThreshold)
{
    EditState s;
    s.HoverX = NoCell, s.HoverY = NoCell;
    EXPECT_FALSE(s.HasHover());
    s.HoverX = 0;
    EXPECT_FALSE(s.HasHover());
    // A negative coordinate can be a real cell: -39 counts as hover, -100 does not.
    s.HoverY = -39;
    EXPECT_TRUE(s.HasHover());
    s.HoverX = -100;
    EXPECT_FALSE(s.HasHover());
}

}  // namespace
}  // namespace trevalo
