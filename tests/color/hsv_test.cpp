/*
 * Checks the colour arithmetic from single conversions up to tinted sprites. RgbToHsv splits a
 * colour into whole-number hue, channel spread and value, Saturation255 scales the saturation
 * separately, and HsvToRgb leads back; TintPixel is then held to fixed results and to these
 * functions, and TintSprite to whole pictures. Many expected numbers depend on where a fraction is
 * cut off, so a change that rounds differently fails here even when the colours look the same.
 */
#include <gtest/gtest.h>

#include "assets/catalogue.h"
#include "color/hsv.h"
#include "color/tint.h"

namespace trevalo {
namespace {

// `c` is the largest channel less the smallest, not a saturation: (238, 64, 64) has 174 here,
// while Saturation255 gives 174 * 255 / 238 = 186.
struct Hsv {
    int h, c, v;
    bool operator==(const Hsv&) const = default;
};
struct Rgb3 {
    int r, g, b;
    bool operator==(const Rgb3&) const = default;
};
// The test library finds these by the namespace of their argument, so they have to stay beside the
// structs for failures to show numbers.
void PrintTo(const Rgb3& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
void PrintTo(const Hsv& c, std::ostream* os) { *os << "(" << c.h << ", " << c.c << ", " << c.v << ")"; }

Hsv ToHsv(int r, int g, int b)
{
    Hsv out{};
    RgbToHsv(r, g, b, out.h, out.c, out.v);
    return out;
}

// The channels are passed by reference and start at -1, which no colour has, so a channel left
// unwritten is visible in the result. A caller can give other start values to show that nothing
// was written.
Rgb3 ToRgb(int h, int s, int v, Rgb3 start = {-1, -1, -1})
{
    HsvToRgb(start.r, start.g, start.b, h, s, v);
    return start;
}

TEST(RgbToHsv, Examples)
{
    struct Case {
        Rgb3 in;
        Hsv out;
    };
    // clang-format off
    const Case cases[] = {
        {{238, 64, 64}, {0, 174, 238}},
        {{200, 100, 101}, {0, 100, 200}},   // -0.6 truncates to 0
        {{200, 100, 102}, {359, 100, 200}}, // -1.2 truncates to -1
        {{255, 255, 0}, {60, 255, 255}},    // red wins the tie
        {{0, 255, 255}, {180, 255, 255}},   // green wins over blue
        {{0, 3, 21}, {232, 21, 21}},
        {{10, 10, 10}, {0, 0, 10}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ToHsv(c.in.r, c.in.g, c.in.b), c.out);
    EXPECT_EQ(Saturation255(238, 64, 64), 186);
    EXPECT_EQ(Saturation255(0, 0, 0), 0);
}

TEST(HsvToRgb, SectorTableAndRoundedUpLastSector)
{
    struct Case {
        int h, s, v;
        Rgb3 out;
    };
    // Halves do not all go the same way: hue 90 and hue 330 both have a middle channel of 127.5,
    // expected as 128 and as 127. With saturation 0 the hue has no effect.
    const Case cases[] = {
        {330, 255, 255, {255, 0, 127}},   {90, 255, 255, {128, 255, 0}}, {359, 255, 255, {255, 0, 4}},
        {59, 255, 255, {255, 251, 0}},    {60, 255, 255, {255, 255, 0}}, {300, 255, 255, {255, 0, 255}},
        {330, 100, 200, {200, 121, 160}}, {0, 0, 77, {77, 77, 77}},      {217, 0, 77, {77, 77, 77}},
    };
    for (const Case& c : cases) EXPECT_EQ(ToRgb(c.h, c.s, c.v), c.out) << c.h << "," << c.s << "," << c.v;
    // A hue outside 0 to 359 leaves the three outputs as they were, so a caller must bring it into
    // range first.
    EXPECT_EQ(ToRgb(360, 255, 255, {1, 2, 3}), (Rgb3{1, 2, 3}));
    EXPECT_EQ(ToRgb(-1, 255, 255, {1, 2, 3}), (Rgb3{1, 2, 3}));
}

TEST(RgbToHsvF, GreysHaveNoHue)
{
    double h, s, v;
    RgbToHsvF(h, s, v, 0, 0, 0);
    // A grey gets 360, which no real hue takes, whereas the integer form gives 0 and cannot be
    // told from red. Saturation is a fraction up to 1 here, but the value stays on the byte scale.
    EXPECT_EQ(h, 360.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(v, 0.0);
    RgbToHsvF(h, s, v, 90, 90, 90);
    EXPECT_EQ(h, 360.0);
    RgbToHsvF(h, s, v, 238, 64, 64);
    EXPECT_EQ(v, 238.0);
    EXPECT_DOUBLE_EQ(s, 174.0 / 238.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(Max3(1, 3, 2), 3);
    EXPECT_EQ(Min3(1, 3, 0.5), 0.5);
}

TEST(RgbToHsvF, SaturationRuleMatchesTheIntegerFormForEveryByteColor)
{
    // Red goes in steps of 3, green in steps of 5 and blue through each value, 86 * 52 * 256 =
    // 1,144,832 colours. Black is among them, so the saturation must be a number there too.
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 1) {
                double h, s, v;
                RgbToHsvF(h, s, v, r, g, b);
                ASSERT_EQ(static_cast<int>(s * 255), Saturation255(r, g, b)) << r << "," << g << "," << b;
            }
}

Rgb3 Split(Pixel p) { return {RedOf(p), GreenOf(p), BlueOf(p)}; }

TEST(TintPixel, PresetsOnTheCubeRed)
{
    const Rgb3 expected[] = {{238, 64, 64}, {248, 173, 23},  {64, 105, 238},
                             {52, 168, 52}, {238, 238, 238}, {38, 38, 38}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Split(TintPixel(Rgb(238, 64, 64), DefaultColorPresets[i])), expected[i]) << "preset " << i;
    EXPECT_EQ(Split(TintPixel(Rgb(238, 64, 64), GreyPreview)), (Rgb3{208, 208, 208}));
}

TEST(TintPixel, EdgeCases)
{
    struct Case {
        const char* name;
        Rgb3 in;
        ColorPreset shift;
        Rgb3 out;
    };
    // With a zero shift the colour still goes through both conversions and loses fractions. For
    // (130, 86, 0) the hue 60 * 86 / 130 = 39.69 is cut to 39, and 130 * 39 / 60 = 84.5 comes back
    // as 84.
    const Case cases[] = {
        {"dark side under preset 5 clamps to black", {120, 15, 15}, DefaultColorPresets[5], {0, 0, 0}},
        {"light shade under preset 4 is white", {255, 125, 125}, DefaultColorPresets[4], {255, 255, 255}},
        {"(0,0,0) setting is no plain copy", {130, 86, 0}, {0, 0, 0}, {130, 84, 0}},
        {"(0,0,0) setting again", {242, 174, 39}, {0, 0, 0}, {242, 171, 39}},
        {"round trip of a dark blue", {0, 3, 21}, {0, 0, 0}, {0, 2, 21}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(TintPixel(Rgb(c.in.r, c.in.g, c.in.b), c.shift)), c.out) << c.name;
    // Black has to stay exactly black, even under a preset that makes the cube red light grey.
    for (const ColorPreset& p : DefaultColorPresets) EXPECT_EQ(TintPixel(Black, p), Black);
    EXPECT_EQ(TintPixel(Black, GreyPreview), Black);
}

TEST(TintPixel, HueSumsWrapAround)
{
    // A source hue of 200 with a shift of 226 lands on 66, not on 426.
    int r = 0, g = 0, b = 0;
    HsvToRgb(r, g, b, 200, 200, 200);
    int h, c, v;
    RgbToHsv(r, g, b, h, c, v);
    // The expected hue of 66 is 200 + 226 - 360, so it holds just if the source colour really
    // reads back as 200.
    ASSERT_EQ(h, 200);
    Rgb3 expected{};
    HsvToRgb(expected.r, expected.g, expected.b, 66, Saturation255(r, g, b), v);
    EXPECT_EQ(Split(TintPixel(Rgb(r, g, b), {226, 0, 0})), expected);
}

TEST(TintSprite, PresetZeroReproducesEveryRedSprite)
{
    const auto pictures = BuildPictureCatalogue();
    for (const char* name : {"block", "block21", "block22", "block2", "block21p", "block22p"}) {
        const Surface& source = pictures.at(name);
        // The fill colour shows up wherever the tint has not written. Unlike the colours in
        // EdgeCases, the red sprites must survive the two conversions without a change.
        Surface temp(24, 22, Hex(0x123456));
        TintSprite(temp, source, {0, 0, 0});
        for (int y = 0; y < source.Height(); ++y)
            for (int x = 0; x < source.Width(); ++x) ASSERT_EQ(temp.Get(x, y), source.Get(x, y)) << name;
    }
}

TEST(TintSprite, WritesOnlyTheSourceSizedCorner)
{
    const auto pictures = BuildPictureCatalogue();
    Surface temp(24, 22, Hex(0x123456));
    TintSprite(temp, pictures.at("block"), DefaultColorPresets[2]);
    // The block picture ends before column 12 and row 16, so these two pixels of the larger target
    // must keep the fill. A black source pixel is written as black, not skipped.
    EXPECT_EQ(temp.Get(12, 0), Hex(0x123456));
    EXPECT_EQ(temp.Get(0, 16), Hex(0x123456));
    EXPECT_EQ(temp.Get(0, 0), Black);
    EXPECT_EQ(temp.Get(4, 0), Rgb(64, 105, 238));
}

}  // namespace
}  // namespace trevalo
