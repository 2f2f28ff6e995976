// The tint a palette colour is made with, and the palette's own rules.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "color/hsv.h"
#include "color/tint.h"
#include "scene/palette.h"

namespace trevalo {

void PrintTo(const ColorPreset& p, std::ostream* os)
{
    *os << "(" << p.HueShift << ", " << p.SatDelta << ", " << p.ValDelta << ")";
}

namespace {

// Every hue, saturation and value the tint of the base face can reach, ranked by the rule itself.
ColorPreset SearchEveryTint(FaceColor face)
{
    std::tuple<int, int, int> best{1 << 30, 0, 0};
    ColorPreset found;
    for (int hue = 0; hue < 360; ++hue)
        for (int sat = 0; sat <= 255; ++sat)
            for (int value = 0; value <= 255; ++value) {
                int r = 0, g = 0, b = 0;
                HsvToRgb(r, g, b, hue, sat, value);
                const int d = FaceDistance(FaceOf(r, g, b), face);
                if (d > std::get<0>(best)) continue;
                const std::tuple<int, int, int> rank{d, std::abs(sat - 186) + std::abs(value - 238), hue};
                if (rank < best) best = rank, found = {hue, sat - 186, value - 238};
            }
    return found;
}

// A preset's face gives the preset's own tint, so its sprites are the ones the presets make.
TEST(PaletteTint, APresetsFaceGivesThePreset)
{
    for (int i = 0; i < PresetCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TintPixel(BaseFace, DefaultColorPresets[i]), PresetFaces[i]);
        EXPECT_EQ(TintForFace(PresetFaces[i]), DefaultColorPresets[i]);
    }
}

TEST(PaletteTint, TheNearestTintAgainstASearchOfEveryOne)
{
    // Greys and black, where many tints tie; dark colours, where the saturation is coarse; colours the
    // tint cannot reach exactly; and a few at random.
    std::vector<FaceColor> faces = {0x000000, 0xFFFFFF, 0x808080, 0x0A0A0A, 0x010203,
                                    0x3F2A14, 0xC8A0FF, 0x00FF00, 0x7F007F};
    std::mt19937 random(43);
    for (int i = 0; i < 3; ++i) faces.push_back(random() & 0xFFFFFF);
    for (const FaceColor face : faces) {
        SCOPED_TRACE(HexOf(face));
        const ColorPreset tint = TintForFace(face);
        EXPECT_EQ(tint, SearchEveryTint(face));
    }
    // Black ties everywhere: the value 0 is reached with the least change of the saturation.
    EXPECT_EQ(TintForFace(0x000000), (ColorPreset{0, 0, -238}));
}

TEST(Palette, EditsKeepOneToTwoHundredFiftySixColours)
{
    Palette p;
    EXPECT_TRUE(p.IsPresets());
    const std::uint64_t presets = p.Serial();
    const std::vector<FaceColor> more(250, 0x123456);
    EXPECT_TRUE(p.Insert(6, more));
    EXPECT_FALSE(p.IsPresets());
    EXPECT_NE(p.Serial(), presets);
    EXPECT_EQ(p.Size(), 256);
    const FaceColor one = 1;
    EXPECT_FALSE(p.Insert(0, std::span(&one, 1)));  // full
    EXPECT_TRUE(p.Move(0, 255));
    EXPECT_EQ(p[255], PresetFaces[0]);
    EXPECT_EQ(p[0], PresetFaces[1]);
    EXPECT_TRUE(p.Move(255, 0));
    for (int i = 255; i >= 6; --i) EXPECT_TRUE(p.Erase(i));
    EXPECT_TRUE(p.IsPresets());
    EXPECT_EQ(p.Serial(), presets);  // the presets again are the presets' serial
    for (int i = 5; i >= 1; --i) EXPECT_TRUE(p.Erase(i));
    EXPECT_FALSE(p.Erase(0));                // never none
    EXPECT_FALSE(p.Set(0, PresetFaces[0]));  // no change
    EXPECT_TRUE(p.Set(0, 0xABCDEF));
}

TEST(Palette, ColourCodesAsTypedOrPasted)
{
    struct Case {
        const char* text;
        std::vector<FaceColor> faces;
        const char* bad;
    };
    const Case cases[] = {
        {"#ff0000", {FaceOf(255, 0, 0)}, nullptr},
        {"00FF00\n#0000ff\r\n", {FaceOf(0, 255, 0), FaceOf(0, 0, 255)}, nullptr},
        {"112233, 445566;778899  aabbcc", {0x332211, 0x665544, 0x998877, 0xCCBBAA}, nullptr},
        {"  \n ", {}, nullptr},
        {"#ff00", {}, "#ff00"},
        {"ff0000 #gg0000", {}, "#gg0000"},
        {"##ff0000", {}, "##ff0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ColorListResult r = ParseColorList(c.text);
        EXPECT_EQ(r.Ok, c.bad == nullptr);
        EXPECT_EQ(r.Faces, c.faces);
        if (c.bad) {
            EXPECT_EQ(r.Bad, c.bad);
        }
    }
}

TEST(Palette, TheNearestPreset)
{
    for (int i = 0; i < PresetCount; ++i) EXPECT_EQ(NearestPreset(PresetFaces[i]), i);
    EXPECT_EQ(NearestPreset(FaceOf(255, 0, 0)), 0);
    EXPECT_EQ(NearestPreset(FaceOf(255, 255, 0)), 1);
    EXPECT_EQ(NearestPreset(FaceOf(0, 0, 0)), 5);
    EXPECT_EQ(NearestPreset(FaceOf(255, 255, 255)), 4);
    EXPECT_EQ(HexOf(FaceOf(0xAB, 0x0C, 0xFF)), "ab0cff");
}

}  // namespace
}  // namespace trevalo
