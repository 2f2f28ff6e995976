// Palette files as other programs write them, by hand, good and bad.
#include <gtest/gtest.h>

#include "files/palette_file.h"
#include "files/png.h"

namespace trevalo {
namespace {

// What the reading and round-trip tests expect, in this order. The last colour, 17 34 51, is
// 112233 in hex, so one list serves the decimal and the hex formats.
const std::vector<FaceColor> Three = {FaceOf(255, 0, 0), FaceOf(0, 128, 255), FaceOf(17, 34, 51)};

TEST(PaletteFile, EachFormatAsWrittenByHand)
{
    struct Case {
        const char* name;
        std::string text;
    };
    // The first three letters of each name become the extension in the loop below, so "gpl with
    // alpha" is read as "x.gpl"; a new case must begin its name that way. An alpha of 0 or 128
    // neither drops a colour nor changes it.
    const Case cases[] = {
        {"gpl", "GIMP Palette\nName: Three\nColumns: 3\n#\n255   0   0\tRed\n  0 128 255 Sky\n 17  34  51\n"},
        {"gpl with alpha", "GIMP Palette\r\nChannels: RGBA\r\n# made by hand\r\n255 0 0 255 Red\r\n0 128 255 0\r\n"
                           "17 34 51 128 Dusk\r\n"},
        {"hex", "ff0000\n0080FF\n\n#112233\n"},
        {"pal", "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 255\r\n17 34 51\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteFileResult r =
            ReadPaletteFile(c.text, PaletteFormatOf(std::string("x.") + std::string(c.name, 3)));
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.Faces, Three);
    }
}

TEST(PaletteFile, BadFilesNameTheLineAndGiveNothing)
{
    struct Case {
        const char* file;
        std::string text;
        PaletteFileFault fault;
        // Counted from 1, with 0 where no single line is to blame; for TooMany it is the number of
        // colours the file declares.
        int line;
    };
    const Case cases[] = {
        {"a.gpl", "GIMP palette\n255 0 0\n", PaletteFileFault::NotTheFormat, 1},
        {"a.gpl", "GIMP Palette\n255 0 0\n256 0 0\n", PaletteFileFault::BadLine, 3},
        {"a.gpl", "GIMP Palette\n255 0\n", PaletteFileFault::BadLine, 2},
        {"a.gpl", "GIMP Palette\n255,0,0\n", PaletteFileFault::BadLine, 2},
        {"a.gpl", "GIMP Palette\nName: none\n", PaletteFileFault::NoColors, 0},
        {"a.hex", "ff0000\nff00\n", PaletteFileFault::BadLine, 2},
        {"a.hex", "ff0000 00ff00\n", PaletteFileFault::BadLine, 1},
        {"a.hex", "", PaletteFileFault::NoColors, 0},
        {"a.pal", "JASC-PAL\n0100\n2\n1 2 3\n", PaletteFileFault::BadLine, 5},
        {"a.pal", "JASC-PAL\n0200\n1\n1 2 3\n", PaletteFileFault::BadLine, 2},
        {"a.pal", "JASC-PAL\n0100\n1\n1 2 3 4\n", PaletteFileFault::BadLine, 4},
        {"a.pal", "JASC-PAL\n0100\n300\n", PaletteFileFault::TooMany, 300},
        {"a.pal", "RIFF\n", PaletteFileFault::NotTheFormat, 1},
        {"a.png", "not a picture", PaletteFileFault::NotTheFormat, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PaletteFileResult r = ReadPaletteFile(c.text, PaletteFormatOf(c.file));
        EXPECT_EQ(r.Fault, c.fault);
        EXPECT_EQ(r.Line, c.line);
        // Good lines before the bad one are not handed over either, such as 255 0 0 ahead of 256 0
        // 0.
        EXPECT_TRUE(r.Faces.empty());
    }
    std::string many;
    // Hex files declare no count, so here the limit can only be met by the colours themselves.
    for (int i = 0; i < 257; ++i) many += HexOf(static_cast<FaceColor>(i)) + "\n";
    EXPECT_EQ(ReadPaletteFile(many, PaletteFormat::Hex).Fault, PaletteFileFault::TooMany);
}

TEST(PaletteFile, APngStripGivesItsDistinctColoursInReadingOrder)
{
    Surface strip(4, 2);
    // First sights are at indices 0, 1 and 3, which gives the order of Three; sorting by value
    // would put 0080FF first.
    const Pixel pixels[8] = {Hex(0xFF0000), Hex(0x0080FF), Hex(0xFF0000), Hex(0x112233),
                             Hex(0x0080FF), Hex(0x112233), Hex(0x112233), Hex(0xFF0000)};
    for (int i = 0; i < 8; ++i) strip.Set(i % 4, i / 4, pixels[i]);
    const std::vector<std::uint8_t> png = EncodePng(strip);
    // The size is passed along because PNG data contains zero bytes.
    const PaletteFileResult r =
        ReadPaletteFile(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), PaletteFormat::Png);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.Faces, Three);
}

TEST(PaletteFile, WrittenFilesReadBack)
{
    for (const PaletteFormat f : {PaletteFormat::Gpl, PaletteFormat::Hex, PaletteFormat::Pal}) {
        // Written raw, the break in the name would leave "break" on a line of its own, which is no
        // colour.
        const PaletteFileResult r = ReadPaletteFile(WritePaletteFile(Three, f, "Line\nbreak"), f);
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.Faces, Three);
    }
    EXPECT_EQ(WritePaletteFile(Three, PaletteFormat::Hex), "ff0000\n0080ff\n112233\n");
    EXPECT_EQ(
        WritePaletteFile(Three, PaletteFormat::Gpl, "Mine"),
        "GIMP Palette\nName: Mine\nColumns: 8\n#\n255   0   0\t#ff0000\n  0 128 255\t#0080ff\n 17  34  51\t#112233\n");
}

}  // namespace
}  // namespace trevalo
