/*
 * Draws small block scenes over a floor and compares the resulting pixels with letter maps, sprite
 * pixels or the untouched floor. Each test writes cells into the grid, calls DrawBlocks and reads
 * pictures.ura, while pictures.bg keeps the bare floor as the reference. Expected positions follow
 * the projection: one step in x moves a box by (6, 3), one in y by (-6, 3), and one level up by
 * (0, -10).
 */
#include <gtest/gtest.h>

#include "render/letter_map.h"
#include "scene/projection.h"
#include "support/drawing.h"

namespace trevalo {
namespace {

using testing::MatchesMap;
using testing::RedCube;

// One cube's 12 × 16 box, one letter per pixel, with the letters turned into colours by RedCube.
// Dots are box pixels the cube leaves uncovered, where the floor must remain.
const std::vector<std::string> Cube{
    "....aaaa....", "..bbaaccdb..", "eebbaaccdbff", "aaeebbddffdd", "aaaaeeffdddd", "aaaaaadddddd",
    "aaaaaadddddd", "aaaaaadddddd", "aaaaaadddddd", "aaaaaadddddd", "aaaaaadddddd", "aaaaaadddddd",
    "aaaaaadddddd", "aaaaaadddddd", "..aaaadddd..", "....aadd....",
};

// Four cubes of a 2 × 2 slab, as drawn back to front.
const std::vector<std::string> Slab{
    "..........aaaa..........", "........bbaaccdb........", "......eebbaaccdbff......", "....aaaaeebbddffaaaa....",
    "..bbaaccdbeeffbbaaccdb..", "eebbaaccdbffeebbaaccdbff", "aaeebbddffaaaaeebbddffdd", "aaaaeeffbbaaccdbeeffdddd",
    "aaaaaaeebbaaccdbffdddddd", "aaaaaaaaeebbddffdddddddd", "aaaaaaaaaaeeffdddddddddd", "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd", "aaaaaaaaaaaadddddddddddd", "aaaaaaaaaaaadddddddddddd", "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd", "..aaaaaaaaaadddddddddd..", "....aaaaaaaadddddddd....", "......aaaaaadddddd......",
    "........aaaadddd........", "..........aadd..........",
};

// A Face Block: the right half drawn over the left one, six pixels right and three down.
const std::vector<std::string> Face{
    "....pppp..........", "..qqpprrsq........", "ttqqpprrsquu......", "ppttqqssuupppp....", "ppppttuuqqpprrsq..",
    "ppppppttqqpprrsquu", "ppKKppppttqqssuuss", "pKwwKpppppttuussss", "pKKwKpppppppssssss", "ppKKppppKKppssssss",
    "pppppppKwwKpssssss", "pppppppKKwKpssssss", "pppKppppKKppssssss", "pppKppppppppssssss", "..ppKpppKpppssssss",
    "....pKKKppppssssss", "......ppppppssssss", "........ppppssss..", "..........ppss....",
};

// The fixture is built anew for each test, so blocks put by one test never reach another.
class Compositor : public ::testing::Test {
protected:
    void SetUp() override
    {
        DrawFloor(d.pictures, 120, 30, -50);
        // Drawing goes on top of whatever ura holds, so it has to start as a copy of the floor for
        // the comparisons with bg to mean anything.
        d.pictures.ura = d.pictures.bg;
    }
    // Writes the kind and colour straight into one cell. Nothing is added for blocks that span
    // several cells, so a test must put both halves of a Face Block, or a ramp and its cubes,
    // itself.
    void Put(int x, int y, int z, int kind, int color = 0)
    {
        TBlockCell& c = d.cells->Mutable(x, y, z);
        c.Kind = kind;
        c.ColorIndex = color;
    }
    testing::Drawing d{false};
};

TEST_F(Compositor, EmptyGridDrawsNothing)
{
    d.DrawBlocks();
    EXPECT_EQ(d.pictures.ura, d.pictures.bg);
}

TEST_F(Compositor, SingleCubeCoversTheFloorTileBelow)
{
    Put(0, 0, 1, BlockKind::Cube);
    d.DrawBlocks();
    EXPECT_TRUE(MatchesMap(d.pictures.ura, 54, 122, Cube, RedCube, &d.pictures.bg));
    // The top face of floor tile (0, 0) is rows 132..136, all under the cube's lower rows.
    for (int x = 58; x <= 61; ++x) EXPECT_NE(d.pictures.ura.Get(x, 132), d.pictures.bg.Get(x, 132));
    // Blacking out the cube's box in both pictures leaves only the surroundings to compare, which
    // proves that no pixel outside the box changed.
    Surface outside = d.pictures.ura;
    outside.FillRect(54, 122, 12, 16, Black);
    Surface floor = d.pictures.bg;
    floor.FillRect(54, 122, 12, 16, Black);
    EXPECT_EQ(outside, floor);
}

TEST_F(Compositor, BlocksDrawBackToFront)
{
    // The boxes start at (54, 122), (60, 125), (60, 119) and (66, 122). Together they span 24 × 22
    // pixels from (54, 119), the size of the map. The frontmost cell, (1, 0), is put before the
    // rearmost, (0, -1), so the order of the calls cannot produce the right picture by itself.
    Put(0, 0, 1, BlockKind::SlabCube), Put(1, 0, 1, BlockKind::SlabCube);
    Put(0, -1, 1, BlockKind::SlabCube), Put(1, -1, 1, BlockKind::SlabCube);
    d.DrawBlocks();
    EXPECT_TRUE(MatchesMap(d.pictures.ura, 54, 119, Slab, RedCube, &d.pictures.bg));
}

TEST_F(Compositor, StackedCubeCoversTheTopFaceBelow)
{
    Put(0, 0, 1, BlockKind::Cube), Put(0, 0, 2, BlockKind::Cube, 2);
    d.DrawBlocks();
    // The upper box starts at y = 112, so rows 122 to 126 are its rows 10 to 14. Column 57 is its
    // column 3, which is left side in all of them.
    const Pixel blueSide = d.pictures.Find("block_2")->Get(0, 8);
    for (int y = 122; y <= 126; ++y) EXPECT_EQ(d.pictures.ura.Get(57, y), blueSide) << y;  // lower cube's top face
}

TEST_F(Compositor, FaceBlockKeepsItsColorsWhateverItsColorNumber)
{
    // Colour 99 would leave many other kinds without a sprite, yet here both halves must appear as
    // in the map.
    Put(0, 0, 1, BlockKind::FaceLeft, 4), Put(1, 0, 1, BlockKind::FaceRight, 99);
    d.DrawBlocks();
    EXPECT_TRUE(MatchesMap(d.pictures.ura, 54, 122, Face, RedCube, &d.pictures.bg));
}

TEST_F(Compositor, RampsShowTheirPiecesInTheirColumns)
{
    // A kind-21 ramp of colour 3: cubes on its x column, ramp pieces on x + 1.
    Put(0, 0, 1, 2, 3), Put(1, 0, 1, 21, 3), Put(0, -1, 1, 2, 3), Put(1, -1, 1, 21, 3);
    d.DrawBlocks();
    const Surface& green = *d.pictures.Find("block_3");
    const Surface& greenRamp = *d.pictures.Find("block21_3");
    // Both sampled pixels lie where no later block covers them: (1, 0) is drawn in front, and
    // column 54 is left of every other box.
    EXPECT_EQ(d.pictures.ura.Get(54 + 6 + 4, 125 + 0), greenRamp.Get(4, 0));  // (1, 0) box at (60, 125)
    EXPECT_EQ(d.pictures.ura.Get(54 + 0, 122 + 10), green.Get(0, 10));        // (0, 0) box at (54, 122)
}

TEST_F(Compositor, KindsAndColorsWithoutASpriteDrawNothing)
{
    // The first four pairs vary the kind at colour 0; the last five vary the colour number,
    // including 6 and -1 just outside 0 to 5 for kind 1.
    const std::pair<int, int> cells[] = {{20, 0}, {25, 0},  {40, 0},  {-3, 0}, {1, 6},
                                         {1, -1}, {21, 30}, {22, 31}, {2, 30}};
    for (const auto& [kind, color] : cells) {
        d.cells->ClearWorkingRange();
        d.pictures.ura = d.pictures.bg;
        Put(0, 0, 1, kind, color);
        d.DrawBlocks();
        EXPECT_EQ(d.pictures.ura, d.pictures.bg) << "kind " << kind << " colour " << color;
    }
}

TEST_F(Compositor, LowLevelsAndTheTopLevelAreDrawn)
{
    struct Case {
        int z;
        int boxY;
    };
    // The box top is 132 - 10 * z, giving 12, 132 and 142.
    for (const Case c : {Case{12, 12}, Case{0, 132}, Case{-1, 142}}) {
        // Both resets matter here: the boxes of levels 0 and -1 overlap in rows 142 to 147, so a
        // cube left from the previous case would hide the top of the next.
        d.cells->ClearWorkingRange();
        d.pictures.ura = d.pictures.bg;
        Put(0, 0, c.z, BlockKind::Cube);
        d.DrawBlocks();
        EXPECT_TRUE(MatchesMap(d.pictures.ura, 54, c.boxY, Cube, RedCube, &d.pictures.bg)) << "level " << c.z;
    }
}

TEST_F(Compositor, BlockPartlyOutsideTheViewIsClipped)
{
    // With a 12 × 16 box at (-6, -10), only columns 6 to 11 and rows 10 to 15 fall inside the
    // picture.
    Put(-27, -17, 1, BlockKind::Cube);  // box at (-6, -10)
    d.DrawBlocks();
    const ScreenPoint box = BoxPosition(-27, -17, 1);
    ASSERT_EQ(box, (ScreenPoint{-6, -10}));
    EXPECT_TRUE(MatchesMap(d.pictures.ura, box.X, box.Y, Cube, RedCube, &d.pictures.bg));
}

}  // namespace
}  // namespace trevalo
