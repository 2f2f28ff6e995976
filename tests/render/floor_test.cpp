/*
 * Checks the tinted floor in two stages: first by calling DrawFloor on a plain set of pictures,
 * then by pressing the floor button of a whole Studio. Both stages use the Schemes table, whose
 * order is also the order in which the button steps. DrawFloor leaves the tinted tile in Image2
 * and the tiled view in bg and Image1, so the tests compare these with each other or with fixed
 * colours.
 */
#include <gtest/gtest.h>

#include "scene/projection.h"
#include "support/drawing.h"
#include "support/studio_access.h"

namespace trevalo {
namespace {

struct Scheme {
    int hue, sat, val;
    Pixel cubeRed;  // what (238, 64, 64) of the cube becomes
};
// The hue replaces the cube's own, while sat and val are added and held within 0..255. In the last
// entry 238 + 10 gives 248 and the saturation stops at 255, so green and blue fall to 0.
const Scheme Schemes[] = {
    {200, 0, 0, Rgb(64, 180, 238)},      {120, 30, -50, Rgb(28, 188, 28)}, {120, -250, -60, Rgb(178, 178, 178)},
    {40, -250, -200, Rgb(38, 38, 38)},   {40, 45, 0, Rgb(238, 166, 22)},   {40, -255, -255, Rgb(0, 0, 0)},
    {40, -255, 255, Rgb(255, 255, 255)}, {0, 255, 10, Rgb(248, 0, 0)},
};

class Floor : public ::testing::Test {
protected:
    testing::Drawing d;
};

TEST_F(Floor, EachSchemeTintsTheCubeRed)
{
    for (const Scheme& s : Schemes) {
        DrawFloor(d.pictures, s.hue, s.sat, s.val);
        EXPECT_EQ(d.pictures.Image2.Get(4, 0), s.cubeRed) << s.hue << "," << s.sat << "," << s.val;
        // Row 0 of the top face of tile (0, 0) stays visible at (58..61, 132).
        EXPECT_EQ(d.pictures.bg.Get(58, 132), s.cubeRed);
        EXPECT_EQ(d.pictures.Image1, d.pictures.bg);
        EXPECT_EQ(d.pictures.Image2.Get(0, 0), Black);  // the corners stay black
    }
}

TEST_F(Floor, BlackAndWhiteSchemesFillTheWholeView)
{
    DrawFloor(d.pictures, 40, -255, -255);
    EXPECT_EQ(d.pictures.bg, Surface(ViewWidth, ViewHeight, Black));
    // The corners of the tile in Image2 stay black under this scheme too, so an all-white view
    // also shows that they are not painted over neighbouring tiles.
    DrawFloor(d.pictures, 40, -255, 255);
    EXPECT_EQ(d.pictures.bg, Surface(ViewWidth, ViewHeight, White));
}

TEST_F(Floor, HueOutsideTheCircleBecomesZero)
{
    DrawFloor(d.pictures, 0, 20, 0);
    const Surface zero = d.pictures.bg;
    DrawFloor(d.pictures, 360, 20, 0);
    EXPECT_EQ(d.pictures.bg, zero);
    // This is the case that rules out wrapping: -15 would wrap to 345, whereas 360 would wrap to 0
    // anyway.
    DrawFloor(d.pictures, -15, 20, 0);
    EXPECT_EQ(d.pictures.bg, zero);
}

TEST_F(Floor, TilesCoverEveryPixelWhateverTheViewShowedBefore)
{
    d.pictures.Image1.Fill(Hex(0xFF00FF));
    DrawFloor(d.pictures, 120, 30, -50);
    for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x) ASSERT_NE(d.pictures.bg.Get(x, y), Hex(0xFF00FF)) << x << "," << y;
}

TEST_F(Floor, EachTileShowsItsThirtySixTopFacePixels)
{
    // Top face rows 0..4 of a tile: columns 4-7, 2-9, 0-11, 2-9, 4-7.
    const int from[] = {4, 2, 0, 2, 4}, to[] = {7, 9, 11, 9, 7};
    d.pictures.Find("block")->Set(0, 5, Rgb(0, 255, 0));  // a side pixel that must never show
    DrawFloor(d.pictures, 40, 45, 0);
    const Pixel hidden = d.pictures.Image2.Get(0, 5);
    for (const auto& [x, y] : {std::pair{0, 0}, {5, -3}, {-5, 2}, {8, -10}}) {
        // Tile (5, -3) gives left 6 * 8 + 54 = 102 and top 3 * 2 + 132 = 138. One step in x moves
        // a tile by (6, 3) and one in y by (-6, 3), which leaves 36 pixels per tile, exactly the
        // size of a top face.
        const int left = 6 * (x - y) + 54, top = 3 * (x + y) + 132;
        int shown = 0;
        for (int r = 0; r < 5; ++r)
            for (int q = from[r]; q <= to[r]; ++q, ++shown)
                EXPECT_EQ(d.pictures.bg.Get(left + q, top + r), d.pictures.Image2.Get(q, r)) << x << "," << y;
        EXPECT_EQ(shown, 36);
    }
    for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x) ASSERT_NE(d.pictures.bg.Get(x, y), hidden);
}

// The floor button, through the editing session.
class FloorButton : public ::testing::Test {
protected:
    void SetUp() override { studio.StartUp(); }
    Studio studio;
};

TEST_F(FloorButton, StartUpShowsSchemeOneAndTheButtonCyclesFromSchemeZero)
{
    EXPECT_EQ(studio.State().Tag, 0);
    EXPECT_EQ(studio.bg().Get(58, 132), Rgb(28, 188, 28));
    studio.NextFloorScheme();
    EXPECT_EQ(studio.bg().Get(58, 132), Rgb(64, 180, 238));
    EXPECT_EQ(studio.State().Tag, 1);
    // Press n draws scheme n - 1, so press 8 reaches the last entry and press 9 is back at scheme
    // 0 with Tag 1.
    for (int press = 2; press <= 9; ++press) {
        studio.NextFloorScheme();
        EXPECT_EQ(studio.bg().Get(58, 132), Schemes[(press - 1) % 8].cubeRed) << "press " << press;
    }
    EXPECT_EQ(studio.State().Tag, 1);
}

TEST_F(FloorButton, ButtonKeepsHighlightAndGhostAndAnOddTagOnlyRefreshes)
{
    testing::State(studio).HoverX = 0, testing::State(studio).HoverY = 0;
    studio.NextFloorScheme();
    // The highlight is opaque, so this blend does not depend on the scheme just drawn.
    EXPECT_EQ(studio.Image1().Get(58, 136), Rgb(184, 80, 80));  // highlight 'm' under the ghost's 'a'
    const Surface before = studio.bg();
    testing::State(studio).Tag = 9;
    studio.NextFloorScheme();
    EXPECT_EQ(studio.bg(), before);
    EXPECT_EQ(studio.State().Tag, 9);
}

}  // namespace
}  // namespace trevalo
