/*
 * Checks pixel packing, bounds handling and the copy operations of Surface on pictures small
 * enough to work out by hand. Single pixels come first, then BitBlt with its raster operations and
 * clipping. DrawMasked is then compared with the two BitBlt calls it must equal, and StretchBlt is
 * checked for the columns it fills and those it leaves alone.
 */
#include <gtest/gtest.h>

#include "gfx/surface.h"

namespace trevalo {
namespace {

TEST(Surface, StartsWhiteAndIgnoresWritesOutside)
{
    Surface s(3, 2);
    EXPECT_EQ(s.Get(2, 1), White);
    s.Set(-1, 0, Black);
    s.Set(3, 0, Black);
    s.Set(0, 2, Black);
    EXPECT_EQ(s, Surface(3, 2));
    s.Set(1, 1, Rgb(1, 2, 3));
    EXPECT_EQ(s.Get(1, 1), Hex(0x010203));
}

TEST(Pixel, RedLivesInTheLowestByte)
{
    // Rgb puts red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, while Hex takes its
    // digits in the order RRGGBB. The two therefore give different numbers for the same digits.
    EXPECT_EQ(Rgb(0x11, 0x22, 0x33), 0x332211u);
    EXPECT_EQ(RedOf(Hex(0xE51616)), 0xE5);
    EXPECT_EQ(GreenOf(Hex(0xE51616)), 0x16);
    EXPECT_EQ(BlueOf(Hex(0xE51617)), 0x17);
}

TEST(BitBlt, RasterOperationsPerPixel)
{
    struct Case {
        const char* name;
        RasterOp op;
        Pixel target, source, expected;
    };
    const Case cases[] = {
        {"copy", RasterOp::Copy, Hex(0x123456), Hex(0xABCDEF), Hex(0xABCDEF)},
        {"and with white keeps", RasterOp::And, Hex(0x123456), White, Hex(0x123456)},
        {"and with black clears", RasterOp::And, Hex(0x123456), Black, Black},
        {"xor with black keeps", RasterOp::Xor, Hex(0x123456), Black, Hex(0x123456)},
        {"xor onto black paints", RasterOp::Xor, Black, Hex(0xABCDEF), Hex(0xABCDEF)},
        {"and bitwise", RasterOp::And, Hex(0xF0F0F0), Hex(0x3C3C3C), Hex(0x303030)},
    };
    for (const Case& c : cases) {
        Surface t(1, 1, c.target);
        BitBlt(t, 0, 0, 1, 1, Surface(1, 1, c.source), 0, 0, c.op);
        EXPECT_EQ(t.Get(0, 0), c.expected) << c.name;
    }
}

TEST(BitBlt, ClipsAtEveryEdge)
{
    // The two marked corners differ from each other and from the black rest, so a clip that moves
    // the target edge without moving the source start by the same amount picks the wrong colour.
    Surface src(4, 4, Black);
    src.Set(0, 0, Hex(0x111111));
    src.Set(3, 3, Hex(0x333333));
    Surface t(5, 5);
    BitBlt(t, -3, -3, 4, 4, src, 0, 0, RasterOp::Copy);  // only src (3,3) lands, at (0,0)
    EXPECT_EQ(t.Get(0, 0), Hex(0x333333));
    EXPECT_EQ(t.Get(1, 1), White);
    BitBlt(t, 4, 4, 4, 4, src, 0, 0, RasterOp::Copy);  // only src (0,0) lands, at (4,4)
    EXPECT_EQ(t.Get(4, 4), Hex(0x111111));
    EXPECT_EQ(t.Get(3, 3), White);
    const Surface before = t;
    BitBlt(t, 9, 0, 4, 4, src, 0, 0, RasterOp::Copy);  // nothing left
    EXPECT_EQ(t, before);
    BitBlt(t, 0, 0, 0, 4, src, 0, 0, RasterOp::Copy);  // nothing to copy
    EXPECT_EQ(t, before);
}

TEST(BitBlt, TallSourceOntoShortTargetKeepsTheFirstRows)
{
    Surface src(49, 161);
    // Each row carries its own number as red; 160 still fits in a byte, so a shifted or scaled
    // copy would show.
    for (int y = 0; y < 161; ++y) src.FillRect(0, y, 49, 1, Rgb(y, 0, 0));
    Surface target(49, 113, Black);
    BitBlt(target, 0, 0, 49, 161, src, 0, 0, RasterOp::Copy);
    for (int y = 0; y < 113; ++y) EXPECT_EQ(target.Get(48, y), Rgb(y, 0, 0));
}

TEST(DrawMasked, EqualsAndThenXor)
{
    Surface mask(3, 1), sprite(3, 1, Black), a(5, 3, Hex(0x445566));
    mask.Set(1, 0, Black);
    sprite.Set(1, 0, Hex(0xAA0000));
    sprite.Set(2, 0, Hex(0x000001));  // outside the shape a sprite must be black; XOR shows why
    Surface b = a;
    // AND with the black mask pixel clears (4,1), and XOR then writes 0xAA0000 there. At (3,1)
    // white and black leave 0x445566 unchanged. Column 2 would land at x = 5, outside the
    // five-pixel width, and is clipped.
    BitBlt(a, 3, 1, 3, 1, mask, 0, 0, RasterOp::And);
    BitBlt(a, 3, 1, 3, 1, sprite, 0, 0, RasterOp::Xor);
    DrawMasked(b, 3, 1, 3, 1, mask, sprite);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b.Get(4, 1), Hex(0xAA0000));
    EXPECT_EQ(b.Get(3, 1), Hex(0x445566));
}

TEST(StretchBlt, UniformStripFillsTheTarget)
{
    Surface strip(2, 3);
    for (int y = 0; y < 3; ++y) strip.FillRect(0, y, 2, 1, Rgb(10 * y, 0, 0));
    Surface t(10, 3, Black);
    // Only the width changes, 2 to 8, so each target row must keep the colour of its strip row.
    StretchBlt(t, 1, 0, 8, 3, strip, 0, 0, 2, 3);
    for (int x = 1; x <= 8; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(t.Get(x, y), Rgb(10 * y, 0, 0));
    EXPECT_EQ(t.Get(0, 0), Black);
    EXPECT_EQ(t.Get(9, 2), Black);
}

}  // namespace
}  // namespace trevalo
