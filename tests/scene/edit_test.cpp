#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "files/scene_file.h"
#include "scene/edit.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

class Edit : public ::testing::Test {
protected:
    std::unique_ptr<CellGrid> cells = CellGrid::Create();
    std::unique_ptr<CellGrid> scratch = CellGrid::Create();
    int Kind(int x, int y, int z) const { return cells->At(x, y, z).Kind; }
};

TEST_F(Edit, FootprintsOfEveryKind)
{
    struct Case {
        int placeKind;
        int kinds[4];  // (x, y), (x+1, y), (x, y-1), (x+1, y-1)
    };
    const Case cases[] = {{1, {1, 0, 0, 0}},    {2, {2, 2, 2, 2}}, {21, {2, 21, 2, 21}}, {22, {22, 2, 22, 2}},
                          {30, {30, 31, 0, 0}}, {3, {0, 0, 0, 0}}, {31, {0, 0, 0, 0}},   {0, {0, 0, 0, 0}}};
    const int dx[] = {0, 1, 0, 1}, dy[] = {0, 0, -1, -1};
    for (const Case& c : cases) {
        cells->ClearWorkingRange();
        EXPECT_EQ(PlaceFootprint(*cells, 5, -3, 4, c.placeKind, 3), c.kinds[0] != 0) << c.placeKind;
        for (int i = 0; i < 4; ++i) {
            const TBlockCell& cell = cells->At(5 + dx[i], -3 + dy[i], 4);
            EXPECT_EQ(cell.Kind, c.kinds[i]) << c.placeKind << " cell " << i;
            if (!c.kinds[i]) continue;
            EXPECT_EQ(cell.IsAnchor, i == 0);
            EXPECT_EQ(cell.ColorIndex, 3);
            EXPECT_EQ(cell.GroupX, 5);
            EXPECT_EQ(cell.GroupY, -3);
            EXPECT_EQ(cell.GroupZ, 4);
        }
    }
}

TEST_F(Edit, AnyOccupiedFootprintCellRefusesThePlacement)
{
    const int dx[] = {0, 1, 0, 1}, dy[] = {0, 0, -1, -1};
    for (int blocked = 0; blocked < 4; ++blocked) {
        cells->ClearWorkingRange();
        cells->Mutable(dx[blocked], dy[blocked], 2).Kind = 30;
        EXPECT_FALSE(PlaceFootprint(*cells, 0, 0, 2, 2, 0)) << blocked;
        int occupied = 0;
        for (int i = 0; i < 4; ++i) occupied += Kind(dx[i], dy[i], 2) != 0;
        EXPECT_EQ(occupied, 1);
    }
    // A cell below or beside the footprint does not matter: there is no support rule.
    cells->ClearWorkingRange();
    cells->Mutable(0, 0, 1).Kind = 1;
    cells->Mutable(2, 0, 2).Kind = 1;
    EXPECT_TRUE(PlaceFootprint(*cells, 0, 0, 2, 2, 0));
    EXPECT_TRUE(PlaceFootprint(*cells, 0, 0, 12, 1, 0));
}

TEST_F(Edit, RemovalTakesTheWholeBlockFromAnyOfItsCells)
{
    for (int hit = 0; hit < 4; ++hit) {
        cells->ClearWorkingRange();
        PlaceFootprint(*cells, 0, 0, 3, 21, 1);
        PlaceFootprint(*cells, 2, 0, 3, 1, 1);  // a neighbour that stays
        const int dx[] = {0, 1, 0, 1}, dy[] = {0, 0, -1, -1};
        EXPECT_TRUE(RemoveBlockAt(*cells, dx[hit], dy[hit], 3));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Kind(dx[i], dy[i], 3), 0);
        EXPECT_EQ(Kind(2, 0, 3), 1);
    }
    cells->ClearWorkingRange();
    PlaceFootprint(*cells, 0, 0, 1, 30, 0);
    EXPECT_TRUE(RemoveBlockAt(*cells, 1, 0, 1));  // the right half of a Face Block
    EXPECT_EQ(Kind(0, 0, 1), 0);
}

TEST_F(Edit, RemovalNeedsABlockOnTheLevelItself)
{
    PlaceFootprint(*cells, 0, 0, 1, 1, 0);
    EXPECT_FALSE(RemoveBlockAt(*cells, 0, 0, 2));
    EXPECT_EQ(Kind(0, 0, 1), 1);
    cells->Mutable(4, 4, 2).Kind = -7;  // only a file can write this
    EXPECT_FALSE(RemoveBlockAt(*cells, 4, 4, 2));
    EXPECT_EQ(Kind(4, 4, 2), -7);
}

TEST_F(Edit, ShiftRefusalsAtTheBounds)
{
    struct Case {
        const char* name;
        int x, y, z;     // one cube here
        int dx, dy, dz;  // the move
        bool moves;
    };
    const Case cases[] = {
        {"down from level 1", 0, 0, 1, 0, 0, 1, false},  {"down from level 2", 0, 0, 2, 0, 0, 1, true},
        {"up from level 12", 0, 0, 12, 0, 0, -1, false}, {"up from level 11", 0, 0, 11, 0, 0, -1, true},
        {"+x from 19", 19, 0, 1, -1, 0, 0, false},       {"+x from 18", 18, 0, 1, -1, 0, 0, true},
        {"-x from 19", 19, 0, 1, 1, 0, 0, true},         {"-x from -26", -26, 0, 1, 1, 0, 0, false},
        {"-x from -25", -25, 0, 1, 1, 0, 0, true},       {"+y from 9", 0, 9, 1, 0, -1, 0, false},
        {"+y from 8", 0, 8, 1, 0, -1, 0, true},          {"-y from -37", 0, -37, 1, 0, 1, 0, false},
        {"-y from -36", 0, -36, 1, 0, 1, 0, true},       {"+y from -37", 0, -37, 1, 0, -1, 0, true},
    };
    for (const Case& c : cases) {
        cells->ClearWorkingRange();
        PlaceFootprint(*cells, c.x, c.y, c.z, 1, 0);
        EXPECT_EQ(ShiftCells(*cells, *scratch, c.dx, c.dy, c.dz), c.moves) << c.name;
        const int nx = c.moves ? c.x - c.dx : c.x, ny = c.moves ? c.y - c.dy : c.y, nz = c.moves ? c.z - c.dz : c.z;
        EXPECT_EQ(Kind(nx, ny, nz), 1) << c.name;
        EXPECT_EQ(cells->At(nx, ny, nz).GroupX, nx) << c.name;
        EXPECT_EQ(cells->At(nx, ny, nz).GroupZ, nz) << c.name;
    }
    // A block high up refuses the move up although others lie lower.
    cells->ClearWorkingRange();
    PlaceFootprint(*cells, 0, 0, 12, 1, 0);
    PlaceFootprint(*cells, 3, 3, 1, 1, 0);
    EXPECT_FALSE(ShiftCells(*cells, *scratch, 0, 0, -1));
    cells->ClearWorkingRange();
    EXPECT_FALSE(ShiftCells(*cells, *scratch, 1, 0, 0));
    EXPECT_FALSE(RotateCells(*cells, *scratch));
}

// A random scene of whole blocks placed the way the user places them.
void RandomScene(CellGrid& cells, std::mt19937& random, int blocks)
{
    testing::PlaceRandomBlocks(cells, testing::PickFrom(random), blocks, {-20, 12, -30, 4, 2, 10});
}

using testing::Occupied;

TEST_F(Edit, ShiftAndBackAndRotateTwiceRestoreTheScene)
{
    std::mt19937 random(11);
    const int moves[][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int round = 0; round < 12; ++round) {
        cells->ClearWorkingRange();
        RandomScene(*cells, random, 25);
        const auto before = Occupied(*cells);
        const int* m = moves[round % 6];
        ASSERT_TRUE(ShiftCells(*cells, *scratch, m[0], m[1], m[2]));
        EXPECT_NE(Occupied(*cells), before);
        ASSERT_TRUE(ShiftCells(*cells, *scratch, -m[0], -m[1], -m[2]));
        EXPECT_EQ(Occupied(*cells), before) << "round " << round;
        ASSERT_TRUE(RotateCells(*cells, *scratch));
        ASSERT_TRUE(RotateCells(*cells, *scratch));
        EXPECT_EQ(Occupied(*cells), before) << "round " << round;
    }
}

TEST_F(Edit, EveryBlockStaysWholeAfterShiftsAndRotations)
{
    std::mt19937 random(5);
    RandomScene(*cells, random, 30);
    ShiftCells(*cells, *scratch, -1, 0, 0);
    RotateCells(*cells, *scratch);
    ShiftCells(*cells, *scratch, 0, 0, -1);
    ShiftCells(*cells, *scratch, 0, 1, 0);
    // Removing any cell of a block takes exactly the cells that share its triple, and its anchor lies
    // where the triple says.
    for (const auto& [place, cell] : Occupied(*cells)) {
        const TBlockCell& anchor = cells->At(cell.GroupX, cell.GroupY, cell.GroupZ);
        EXPECT_TRUE(anchor.IsAnchor && anchor.GroupX == cell.GroupX && anchor.GroupY == cell.GroupY);
    }
    while (true) {
        const auto left = Occupied(*cells);
        if (left.empty()) break;
        const auto& [place, cell] = left.back();
        int x = 0, y = 0, z = 0;
        CellGrid::PositionOf(place, x, y, z);
        std::size_t members = 0;
        for (const auto& [otherPlace, other] : left)
            members += other.GroupX == cell.GroupX && other.GroupY == cell.GroupY && other.GroupZ == cell.GroupZ;
        ASSERT_TRUE(RemoveBlockAt(*cells, x, y, z));
        ASSERT_EQ(Occupied(*cells).size(), left.size() - members);
        ASSERT_TRUE(members == 1 || members == 2 || members == 4);
    }
}

// A file may put any 32-bit number in the group fields. Moves and turns wrap them around, and their
// opposites give every field back exactly.
TEST_F(Edit, MovesAndTurnsWrapGroupFieldsAtTheIntegerLimits)
{
    const char* const header = "# Trevalo version 1.0.1\r\n# Size=2\r\n";
    // The pad's 3 on a group x of 2147483647 goes one past the largest int.
    ASSERT_TRUE(ReadSceneText(std::string(header) + "0,0,1,2147483647,0,1,1,1,0\r\n", *cells).Valid);
    const std::string loaded = WriteSceneText(*cells);
    ASSERT_TRUE(ShiftCells(*cells, *scratch, -1, 0, 0));
    EXPECT_EQ(WriteSceneText(*cells), std::string(header) + "1,0,1,-2147483648,0,1,1,1,0\r\n");
    ASSERT_TRUE(ShiftCells(*cells, *scratch, 1, 0, 0));
    EXPECT_EQ(WriteSceneText(*cells), loaded);
    // A turn takes the group x from twice the centre: 0 − (−2147483648) is one past it too; so does a
    // level move of a group z at the lowest int.
    cells->ClearWorkingRange();
    ASSERT_TRUE(ReadSceneText(std::string(header) + "0,0,2,$80000000,5,$80000000,1,1,0\r\n", *cells).Valid);
    const std::string low = WriteSceneText(*cells);
    ASSERT_TRUE(RotateCells(*cells, *scratch));
    EXPECT_EQ(cells->At(0, 0, 2).GroupX, INT32_MIN);  // wrapped: 0 − INT32_MIN
    EXPECT_EQ(cells->At(0, 0, 2).GroupY, -5);
    ASSERT_TRUE(RotateCells(*cells, *scratch));
    EXPECT_EQ(WriteSceneText(*cells), low);
    ASSERT_TRUE(ShiftCells(*cells, *scratch, 0, 0, 1));
    EXPECT_EQ(cells->At(0, 0, 1).GroupZ, INT32_MAX);
    MoveCells(*cells, *scratch, 0, 0, -1);
    EXPECT_EQ(WriteSceneText(*cells), low);
}

TEST_F(Edit, RotationExamples)
{
    PlaceFootprint(*cells, 3, 4, 2, 1, 0);
    RotateCells(*cells, *scratch);
    EXPECT_EQ(Kind(3, 4, 2), 1);  // a single cube stays where it is

    cells->ClearWorkingRange();
    PlaceFootprint(*cells, 0, 0, 1, 1, 1);
    PlaceFootprint(*cells, 3, 1, 1, 1, 2);
    RotateCells(*cells, *scratch);
    EXPECT_EQ(cells->At(0, 0, 1).ColorIndex, 2);  // the two cubes exchange places
    EXPECT_EQ(cells->At(3, 1, 1).ColorIndex, 1);
    EXPECT_EQ(cells->At(0, 0, 1).GroupX, 0);
    EXPECT_EQ(cells->At(3, 1, 1).GroupY, 1);

    cells->ClearWorkingRange();
    PlaceFootprint(*cells, 0, 0, 1, 21, 0);
    RotateCells(*cells, *scratch);
    EXPECT_EQ(Kind(0, 0, 1), 22);
    EXPECT_EQ(Kind(0, -1, 1), 22);
    EXPECT_EQ(Kind(1, 0, 1), 2);
    EXPECT_EQ(Kind(1, -1, 1), 2);
    EXPECT_TRUE(cells->At(1, -1, 1).IsAnchor);
    EXPECT_EQ(cells->At(0, 0, 1).GroupX, 1);
    EXPECT_EQ(cells->At(0, 0, 1).GroupY, -1);

    cells->ClearWorkingRange();
    PlaceFootprint(*cells, 0, 0, 1, 30, 0);
    RotateCells(*cells, *scratch);
    EXPECT_EQ(Kind(0, 0, 1), 30);  // the kind-30 half is again the one with the lower x
    EXPECT_EQ(Kind(1, 0, 1), 31);
}

}  // namespace
}  // namespace trevalo
