// Parts of a scene: which cells a box of blocks takes, turning a piece, and putting it down whole or not
// at all.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "files/scene_file.h"
#include "scene/piece.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

// The box every triple lies in, whatever a file put there.
constexpr SceneBox EverySceneBox{INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX};

// Selects by a block's triple, not by where its cells stand, and keeps the order of
// CellsOfBlocksIn. The zeros are placeholders that PositionOf overwrites through its reference
// parameters; the coordinates stay those of the grid, not relative to the box.
Piece PieceOf(const CellGrid& cells, const SceneBox& box)
{
    Piece piece;
    for (const std::uint32_t index : CellsOfBlocksIn(cells, box)) {
        PieceCell c{0, 0, 0, cells.AtIndex(index)};
        CellGrid::PositionOf(index, c.X, c.Y, c.Z);
        piece.push_back(c);
    }
    return piece;
}

TEST(Piece, ABoxTakesTheBlocksWhoseTriplesLieInItWhole)
{
    const auto cells = CellGrid::Create();
    PlaceFootprint(*cells, 0, 0, 1, BlockKind::SlabCube, 2);  // anchor (0, 0), cells reach (1, -1)
    PlaceFootprint(*cells, 3, 0, 1, BlockKind::FaceLeft, 1);  // anchor (3, 0), half at (4, 0)
    PlaceFootprint(*cells, 0, 0, 3, BlockKind::Cube, 0);      // above the slab
    PlaceFootprint(*cells, -1, 2, 1, BlockKind::Cube, 4);     // outside every box below
    struct Case {
        const char* name;
        SceneBox box;
        std::size_t cells;
    };
    // The blocks hold 4 + 2 + 1 + 1 = 8 cells. The first box gives 5, not 4, because it reaches
    // from level 1 to 12 and so also takes the cube at (0, 0, 3), whose triple has the same x and
    // y as the slab's.
    const Case cases[] = {
        {"the slab's anchor: all four of its cells", {0, 0, 0, 0, 1, 12}, 5},
        {"the slab's other cells but not its anchor", {1, 1, -1, -1, 1, 12}, 0},
        {"the face block's anchor, not its half", {3, 3, 0, 0, 1, 1}, 2},
        {"the face block's half alone", {4, 4, 0, 0, 1, 12}, 0},
        {"from level 2 up: the cube above the slab", {0, 4, -1, 0, 2, 12}, 1},
        {"every block", EverySceneBox, 8},
    };
    for (const Case& c : cases) {
        const Piece piece = PieceOf(*cells, c.box);
        EXPECT_EQ(piece.size(), c.cells) << c.name;
        // What is taken is whole: put alone into a grid, no block is broken.
        const auto alone = CellGrid::Create();
        for (const PieceCell& p : piece) alone->Mutable(p.X, p.Y, p.Z) = p.Cell;
        EXPECT_EQ(testing::BrokenBlock(*alone), std::nullopt) << c.name;
    }
    // The box of them all holds every block, and reaches up to the highest level.
    EXPECT_EQ(BoxOfBlocks(*cells), (SceneBox{-1, 3, 0, 2, 1, WorkMaxZ}));
    // The box spans triples, not cells: its x ends at 3 although the face block's half stands at
    // 4, and its y starts at 0 although the slab reaches -1. Selecting with it must still give all
    // 8 cells.
    EXPECT_EQ(PieceOf(*cells, *BoxOfBlocks(*cells)).size(), 8u);
    EXPECT_EQ(BoxOfBlocks(*CellGrid::Create()), std::nullopt);
    // The places come in the order a save writes them.
    const std::vector<std::uint32_t> all = CellsOfBlocksIn(*cells, EverySceneBox);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST(Piece, ATurnIsTheSceneTurnOfASceneHoldingOnlyThePiece)
{
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(5);
    const testing::Pick pick = testing::PickFrom(random);
    for (int round = 0; round < 20; ++round) {
        const auto cells = CellGrid::Create(), scratch = CellGrid::Create();
        testing::PlaceRandomBlocks(*cells, pick, pick(1, 30), {-10, 10, -10, 10, 1, 12});
        Piece piece = PieceOf(*cells, EverySceneBox);
        // TurnPiece works in place, so the start is kept for the comparison after the second turn.
        const Piece before = piece;
        const PieceCorner corner = CornerOf(piece);
        TurnPiece(piece);
        // This changes the grid itself, so the piece has to be taken from it beforehand. From here
        // on, cells holds the expected result of the first turn.
        RotateCells(*cells, *scratch);
        const auto turned = CellGrid::Create();
        for (const PieceCell& p : piece) turned->Mutable(p.X, p.Y, p.Z) = p.Cell;
        EXPECT_EQ(testing::Occupied(*turned), testing::Occupied(*cells)) << "round " << round;
        const PieceCorner after = CornerOf(piece);
        EXPECT_EQ(std::tie(after.X, after.Y, after.Z), std::tie(corner.X, corner.Y, corner.Z));
        TurnPiece(piece);
        // A second turn must undo the first, triples included. It may leave the cells in another
        // order, and comparing pieces depends on order, so they are sorted by index again, as
        // PieceOf delivered them.
        std::sort(piece.begin(), piece.end(), [](const PieceCell& a, const PieceCell& b) {
            return CellGrid::IndexOf(a.X, a.Y, a.Z) < CellGrid::IndexOf(b.X, b.Y, b.Z);
        });
        EXPECT_EQ(piece, before) << "round " << round;
    }
}

TEST(Piece, APutIsWholeOrNothing)
{
    // A 2 × 2 ramp with its anchor at (0, 0, 1) and a cube at (2, 0, 2).
    const auto source = CellGrid::Create();
    PlaceFootprint(*source, 0, 0, 1, BlockKind::RampRight, 3);
    PlaceFootprint(*source, 2, 0, 2, BlockKind::Cube, 1);
    const Piece piece = PieceOf(*source, EverySceneBox);
    struct Case {
        const char* name;
        int dx, dy, dz;
        bool put;      // into a scene of placed blocks
        bool putTied;  // into one where a file tied a cube far away to the triple (-10, -10, 1)
    };
    // The range ends at 39 in x and at level 12. The cube at (2, 0, 2) is the piece's furthest
    // cell in both: moved by 38 in x it would stand at 40, and by 11 levels at 13. Moved by 37 and
    // 10 it stands at (39, 0, 12), which still fits.
    const Case cases[] = {
        {"on an empty floor", 10, 5, 3, true, true},
        {"onto the cube already there", 20, 0, 0, false, false},             // the cube lands on (22, 0, 2)
        {"past the working range in x", WorkMaxXY - 1, 0, 0, false, false},  // the cube reaches x 40
        {"past the working range in y", 0, WorkMinXY, 0, false, false},      // the ramp reaches y -40
        {"past the highest level", 0, 0, 11, false, false},
        {"to the range's very edge", WorkMaxXY - 2, 0, 10, true, true},
        {"where the ramp's anchor takes the tied triple", -10, -10, 0, true, false},
    };
    for (const bool near : {true, false})
        for (const Case& c : cases) {
            // A new grid for each case, so that a piece put down earlier cannot block a later one.
            const auto cells = CellGrid::Create();
            PlaceFootprint(*cells, 22, 0, 2, BlockKind::Cube, 0);
            // One cell at (-20, -20, 1) names the triple (-10, -10, 1). The last case moves the
            // ramp's anchor onto that triple, so both would claim the same one although no cells
            // overlap. PutPiece is told near = true only for scenes without such a tie.
            if (!near) cells->Mutable(-20, -20, 1) = {-10, -10, 1, false, 1, 5};
            const testing::Snapshot before = testing::Occupied(*cells);
            std::vector<ChangedCell> changed;
            const bool put = PutPiece(*cells, piece, c.dx, c.dy, c.dz, &changed, near);
            EXPECT_EQ(put, near ? c.put : c.putTied) << c.name << (near ? "" : ", with the tie");
            // A refusal must leave no trace: neither a cell in the grid nor an entry in the list
            // of changes.
            if (!put) {
                EXPECT_EQ(testing::Occupied(*cells), before) << c.name;
                EXPECT_TRUE(changed.empty()) << c.name;
                continue;
            }
            EXPECT_EQ(changed.size(), piece.size()) << c.name;
            for (const PieceCell& p : piece) {
                TBlockCell moved = p.Cell;
                // The triple moves by the same offset as its cell. Moved by (10, 5, 3), the cube
                // goes from (2, 0, 2) to (12, 5, 5), and its triple must say so too; otherwise the
                // cell would still point at the old place.
                moved.GroupX += c.dx, moved.GroupY += c.dy, moved.GroupZ += c.dz;
                EXPECT_EQ(cells->At(p.X + c.dx, p.Y + c.dy, p.Z + c.dz), moved) << c.name;
            }
            if (near) {
                EXPECT_EQ(testing::BrokenBlock(*cells), std::nullopt) << c.name;
            }
        }
}

TEST(Piece, ClearingTakesExactlyTheCellsNamed)
{
    const auto cells = CellGrid::Create();
    PlaceFootprint(*cells, 0, 0, 1, BlockKind::SlabCube, 2);
    PlaceFootprint(*cells, 5, 5, 1, BlockKind::Cube, 2);
    // The box holds only the slab's triple, yet yields the indices of its four cells, and these
    // are what ClearCells is given.
    const std::vector<std::uint32_t> slab = CellsOfBlocksIn(*cells, {0, 0, 0, 0, 1, 1});
    std::vector<ChangedCell> changed;
    ClearCells(*cells, slab, &changed);
    EXPECT_EQ(changed.size(), 4u);
    EXPECT_EQ(testing::Occupied(*cells).size(), 1u);
    EXPECT_EQ(cells->At(5, 5, 1).Kind, BlockKind::Cube);
}

TEST(PieceText, IsReadAsALoadReadsItWithoutItsLastLineEnds)
{
    // Shared by all the cases, so each read has to leave it empty, whether the text was valid or
    // not.
    const auto scratch = CellGrid::Create();
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::size_t> cells;  // nothing for an invalid text
    };
    // Ends without a line break so that each case can add its own ending.
    const std::string two = "# Trevalo version 1.0.1\r\n# Size=3\r\n0,0,1,0,0,1,1,1,2\r\n3,-4,2,3,-4,2,1,1,0";
    // Nothing means an invalid text, 0 a valid one without blocks. In the repeated cell the eighth
    // field, the kind, is 1 and then 0, so the later line empties the cell and the count is 0.
    const Case cases[] = {
        {"as a save writes it", two + "\r\n", 2},
        {"with blank lines at its end", two + "\r\n\r\n\n\r", 2},
        {"without a line end", two, 2},
        {"with a blank line inside", "0,0,1,0,0,1,1,1,2\r\n\r\n3,-4,2,3,-4,2,1,1,0", std::nullopt},
        {"the same cell twice: the later line counts", "0,0,1,0,0,1,1,1,2\n0,0,1,0,0,1,1,0,2\n", 0},
        {"an older file", "# Trevalo version 1.0.0\n0,0,4,0,0,1,1,2\n", 1},
        {"comments only", "# Trevalo version 1.0.1\r\n# Size=1\r\n", 0},
        {"a line past the working range", "40,0,1,40,0,1,1,1,2\r\n", std::nullopt},
        {"a bad line after a good one", "0,0,1,0,0,1,1,1,2\r\n1,1,1,1,1,1,1,1,x\r\n", std::nullopt},
        {"prose", "Dear diary,\n", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Piece> piece = ReadPieceText(c.text, *scratch);
        // Stops the test on a mismatch, since the lines below read both values.
        ASSERT_EQ(piece.has_value(), c.cells.has_value()) << c.name;
        if (piece) {
            EXPECT_EQ(piece->size(), *c.cells) << c.name;
        }
        EXPECT_TRUE(testing::Occupied(*scratch).empty()) << c.name;
    }
    // The older line has eight fields, with no level for the triple; it is taken from the cell's
    // own z, here 4.
    const Piece old = *ReadPieceText("# Trevalo version 1.0.0\n0,0,4,0,0,1,1,2\n", *scratch);
    EXPECT_EQ(old[0].Cell.GroupZ, 4);
    // Nothing at all is left behind, not even the fields of a line that broke off.
    ReadPieceText("5,5,5,7,7,7,1,x,3\r\n", *scratch);
    // The line breaks off at the kind, after the triple 7,7,7 was read. The whole cell is compared
    // because a leftover triple without a kind would not show up as a block.
    EXPECT_EQ(scratch->At(5, 5, 5), TBlockCell{});
}

}  // namespace
}  // namespace trevalo
