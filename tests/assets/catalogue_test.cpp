/*
 * Compares the built-in pictures, glyphs, cursors and sounds with figures written out here: sizes,
 * sample pixels, hot spots, clip lengths and loudness. No window or audio device is needed, since
 * everything is built in memory and read back directly. Each test builds what it needs, so none
 * depends on another having run. Checks that guard a later lookup or index are ASSERTs, which end
 * the test at once; the others are EXPECTs, so that one run reports every mismatch. Changing the
 * artwork or the samples means changing the numbers here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/catalogue.h"
#include "render/pictures.h"

namespace trevalo {
namespace {

TEST(Catalogue, EveryPictureHasItsSize)
{
    const auto pictures = BuildPictureCatalogue();
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"block", 12, 16},     {"blockmask", 12, 16},    {"block21", 12, 16},   {"block21mask", 12, 16},
        {"block22", 12, 16},   {"block22mask", 12, 16},  {"block_0", 12, 16},   {"block21_5", 12, 16},
        {"block22_3", 12, 16}, {"block_30", 12, 16},     {"block_31", 12, 16},  {"Image2", 12, 16},
        {"cur", 12, 16},       {"curm", 12, 16},         {"block2", 24, 22},    {"block2mask", 24, 22},
        {"block21p", 24, 22},  {"block21pm", 24, 22},    {"block22p", 24, 22},  {"block22pm", 24, 22},
        {"block30p", 18, 19},  {"block30pmask", 18, 19}, {"blocktemp", 24, 22}, {"Imagelt", 32, 21},
        {"Imagert", 32, 21},   {"Imagelb", 32, 6},       {"Imagerb", 32, 6},    {"Imagel", 6, 15},
        {"Imager", 6, 15},     {"Image4", 51, 14},       {"Image5", 51, 14},    {"Image6", 51, 32},
        {"Image7", 16, 16},    {"Image1", 240, 160},     {"bg", 240, 160},      {"ura", 240, 160},
        {"pre", 49, 113},      {"preura", 49, 161},      {"Image3", 321, 233},
    };
    for (const Case& c : cases) {
        // A missing name has to stop the test here, because at() below would throw and the failure
        // would not say which picture was absent.
        ASSERT_TRUE(pictures.contains(c.name)) << c.name;
        EXPECT_EQ(pictures.at(c.name).Width(), c.w) << c.name;
        EXPECT_EQ(pictures.at(c.name).Height(), c.h) << c.name;
    }
}

TEST(Catalogue, SurfacesWithoutAPictureStartWhite)
{
    const auto pictures = BuildPictureCatalogue();
    // The expected surface is a new one built with the picture's own width and height, so this
    // compares pixels only. A wrong size would pass here and is caught by the size table above.
    for (const char* name : {"Image1", "bg", "ura", "pre", "preura", "Image3"})
        EXPECT_EQ(pictures.at(name), Surface(pictures.at(name).Width(), pictures.at(name).Height())) << name;
}

TEST(Catalogue, SpritesFollowTheMaskConvention)
{
    // Wherever a mask is white its sprite is black, so the XOR step leaves the target alone there.
    const auto p = BuildPictureCatalogue();
    // Several sprites share one mask: block_30, block_31 and Image2 are all checked against
    // blockmask. A change to that mask therefore has to suit four sprites.
    const std::pair<const char*, const char*> pairs[] = {
        {"block", "blockmask"},    {"block21", "block21mask"},   {"block22", "block22mask"}, {"cur", "curm"},
        {"block_30", "blockmask"}, {"block_31", "blockmask"},    {"block2", "block2mask"},   {"block21p", "block21pm"},
        {"block22p", "block22pm"}, {"block30p", "block30pmask"}, {"Image2", "blockmask"},
    };
    for (const auto& [sprite, mask] : pairs) {
        const Surface& s = p.at(sprite);
        const Surface& m = p.at(mask);
        // The sprite's bounds serve for the mask as well, which relies on both having the same
        // size.
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                ASSERT_TRUE(m.Get(x, y) == White || m.Get(x, y) == Black) << mask;
                // The rule runs one way only. Black in a sprite where the mask is black too is
                // allowed, as with the eye's outline in block_30.
                if (m.Get(x, y) == White) {
                    EXPECT_EQ(s.Get(x, y), Black) << sprite << " at " << x << "," << y;
                }
            }
    }
}

TEST(Catalogue, PixelsOfTheRedCube)
{
    const auto p = BuildPictureCatalogue();
    const Surface& block = p.at("block");
    EXPECT_EQ(block.Get(4, 0), Hex(0xEE4040));             // a
    EXPECT_EQ(block.Get(2, 1), Hex(0xFF7D7D));             // b
    EXPECT_EQ(block.Get(6, 1), Hex(0xFF5454));             // c
    EXPECT_EQ(block.Get(8, 1), Hex(0x780F0F));             // d
    EXPECT_EQ(block.Get(0, 2), Hex(0xFF9797));             // e
    EXPECT_EQ(block.Get(10, 2), Hex(0xE84F4F));            // f
    EXPECT_EQ(p.at("block21").Get(4, 0), Hex(0x911111));   // g
    EXPECT_EQ(p.at("Image2").Get(0, 3), Hex(0xC73535));    // h
    EXPECT_EQ(p.at("block_30").Get(2, 7), Hex(0xF8F8F8));  // the white of an eye
    EXPECT_EQ(p.at("block_30").Get(1, 7), Black);          // its outline, drawn black inside the mask
    EXPECT_EQ(p.at("block_0"), block);                     // variants are copies of their base until tinted
    EXPECT_EQ(p.at("Imagelt").Get(20, 10), Hex(0xE51616));
    EXPECT_EQ(p.at("Imagel").Get(5, 14), Hex(0x070101));
}

TEST(Catalogue, ColorSwatchesGeometry)
{
    const Surface s = ColorSwatches();
    const Pixel fills[] = {Hex(0xEE4040), Hex(0xFBC900), Hex(0x002FC7), Hex(0x009300), Hex(0xFBFBFB), Black};
    for (int i = 0; i < 6; ++i) {
        // Swatches lie three to a row, 18 pixels apart across and 17 down. Swatch 4, for example,
        // has its corner at x = 18 * 1 = 18, y = 17 * 1 = 17.
        const int x = 18 * (i % 3), y = 17 * (i / 3);
        EXPECT_EQ(s.Get(x, y), Black) << i;
        // Black at offsets 0 and 14 makes a swatch 15 pixels square including its border. For the
        // last one the fill is black as well, so border and fill look the same there.
        EXPECT_EQ(s.Get(x + 14, y + 14), Black) << i;
        EXPECT_EQ(s.Get(x + 7, y + 7), fills[i]) << i;
        EXPECT_EQ(s.Get(x + 1, y + 1), fills[i]) << i;
    }
    // Columns 15 to 17 separate the first two swatches, and rows 15 and 16 the two rows.
    EXPECT_EQ(s.Get(16, 5), White);  // the gaps between swatches
    EXPECT_EQ(s.Get(5, 15), White);
    EXPECT_EQ(s.Get(5, 16), White);
}

TEST(Catalogue, LabelTabs)
{
    for (const char* word : {"BRICK", "COLOR"}) {
        const Surface t = LabelTab(word);
        EXPECT_EQ(t.Get(0, 0), Black);
        EXPECT_EQ(t.Get(37, 0), Black);
        EXPECT_EQ(t.Get(0, 12), Black);
        EXPECT_EQ(t.Get(38, 1), Black);
        EXPECT_EQ(t.Get(50, 13), Black);
        EXPECT_EQ(t.Get(37, 1), Hex(0x808080));
        EXPECT_EQ(t.Get(20, 13), Hex(0x808080));
        EXPECT_EQ(t.Get(45, 2), White);  // outside the diagonal
        int inked = 0;
        // The scan stays inside the border and short of the slanted right edge, so the black
        // pixels it meets belong to the lettering. These must keep to rows 4 to 10 and start no
        // further left than column 4.
        for (int y = 1; y < 13; ++y)
            for (int x = 2; x < 36; ++x) {
                if (t.Get(x, y) == Black) {
                    ++inked;
                    EXPECT_TRUE(y >= 4 && y <= 10 && x >= 4) << word << " " << x << "," << y;
                }
            }
        // Without a minimum, a tab with no lettering at all would pass the position check.
        EXPECT_GT(inked, 40) << word;
    }
}

TEST(Catalogue, ButtonGlyphsSizesAndTransparentColors)
{
    struct Case {
        int button, w, h;
        Pixel transparent;
    };
    // Button 6 is the exception, with green as its transparent color where the others use white.
    const Case cases[] = {{1, 25, 16, White}, {2, 25, 16, White},         {3, 16, 16, White}, {4, 23, 16, White},
                          {5, 16, 16, White}, {6, 16, 16, Hex(0x00FF00)}, {7, 23, 16, White}};
    for (const Case& c : cases) {
        const Glyph g = ButtonGlyph(c.button);
        EXPECT_EQ(g.Picture.Width(), c.w) << c.button;
        EXPECT_EQ(g.Picture.Height(), c.h) << c.button;
        EXPECT_EQ(g.Transparent, c.transparent) << c.button;
    }
    EXPECT_EQ(SplashPicture().Width(), 260);
    EXPECT_EQ(SplashPicture().Height(), 118);
    EXPECT_EQ(SplashPicture().Get(0, 0), Black);
    EXPECT_EQ(SplashPicture().Get(2, 60), Hex(0xFF1111));
    EXPECT_EQ(ApplicationIcon().Width(), 32);
    EXPECT_EQ(DocumentIcon().Height(), 32);
}

TEST(Catalogue, CursorsAndHotSpots)
{
    const CursorImage pencil = Cursor6();
    const CursorImage dropper = Cursor7();
    ASSERT_EQ(pencil.Rows.size(), 32u);
    ASSERT_EQ(pencil.Rows[0].size(), 32u);
    EXPECT_EQ(pencil.HotX, 0);
    EXPECT_EQ(pencil.HotY, 14);
    EXPECT_EQ(pencil.Rows[14][0], 'K');  // the tip
    EXPECT_EQ(pencil.Rows[1].substr(0, 9), "....KWWWK");
    EXPECT_EQ(dropper.HotX, 0);
    EXPECT_EQ(dropper.HotY, 15);
    // The dropper's hot spot at column 0 falls on a '.', one pixel left of the ink, whereas the
    // pencil's lies on its black tip.
    EXPECT_EQ(dropper.Rows[15].substr(0, 3), ".K.");
    EXPECT_EQ(dropper.Rows[31], std::string(32, '.'));
}

TEST(Sounds, LengthsAndShapes)
{
    const SoundClip click = SoundX1();
    const SoundClip pop = SoundX2();
    // The exact lengths come first because peak() returns 0 for a stretch beyond the end, so a
    // clip cut short could pass as silent.
    ASSERT_EQ(click.Samples.size(), 1683u);
    ASSERT_EQ(pop.Samples.size(), 1909u);
    // Gives the loudest sample between two times in seconds, as a fraction of full scale. Times
    // become indexes at 22050 samples a second, rounded down: 0.005 s ends before sample 110. The
    // end is limited to the clip's length, so 1 means "to the end".
    const auto peak = [](const SoundClip& c, double from, double to) {
        int m = 0;
        for (int i = static_cast<int>(from * 22050); i < static_cast<int>(to * 22050) && i < (int)c.Samples.size(); ++i)
            m = std::max(m, std::abs(static_cast<int>(c.Samples[i])));
        return m / 32767.0;
    };
    EXPECT_NEAR(peak(click, 0, 0.005), 0.76, 0.06);
    EXPECT_LT(peak(click, 0.010, 0.018), 0.076);
    EXPECT_GT(peak(click, 0.018, 0.025), 0.02);  // the bump at about 20 ms
    // The click lasts about 76 ms, so its last 16 ms or so must be exactly zero, not merely quiet.
    EXPECT_EQ(peak(click, 0.060, 1), 0.0);
    EXPECT_LT(peak(pop, 0, 0.005), 0.02);  // starts almost silent
    EXPECT_NEAR(peak(pop, 0.045, 0.080), 0.30, 0.03);
    EXPECT_LT(std::abs(pop.Samples.back()), 400);

    const auto wav = WaveFile(click);
    // A 44-byte header, then two bytes for each sample: 3410 bytes in all.
    ASSERT_EQ(wav.size(), 44u + 2 * 1683);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(wav[22], 1);  // one channel
    // The rate is stored low byte first: 34 + 86 * 256 = 22050.
    EXPECT_EQ(wav[24] | wav[25] << 8, 22050);
    EXPECT_EQ(wav[34], 16);  // bits per sample
}

TEST(Pictures, FoundByTheirRunTimeNames)
{
    Pictures pictures;
    for (const char* name : {"block_3", "block21_0", "block22_5", "block_30", "block_31", "Image1", "ura"})
        EXPECT_NE(pictures.Find(name), nullptr) << name;
    // An unknown number gives null, and the numbers have a gap: 6 is refused although 30 and 31
    // exist.
    EXPECT_EQ(pictures.Find("block_6"), nullptr);
    EXPECT_EQ(pictures.Find("block_32"), nullptr);
    // Comparing addresses shows that Find hands out the member itself, so drawing on either is
    // seen through both.
    EXPECT_EQ(&pictures.ura, pictures.Find("ura"));
}

}  // namespace
}  // namespace trevalo
