/*
 * Pins the drawn palette and frame to exact pixel colours, and checks the lookups that turn a
 * palette position into a block kind or colour index. The palette tests sample one spot per
 * preview, first as start-up left it and then after DrawPalette has redrawn the same surface for
 * another selection. The lookups need no drawing and are called directly with positions around
 * their borders.
 */
#include <gtest/gtest.h>

#include "render/frame.h"
#include "render/palette.h"
#include "support/drawing.h"

namespace trevalo {
namespace {

class PaletteAndFrame : public ::testing::Test {
protected:
    testing::Drawing d;
};

constexpr Pixel CubeRed = Rgb(238, 64, 64);
constexpr Pixel Grey = Rgb(208, 208, 208);  // the cube's red in the grey of unselected previews

// The first opaque pixel of each preview's 'a' colour: cube (18 + 4, 0), slab (12 + 10, 26),
// ramps (12 + 10, 52) and (12 + 16, 78 + 3).
struct Spot {
    int kind, x, y;
};
constexpr Spot Spots[] = {{1, 22, 0}, {2, 22, 26}, {21, 22, 52}, {22, 28, 81}};

TEST_F(PaletteAndFrame, StartUpShowsTheRedCubeAndGreyOthers)
{
    for (const Spot& s : Spots) EXPECT_EQ(d.pictures.pre.Get(s.x, s.y), s.kind == 1 ? CubeRed : Grey) << s.kind;
    EXPECT_EQ(d.pictures.pre.Get(0, 0), White);
    EXPECT_EQ(d.pictures.pre.Get(48, 112), White);
}

TEST_F(PaletteAndFrame, SelectedKindInTheCurrentColor)
{
    d.state.CurrentColor = 2;
    // Checking all four spots also proves that the cube, coloured at start-up, goes back to grey.
    DrawPalette(d.pictures, d.state, Palette(), 21);
    for (const Spot& s : Spots)
        EXPECT_EQ(d.pictures.pre.Get(s.x, s.y), s.kind == 21 ? Rgb(64, 105, 238) : Grey) << s.kind;
    DrawPalette(d.pictures, d.state, Palette(), 30);  // the Face Block has no preview: all grey
    for (const Spot& s : Spots) EXPECT_EQ(d.pictures.pre.Get(s.x, s.y), Grey) << s.kind;
}

TEST(PaletteBands, KindBandsAndSwatchRectangles)
{
    struct Band {
        int y;
        std::optional<int> kind;
    };
    // Rows 26, 52 and 78 separate the bands and give no kind, although the previews sampled above
    // have opaque pixels on rows 26 and 52. A negative row still counts as the first band.
    for (const Band b :
         {Band{-5, 1}, Band{0, 1}, Band{25, 1}, Band{26, {}}, Band{27, 2}, Band{51, 2}, Band{52, {}}, Band{53, 21},
          Band{77, 21}, Band{78, {}}, Band{79, 22}, Band{103, 22}, Band{104, {}}, Band{112, {}}})
        EXPECT_EQ(KindBandAt(b.y), b.kind) << b.y;
    struct Swatch {
        int x, y;
        std::optional<int> color;
    };
    // Indexes run row by row, three to a row: (49, 30) is in the second row, third column, so 1 *
    // 3 + 2 = 5.
    for (const Swatch s :
         {Swatch{1, 1, 0}, Swatch{14, 14, 0}, Swatch{18, 1, 1}, Swatch{49, 14, 2}, Swatch{1, 16, 3}, Swatch{31, 30, 4},
          Swatch{36, 16, 5}, Swatch{49, 30, 5}, Swatch{15, 5, {}}, Swatch{17, 5, {}}, Swatch{5, 0, {}},
          Swatch{5, 15, {}}, Swatch{5, 31, {}}, Swatch{50, 5, {}}, Swatch{0, 5, {}}})
        EXPECT_EQ(SwatchAt(s.x, s.y), s.color) << s.x << "," << s.y;
}

TEST_F(PaletteAndFrame, FramePixels)
{
    const Surface& f = d.pictures.Image3;
    struct Case {
        int x, y;
        Pixel expected;
    };
    // White at x 314 and frame colour at x 315 fix where the right border begins.
    const Case cases[] = {
        {0, 0, Black},     {160, 10, Hex(0xE51616)}, {100, 100, White},         {0, 100, Black},
        {320, 100, Black}, {3, 100, Hex(0xD31414)},  {160, 230, Hex(0xB31111)}, {320, 232, Black},
        {6, 21, White},    {314, 226, White},        {315, 21, Hex(0x070101)},
    };
    for (const Case& c : cases) EXPECT_EQ(f.Get(c.x, c.y), c.expected) << c.x << "," << c.y;
    for (int x = 0; x < 321; ++x) EXPECT_EQ(f.Get(x, 0), Black) << x;
    // The top edge is column 29 of the top-left corner, up to x 288; the top-right corner starts at 289.
    const Surface& lt = *d.pictures.Find("Imagelt");
    const Surface& rt = *d.pictures.Find("Imagert");
    // At x 31 the corner still shows its own column; the repeated column 29 comes only further
    // right.
    for (int y = 0; y < 21; ++y) {
        EXPECT_EQ(f.Get(288, y), lt.Get(29, y)) << y;
        EXPECT_EQ(f.Get(289, y), rt.Get(0, y)) << y;
        EXPECT_EQ(f.Get(31, y), lt.Get(31, y)) << y;
    }
}

}  // namespace
}  // namespace trevalo
