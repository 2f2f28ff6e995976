// What the view shows of a selection and a paste: the outline's pixels, and the pasted blocks blended
// at half opacity as the overlay blends its ghosts.
#include <gtest/gtest.h>

#include <set>

#include "render/blend.h"
#include "render/selection.h"
#include "support/drawing.h"
#include "render/letter_map.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

TEST(BlendHalf, IsTheBlendAtOpacityOneHalfForEveryPairOfChannels)
{
    for (int s = 0; s < 256; ++s)
        for (int d = 0; d < 256; ++d) {
            const Pixel sp = Rgb(s, 255 - s, s ^ d), dp = Rgb(d, d, 255 - d);
            const auto expected = [](int source, int target) { return RoundHalfEven(source * 0.5 + 0.5 * target); };
            ASSERT_EQ(BlendHalf(sp, dp), Rgb(expected(s, d), expected(255 - s, d), expected(s ^ d, 255 - d)))
                << s << " over " << d;
        }
}

TEST(BlendQuarter, IsTheBlendAtOpacityOneQuarterForEveryPairOfChannels)
{
    for (int s = 0; s < 256; ++s)
        for (int d = 0; d < 256; ++d) {
            const Pixel sp = Rgb(s, 255 - s, s ^ d), dp = Rgb(d, d, 255 - d);
            const auto expected = [](int source, int target) { return RoundHalfEven(source * 0.25 + 0.75 * target); };
            ASSERT_EQ(BlendQuarter(sp, dp), Rgb(expected(s, d), expected(255 - s, d), expected(s ^ d, 255 - d)))
                << s << " over " << d;
        }
}

const testing::Letters Dashes{{'B', Black}, {'W', White}};

TEST(ViewDots, TakesDotsInAnyOrderAndKeepsTheFirstAtEachPlace)
{
    ViewDots dots;
    dots.Set(std::vector<ViewDots::Dot>{
        {5, 9, Black}, {3, 4, White}, {5, 2, White}, {5, 9, White}, {3, 4, Black}, {4, 6, Black}});
    EXPECT_EQ(dots.Bounds(), (Rect{2, 3, 8, 3}));
    Surface drawn(12, 8, Hex(0x336699));
    dots.DrawIn(drawn, {0, 0, 12, 8});
    Surface expected(12, 8, Hex(0x336699));
    expected.Set(9, 5, Black), expected.Set(4, 3, White), expected.Set(2, 5, White), expected.Set(6, 4, Black);
    EXPECT_EQ(drawn, expected);
    // Clipped to a rectangle, and copied back from a picture at exactly their places.
    Surface clipped(12, 8, Hex(0x336699));
    dots.DrawIn(clipped, {5, 0, 7, 8});
    Surface only(12, 8, Hex(0x336699));
    only.Set(9, 5, Black), only.Set(6, 4, Black);
    EXPECT_EQ(clipped, only);
    Surface back = drawn, alsoBack = drawn;
    dots.CopyAt(back, alsoBack, Surface(12, 8, Hex(0x336699)));
    EXPECT_EQ(back, Surface(12, 8, Hex(0x336699)));
    EXPECT_EQ(alsoBack, back);
    dots.Set({});
    EXPECT_TRUE(dots.Bounds().Empty());
}

TEST(SelectionOutline, OneCellIsTheBorderOfItsHighlightDiamondOneLevelDown)
{
    testing::Drawing d(false);
    d.pictures.ura.Fill(Hex(0x336699));
    const Surface background = d.pictures.ura;
    // Cell (0, 0): its highlight box lies at (54, 132); each level lifts it by 10 pixels. Dashes are
    // four columns wide, black from column 56.
    const std::vector<std::string> diamond{
        "....BBWW....", "..BB....WW..", "WW........BB", "..BB....WW..", "....BBWW....",
    };
    for (const auto& [level, top] : {std::pair{1, 132}, std::pair{3, 112}}) {
        Surface target = background;
        SelectionOutline outline;
        outline.Make(d.pictures, 0, 0, 0, 0, level);
        EXPECT_EQ(outline.Bounds(), (Rect{54, top, 12, 5})) << "level " << level;
        outline.DrawIn(target, {0, 0, ViewWidth, ViewHeight});
        EXPECT_TRUE(testing::MatchesMap(target, 54, top, diamond, Dashes, &background)) << "level " << level;
        // Nothing else is touched, and a clip keeps the outline to itself.
        Surface clipped = background;
        outline.DrawIn(clipped, {0, 0, 60, ViewHeight});
        EXPECT_TRUE(testing::MatchesMap(
            clipped, 54, top, {"....BB......", "..BB........", "WW..........", "..BB........", "....BB......"}, Dashes,
            &background));
    }
}

TEST(SelectionOutline, ABoxOfCellsHasOneBorderAroundAllOfThem)
{
    testing::Drawing d(false);
    SelectionOutline outline;
    // Cells 0..1 × 0..1: from the left corner of (0, 1) to the right corner of (1, 0), from the top of
    // (0, 0) to the bottom of (1, 1).
    outline.Make(d.pictures, 0, 1, 0, 1, 1);
    EXPECT_EQ(outline.Bounds(), (Rect{48, 132, 24, 11}));
    d.pictures.ura.Fill(Hex(0x336699));
    outline.DrawIn(d.pictures.ura, {0, 0, ViewWidth, ViewHeight});
    // The four diamonds meet at (0, 0)'s bottom: inside the box, no border.
    for (int x = 58; x <= 61; ++x) EXPECT_EQ(d.pictures.ura.Get(x, 136), Hex(0x336699)) << x;
    // Cells past the working range are left out; a range with none makes no outline.
    outline.Make(d.pictures, WorkMaxXY + 1, WorkMaxXY + 5, 0, 0, 1);
    EXPECT_TRUE(outline.Bounds().Empty());
}

// Any box, also one whose faces run past the view's edges: the outline is the set of view pixels that a
// face covers and that have a 4-neighbour no face covers, worked out here face by face over the whole
// plane, in dashes by column.
TEST(SelectionOutline, IsTheBorderOfTheUnionOfTheFacesWhereverTheBoxLies)
{
    testing::Drawing d(false);
    const Surface& face = d.pictures.HighlightMask;
    struct Box {
        int MinX, MaxX, MinY, MaxY, Level;
    };
    for (const Box& b : {Box{-3, 4, -2, 6, 1}, Box{WorkMinXY, 0, 0, 2, 1}, Box{0, 2, WorkMinXY, WorkMaxXY, 7},
                         Box{-20, 20, -20, 20, 12}, Box{10, WorkMaxXY, 10, WorkMaxXY, 1}, Box{-8, -8, 8, 8, 2}}) {
        std::set<std::pair<int, int>> covered;
        for (int x = b.MinX; x <= b.MaxX; ++x)
            for (int y = b.MinY; y <= b.MaxY; ++y) {
                const ScreenPoint box = BoxPosition(x, y, b.Level - 1);
                for (int fy = 0; fy < face.Height(); ++fy)
                    for (int fx = 0; fx < face.Width(); ++fx)
                        if (face.Get(fx, fy) == Black) covered.insert({box.X + fx, box.Y + fy});
            }
        const auto in = [&](int x, int y) { return covered.count({x, y}) > 0; };
        Surface expected(ViewWidth, ViewHeight, Hex(0x336699));
        for (int y = 0; y < ViewHeight; ++y)
            for (int x = 0; x < ViewWidth; ++x)
                if (in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1)))
                    expected.Set(x, y, (x / 4) % 2 ? White : Black);
        SelectionOutline outline;
        outline.Make(d.pictures, b.MinX, b.MaxX, b.MinY, b.MaxY, b.Level);
        Surface drawn(ViewWidth, ViewHeight, Hex(0x336699));
        outline.DrawIn(drawn, {0, 0, ViewWidth, ViewHeight});
        EXPECT_EQ(drawn, expected) << b.MinX << ".." << b.MaxX << " x " << b.MinY << ".." << b.MaxY << " at "
                                   << b.Level;
    }
}

TEST(PasteGhost, IsTheBlocksBlendedAtOneHalfWithTheirCornerOnTheGivenBox)
{
    testing::Drawing d;
    const auto scratch = CellGrid::Create();
    Piece piece{{5, 5, 3, {5, 5, 3, true, BlockKind::Cube, 2}}};
    PasteGhost ghost;
    ghost.Make(d.pictures, piece, *scratch);
    EXPECT_TRUE(testing::Occupied(*scratch).empty());
    const SpriteRef& cube = *d.pictures.BlockSprite(BlockKind::Cube, 2);
    const Rect view{0, 0, ViewWidth, ViewHeight};
    // Over cell (0, 0) at level 1 the cube's box lies at (54, 122); near the left edge it is cut.
    for (const ScreenPoint at : {ScreenPoint{54, 122}, ScreenPoint{-6, 40}}) {
        Surface shown = d.pictures.bg, expected = d.pictures.bg;
        EXPECT_EQ(ghost.Draw(shown, at), (Rect{at.X, at.Y, 12, 16}.Intersected(view)));
        EXPECT_EQ(ghost.Area(at, view), (Rect{at.X, at.Y, 12, 16}.Intersected(view)));
        BlendSprite(expected, at.X, at.Y, 12, 16, *cube.Sprite, *cube.Mask, 0.5f);
        EXPECT_EQ(shown, expected) << at.X;
    }
}

}  // namespace
}  // namespace trevalo
