/*
 * Checks the blending arithmetic first, then the view that RefreshView composes in Image1: floor,
 * blocks, the highlight of the hovered cell and a translucent ghost of the block to place.
 * BlendOne supplies expected ghost colours, so the overlay tests rest on the BlendSprite tests
 * before them. The last test compares a Drawing that lives through many changes with one built
 * afresh each round.
 */
#include <gtest/gtest.h>

#include <random>

#include "color/tint.h"
#include "render/blend.h"
#include "scene/projection.h"
#include "render/overlay.h"
#include "support/drawing.h"

namespace trevalo {
namespace {

// A tie goes to the even neighbour, so 126.5 goes down and 127.5 goes up; values just beside a tie
// round as usual.
TEST(RoundHalfEven, Ties)
{
    EXPECT_EQ(RoundHalfEven(127.5), 128);
    EXPECT_EQ(RoundHalfEven(126.5), 126);
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(2.5001), 3);
}

// Blends a single pixel through BlendSprite; the mask is black because only black mask pixels
// blend.
Pixel BlendOne(Pixel source, Pixel target, float opacity)
{
    Surface t(1, 1, target), s(1, 1, source), m(1, 1, Black);
    BlendSprite(t, 0, 0, 1, 1, s, m, opacity);
    return t.Get(0, 0);
}

TEST(BlendSprite, Examples)
{
    struct Case {
        Pixel source, target;
        float opacity;
        Pixel expected;
    };
    // The first red channel is 238 * 0.6 + 255 * 0.4 = 244.8, so 245. The two cases at 0.5 over
    // black hit ties: 127.5 becomes 128, 126.5 becomes 126, 1.5 becomes 2 and 0.5 becomes 0.
    const Case cases[] = {
        {Rgb(238, 64, 64), White, 0.6f, Rgb(245, 140, 140)},        {Rgb(238, 64, 64), Black, 0.6f, Rgb(143, 38, 38)},
        {Rgb(255, 253, 3), Black, 0.5f, Rgb(128, 126, 2)},          {Rgb(1, 0, 0), Black, 0.5f, Rgb(0, 0, 0)},
        {Rgb(12, 34, 56), Rgb(200, 100, 0), 1.0f, Rgb(12, 34, 56)},
    };
    for (const Case& c : cases) EXPECT_EQ(BlendOne(c.source, c.target, c.opacity), c.expected);
}

TEST(BlendSprite, OnlyPureBlackMaskPixelsBlendAndTheRectangleIsClipped)
{
    Surface target(4, 1, Hex(0x102030));
    Surface source(4, 1, White);
    Surface mask(4, 1, Black);
    mask.Set(1, 0, Hex(0x010101));  // dark grey is not black
    // Starting at x -1 puts sprite column q on target column q - 1: column 0 is cut off, the grey
    // mask pixel falls on 0, and column 3 ends at 2.
    BlendSprite(target, -1, 0, 4, 1, source, mask, 1.0f);
    EXPECT_EQ(target.Get(0, 0), Hex(0x102030));  // mask (1, 0)
    EXPECT_EQ(target.Get(1, 0), White);
    EXPECT_EQ(target.Get(3, 0), Hex(0x102030));  // beyond the blended width
    // Past the edge of a smaller mask and source, both read as black: black is blended there.
    Surface wide(4, 1, Hex(0x102030));
    // The rectangle is 3 wide but the sprites only 2, so column 2 blends black: 16, 32, 48 halve
    // to 8, 16, 24. Column 1 blends white, and 135.5, 143.5 and 151.5 round up to even numbers.
    BlendSprite(wide, 0, 0, 3, 1, Surface(2, 1, White), Surface(2, 1, Black), 0.5f);
    EXPECT_EQ(wide.Get(1, 0), Rgb(136, 144, 152));
    EXPECT_EQ(wide.Get(2, 0), Rgb(8, 16, 24));
    EXPECT_EQ(wide.Get(3, 0), Hex(0x102030));
}

class Overlay : public ::testing::Test {
protected:
    testing::Drawing d;
};

TEST_F(Overlay, NoHoverShowsFloorAndBlocksOnly)
{
    d.cells->Mutable(0, 0, 1).Kind = 1;
    d.RefreshView(NoCell, 0);
    const Surface first = d.pictures.Image1;
    // NoCell in x alone means no hover, whatever y holds.
    d.RefreshView(NoCell, 7);
    EXPECT_EQ(d.pictures.Image1, first);
    Surface expected = d.pictures.bg;
    // DrawBlocks paints onto what ura already holds, so the floor has to be put there first.
    d.pictures.ura = expected;
    d.DrawBlocks();
    EXPECT_EQ(first, d.pictures.ura);
}

TEST_F(Overlay, HighlightAndCubeGhostOverCellZero)
{
    d.RefreshView(0, 0);
    const Surface& v = d.pictures.Image1;
    // The highlight covers rows 132..136 of the floor tile's box, the cube ghost the box at (54, 122) at
    // opacity 0.6. Highlight 'm' (#686868) under ghost 'a' (238, 64, 64) blends to (184, 80, 80).
    EXPECT_EQ(v.Get(54, 134), Rgb(184, 80, 80));  // m under ghost 'a'
    EXPECT_EQ(v.Get(58, 136), Rgb(184, 80, 80));  // m under ghost row 14 'a'
    EXPECT_EQ(v.Get(54, 122 + 2), BlendOne(Hex(0xFF9797), d.pictures.bg.Get(54, 124), 0.6f));  // ghost 'e' over floor
    EXPECT_EQ(v.Get(54, 137), d.pictures.bg.Get(54, 137));                                     // outside both
}

TEST_F(Overlay, HighlightShowsOverABlockBelowTheGhost)
{
    d.cells->Mutable(0, 0, 1).Kind = 1;
    // Level 2 lifts the ghost to rows 112..127, clear of the highlight, which stays on the floor
    // at rows 132..136. The highlight's colours therefore appear unblended, although the cube on
    // level 1 covers the same pixels.
    d.state.CurrentZ = 2;
    d.RefreshView(0, 0);
    EXPECT_EQ(d.pictures.Image1.Get(58, 132), Hex(0x5C5C5C));  // highlight 'k' over the cube's side face
    EXPECT_EQ(d.pictures.Image1.Get(62, 134), Hex(0x3F3F3F));  // 'n'
}

TEST_F(Overlay, TwoByTwoGhostStartsThreeRowsAboveTheBox)
{
    d.state.PlaceKind = 2;
    d.RefreshView(0, 0);
    // block2 row 0 is "..........aaaa..........": its first opaque pixel is at (54 + 10, 119).
    EXPECT_EQ(d.pictures.Image1.Get(64, 119), BlendOne(Hex(0xEE4040), d.pictures.bg.Get(64, 119), 0.5f));
    // The neighbours to the left and above must still be floor, which pins the ghost's corner
    // exactly.
    EXPECT_EQ(d.pictures.Image1.Get(63, 119), d.pictures.bg.Get(63, 119));
    EXPECT_EQ(d.pictures.Image1.Get(64, 118), d.pictures.bg.Get(64, 118));
}

TEST_F(Overlay, GhostFollowsTheCurrentColorButTheFaceBlockKeepsItsOwn)
{
    d.RefreshView(3, 4);
    const Surface red = d.pictures.Image1;
    d.state.CurrentColor = 2;
    d.RefreshView(3, 4);
    EXPECT_NE(d.pictures.Image1, red);

    d.state.PlaceKind = 30;
    d.state.CurrentColor = 0;
    d.RefreshView(3, 4);
    const Surface face = d.pictures.Image1;
    d.state.CurrentColor = 5;
    d.RefreshView(3, 4);
    EXPECT_EQ(d.pictures.Image1, face);

    d.state.PlaceKind = 7;  // no ghost for other kinds: highlight only
    d.RefreshView(3, 4);
    const ScreenPoint box = BoxPosition(3, 4, 0);
    EXPECT_EQ(d.pictures.Image1.Get(box.X + 4, box.Y), Hex(0x5C5C5C));
    // Row 0 of a cube ghost on level 1 would colour this pixel, so plain floor here proves that no
    // ghost was drawn.
    EXPECT_EQ(d.pictures.Image1.Get(box.X + 4, box.Y - 10), d.pictures.bg.Get(box.X + 4, box.Y - 10));
}

TEST_F(Overlay, HoverAtTheBorderDrawsOnlyWhatIsInside)
{
    d.state.CurrentZ = 12;                                  // the ghost then lies wholly above the view
    // 6 * (-27 + 17) + 54 = -6 and 3 * (-27 - 17) + 132 = 0, so the left half of the highlight is
    // cut off.
    d.RefreshView(-27, -17);                                // box at (-6, 0)
    EXPECT_EQ(d.pictures.Image1.Get(0, 0), Hex(0x5C5C5C));  // highlight row 0 columns 4..7 land on x -2..1
}

TEST_F(Overlay, ReusedSceneGivesTheSamePixelsAsAFullRedraw)
{
    std::mt19937 random(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int kinds[] = {1, 2, 21, 22, 30, 31};
    for (int round = 0; round < 30; ++round) {
        // Changes pile up in the same Drawing from round to round, and about one in four empties
        // its cell, so both added and removed blocks must reach the reused scene.
        for (int n = pick(0, 6); n > 0; --n) {
            TBlockCell& c = d.cells->Mutable(pick(-27, 19), pick(-37, 10), pick(-1, 12));
            c.Kind = pick(0, 3) == 0 ? 0 : kinds[pick(0, 5)];
            c.ColorIndex = pick(0, 5);
        }
        // Rounds 3, 10, 17 and 24 also change the floor beneath a scene that is already composed.
        if (round % 7 == 3) d.ShowFloor(round % FloorSchemeCount);
        // Indices 0..4 leave out 31, the second half of a Face Block, which occurs in cells but is
        // not a kind to place.
        d.state.PlaceKind = kinds[pick(0, 4)];
        d.state.CurrentColor = pick(0, 5);
        d.state.CurrentZ = pick(1, 12);
        const FloorCell hover = pick(0, 4) == 0 ? FloorCell{NoCell, NoCell} : FloorCell{pick(-27, 19), pick(-37, 10)};
        d.RefreshView(hover.X, hover.Y);
        d.RefreshView(hover.X, hover.Y);  // the second one reuses the composed scene

        testing::Drawing fresh;
        // The floor may have changed since start-up, so the fresh Drawing takes over the current
        // floor and tile before it composes anything.
        fresh.pictures.bg = d.pictures.bg;
        fresh.pictures.Image2 = d.pictures.Image2;
        // Only occupied cells are copied. An emptied cell can keep a ColorIndex in the old grid,
        // and the pictures must agree all the same.
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
            for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
                for (int z = WorkMinZ; z <= WorkMaxZ; ++z)
                    if (d.cells->At(x, y, z).Kind != 0) fresh.cells->Mutable(x, y, z) = d.cells->At(x, y, z);
        fresh.state = d.state;
        fresh.RefreshView(hover.X, hover.Y);
        ASSERT_EQ(d.pictures.Image1, fresh.pictures.Image1) << "round " << round;
    }
}

}  // namespace
}  // namespace trevalo
