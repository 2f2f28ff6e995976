/*
 * Pins down the exact text a scene is written as and what the reader accepts, down to single
 * characters and line numbers. A CellGrid is filled by hand or from text, goes through
 * WriteSceneText or ReadSceneText, and the resulting text, SceneReadResult or cells are compared.
 * ConvertInteger is tested first because its rules explain why many cell lines are refused. The
 * later tests join writer and reader in a round trip, then check BMP encoding, writing from a list
 * of cell indices, and choosing a picture format by file name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <random>

#include "files/bitmap.h"
#include "files/picture_format.h"
#include "files/scene_file.h"
#include "scene/edit.h"

namespace trevalo {
namespace {

// Leading spaces are allowed, but tabs and trailing spaces are not. A dollar sign starts
// hexadecimal, which takes no sign or space after or before it as "+$5" and "$ 5" show. Hex digits
// fill the 32 bits directly, so "$FFFFFFFF" is -1 and "$80000000" gives INT32_MIN, although the
// decimal "-2147483648" is refused.
TEST(ConvertInteger, Rules)
{
    struct Case {
        const char* field;
        bool ok;
        std::int32_t value;
    };
    // clang-format off
    const Case cases[] = {
        {"5", true, 5},           {" 5", true, 5},           {"   -12", true, -12},     {"+5", true, 5},
        {"$5", true, 5},          {"$ff", true, 255},        {"$FFFFFFFF", true, -1},  {"$80000000", true, INT32_MIN},
        {"2147483647", true, INT32_MAX}, {"-2147483647", true, -INT32_MAX}, {"007", true, 7},
        {"", false, 0},           {"5 ", false, 0},          {"\t5", false, 0},        {"-2147483648", false, 0},
        {"2147483648", false, 0}, {"99999999999999999999", false, 0}, {"$", false, 0}, {"$123456789", false, 0},
        {"$g", false, 0},         {"+", false, 0},           {"-", false, 0},          {"+-5", false, 0},
        {"1,2", false, 0},        {"0x10", false, 0},        {"1e3", false, 0},        {" ", false, 0},
        {"$ 5", false, 0},        {"+$5", false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::int32_t v = 12345;
        EXPECT_EQ(ConvertInteger(c.field, v), c.ok) << '"' << c.field << '"';
        // What a refused field leaves in v is not tested, so callers should go by the returned
        // bool.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.field;
        }
    }
}

// The Size line is one more than the number of cells written: 1 for an empty grid, 2 for one cube.
TEST(WriteSceneText, EmptyAndOneCube)
{
    auto cells = CellGrid::Create();
    EXPECT_EQ(WriteSceneText(*cells), "# Trevalo version 1.0.1\r\n# Size=1\r\n");
    PlaceFootprint(*cells, 0, 0, 1, 1, 2);
    EXPECT_EQ(WriteSceneText(*cells), "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n");
}

// Lines are ordered by x, then y, then z, whatever order the cells were set in. The first three
// numbers come from the cell's place in the grid and the next three from its group fields, which
// need not agree: the cell at 0,-5,1 carries group 7,-8,9. Size is 4 because only the three cells
// in range count.
TEST(WriteSceneText, XMajorOrderAndOnlyTheWorkingRange)
{
    auto cells = CellGrid::Create();
    cells->Mutable(0, -5, 2) = {0, -5, 2, true, 1, 0};
    cells->Mutable(-1, 5, 1) = {-1, 5, 1, false, 22, 3};
    cells->Mutable(0, -5, 1) = {7, -8, 9, false, -4, 17};
    cells->Mutable(40, 0, 1) = {40, 0, 1, true, 1, 0};  // outside: never written
    cells->Mutable(0, 0, 13) = {0, 0, 13, true, 1, 0};
    EXPECT_EQ(WriteSceneText(*cells), "# Trevalo version 1.0.1\r\n# Size=4\r\n"
                                      "-1,5,1,-1,5,1,0,22,3\r\n"
                                      "0,-5,1,7,-8,9,0,-4,17\r\n"
                                      "0,-5,2,0,-5,2,1,1,0\r\n");
}

// badLine counts from 1, comment lines included, and is 0 for a valid text. cellLines counts the
// cell lines read before the end or the failure.
struct ReadCase {
    const char* name;
    std::string text;
    bool valid;
    int badLine;
    int cellLines;
};

TEST(ReadSceneText, LayoutsLineEndsAndErrors)
{
    const std::string v101 = "# Trevalo version 1.0.1\r\n# Size=2\r\n";
    const std::string cube = "0,0,1,0,0,1,1,1,2";
    const ReadCase cases[] = {
        {"written file", v101 + cube + "\r\n", true, 0, 1},
        {"LF line ends", "# Trevalo version 1.0.1\n# Size=2\n" + cube + "\n", true, 0, 1},
        {"CR line ends", "# Trevalo version 1.0.1\r# Size=2\r" + cube + "\r", true, 0, 1},
        {"no final line end", v101 + cube, true, 0, 1},
        {"no comment lines", cube + "\r\n" + "1,0,1,1,0,1,1,1,2", true, 0, 2},
        {"wrong size is ignored", "# Size=999\r\n" + cube, true, 0, 1},
        {"empty text", "", true, 0, 0},
        {"blank line", v101 + "\r\n" + cube, false, 3, 0},
        {"blank last line", v101 + cube + "\r\n\r\n", false, 4, 1},
        {"LF then CR gives a blank line", cube + "\n\r" + cube, false, 2, 1},
        {"byte-order mark", "\xEF\xBB\xBF" + v101 + cube, false, 1, 0},
        {"old format", "# Trevalo version 1.0.0\r\n0,0,3,0,0,1,1,2", true, 0, 1},
        {"nine fields in the old format", "# Trevalo version 1.0.0\r\n" + cube, false, 2, 0},
        {"eight fields in the new format", v101 + "0,0,3,0,0,1,1,2", false, 3, 0},
        {"old version line with a space", "# Trevalo version 1.0.0 \r\n0,0,3,0,0,1,1,2", false, 2, 0},
        {"extra field", v101 + cube + ",4", false, 3, 0},
        {"trailing space", v101 + cube + " ", false, 3, 0},
        {"tab before a number", v101 + "0,\t0,1,0,0,1,1,1,2", false, 3, 0},
        {"hex and signs", v101 + "$0,+0, 1,$0,-0,1,1,$1,2", true, 0, 1},
        {"x outside the working range", v101 + "40,0,1,40,0,1,1,1,2", false, 3, 0},
        {"z below the working range", v101 + "0,0,-2,0,0,-2,1,1,2", false, 3, 0},
        {"z above the working range", v101 + "0,0,13,0,0,13,1,1,2", false, 3, 0},
        {"huge coordinate", v101 + "2147483647,0,1,0,0,1,1,1,2", false, 3, 0},
        {"text stops at NUL", v101 + cube + "\r\n" + std::string(1, '\0') + "garbage", true, 0, 1},
        {"fifth cell line bad", cube + "\n" + cube + "\n" + cube + "\n" + cube + "\nx\n" + cube, false, 5, 4},
    };
    for (const ReadCase& c : cases) {
        auto cells = CellGrid::Create();
        int stored = 0;
        // The callback looks the cell up in the grid, so this also shows that a line's values are
        // stored before its callback runs. Four good lines for the same cell must count as four
        // calls.
        const SceneReadResult r = ReadSceneText(c.text, *cells, [&](int x, int y, int z) {
            stored += cells->At(x, y, z).ColorIndex == 2;  // the cube of every case is in colour 2
        });
        EXPECT_EQ(r.Valid, c.valid) << c.name;
        EXPECT_EQ(r.BadLine, c.badLine) << c.name;
        EXPECT_EQ(r.CellLines, c.cellLines) << c.name;
        EXPECT_EQ(stored, c.cellLines) << c.name;
    }
}

TEST(ReadSceneText, StoredValues)
{
    auto cells = CellGrid::Create();
    ASSERT_TRUE(ReadSceneText("# Trevalo version 1.0.0\n5,-6,3,4,-6,1,21,4\n", *cells).Valid);
    EXPECT_EQ(cells->At(5, -6, 3), (TBlockCell{4, -6, 3, true, 21, 4}));  // GroupZ is the line's z

    struct Anchor {
        const char* field;
        bool anchor;
    };
    // Unlike the number fields, the anchor field cannot make a line fail: exactly "1" means true
    // and any other text here, even an empty one, means false.
    for (const Anchor a : {Anchor{"1", true}, Anchor{"0", false}, Anchor{"2", false}, Anchor{"x", false},
                           Anchor{"01", false}, Anchor{" 1", false}, Anchor{"", false}}) {
        const std::string line = std::string("1,1,1,1,1,1,") + a.field + ",1,0";
        ASSERT_TRUE(ReadSceneText(line, *cells).Valid) << a.field;
        EXPECT_EQ(cells->At(1, 1, 1).IsAnchor, a.anchor) << '"' << a.field << '"';
    }

    // The later of two lines for the same cell wins in all six fields.
    ASSERT_TRUE(ReadSceneText("2,2,2,9,9,9,1,1,1\n2,2,2,3,4,5,0,22,5\n", *cells).Valid);
    EXPECT_EQ(cells->At(2, 2, 2), (TBlockCell{3, 4, 5, false, 22, 5}));

    // Kinds and colours that placing never writes are kept as they are.
    ASSERT_TRUE(ReadSceneText("3,3,3,3,3,3,1,-7,99\n", *cells).Valid);
    EXPECT_EQ(cells->At(3, 3, 3).Kind, -7);
    EXPECT_EQ(cells->At(3, 3, 3).ColorIndex, 99);
}

TEST(ReadSceneText, HugeInputsEndWithoutFuss)
{
    auto cells = CellGrid::Create();
    std::string text;
    // Comment lines count towards BadLine, so the digit line after a million of them is number
    // 1000001.
    for (int i = 0; i < 1000000; ++i) text += "#\n";
    text += std::string(16 << 20, '7') + "\n";  // one line of sixteen million digits
    const SceneReadResult r = ReadSceneText(text, *cells);
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.BadLine, 1000001);

    std::string many;
    // CellLines counts lines, not distinct cells.
    for (int i = 0; i < 300000; ++i) many += "0,0,1,0,0,1,1,1,2\r\n";  // the same cell, over and over
    EXPECT_EQ(ReadSceneText(many, *cells).CellLines, 300000);
}

// Fields are stored one by one as they are read, with no rollback. Here the group becomes 7,8,9
// and the anchor is set, then "bad" stops the line at the kind, so kind and colour keep their old
// 1. After a failed read the grid may therefore be partly changed.
TEST(ReadSceneText, AFailingLineKeepsWhatItStoredBeforeTheFailure)
{
    auto cells = CellGrid::Create();
    cells->Mutable(4, 4, 4) = {1, 1, 1, true, 1, 1};
    const SceneReadResult r = ReadSceneText("4,4,4,7,8,9,1,bad,3\n", *cells);
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(cells->At(4, 4, 4), (TBlockCell{7, 8, 9, true, 1, 1}));
}

TEST(SceneFile, SaveThenLoadRestoresRandomScenes)
{
    // The fixed seed makes a failing round come back on the next run of the same build.
    std::mt19937 random(3);
    for (int round = 0; round < 10; ++round) {
        auto cells = CellGrid::Create();
        std::uniform_int_distribution<int> x(-39, 38), y(-38, 39), z(-1, 12), any(-100000, 100000);
        for (int i = 0; i < 200; ++i) {
            TBlockCell& c = cells->Mutable(x(random), y(random), z(random));
            // Or-ing with 1 makes the kind odd, so it is never 0, which would mark the cell as
            // empty and drop it from the text: 6 becomes 7.
            c = {any(random), any(random), any(random), any(random) % 2 == 0, any(random) | 1, any(random)};
        }
        const std::string text = WriteSceneText(*cells);
        auto loaded = CellGrid::Create();
        ASSERT_TRUE(ReadSceneText(text, *loaded).Valid);
        EXPECT_EQ(WriteSceneText(*loaded), text);
        // Equal texts alone would not reveal a field that writer and reader both mishandle, so the
        // cells are compared directly as well.
        for (int cx = WorkMinXY; cx <= WorkMaxXY; ++cx)
            for (int cy = WorkMinXY; cy <= WorkMaxXY; ++cy)
                for (int cz = WorkMinZ; cz <= WorkMaxZ; ++cz)
                    if (cells->At(cx, cy, cz).Kind != 0) {
                        ASSERT_EQ(loaded->At(cx, cy, cz), cells->At(cx, cy, cz));
                    }
    }
}

TEST(EncodeBmp, HeaderAndBottomUpRows)
{
    Surface s(3, 2, Black);
    s.Set(0, 0, Rgb(1, 2, 3));
    s.Set(2, 1, Rgb(250, 251, 252));
    const auto bmp = EncodeBmp(s);
    // BMP numbers are little-endian: the lowest byte comes first.
    const auto u32 = [&](int at) { return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24; };
    ASSERT_EQ(bmp.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // File size: 54 header bytes plus 24 of pixels. The checks below read the pixel data offset,
    // width, height, bits per pixel and compression, where 0 means none. A positive height means
    // rows run bottom-up.
    EXPECT_EQ(u32(2), 78);
    EXPECT_EQ(u32(10), 54);
    EXPECT_EQ(u32(18), 3);
    EXPECT_EQ(u32(22), 2);
    EXPECT_EQ(bmp[28], 24);
    EXPECT_EQ(u32(30), 0);
    // The bottom row comes first, each pixel as blue, green, red.
    EXPECT_EQ(bmp[54 + 6], 252);
    EXPECT_EQ(bmp[54 + 7], 251);
    EXPECT_EQ(bmp[54 + 8], 250);
    // The second stored row starts 12 bytes on, after the padding, and holds the top row's first
    // pixel.
    EXPECT_EQ(bmp[54 + 12], 3);
    EXPECT_EQ(bmp[54 + 13], 2);
    EXPECT_EQ(bmp[54 + 14], 1);
}

}  // namespace
}  // namespace trevalo

namespace trevalo {
namespace {

// Writing only the cells named gives the whole writer's text when they hold every occupied cell.
TEST(WriteSceneText, OverNamedCellsEqualsTheWholeWriter)
{
    const auto cells = CellGrid::Create();
    std::vector<std::uint32_t> named;
    for (int i = 0; i < 200; ++i) {
        // x and y repeat every 79 steps and z every 14, so the 200 positions are all different and
        // stay within -39 to 39 and -1 to 12. For i = 1 the cell is -2,14,0.
        const int x = (i * 37) % 79 - 39, y = (i * 53) % 79 - 39, z = i % 14 - 1;
        cells->Mutable(x, y, z) = {x, y, z, i % 2 == 0, 1 + i % 30, i % 6};
        named.push_back(CellGrid::IndexOf(x, y, z));
    }
    named.push_back(CellGrid::IndexOf(0, 0, 5));     // an empty cell among them writes nothing
    named.push_back(CellGrid::IndexOf(40, 40, 20));  // nor does one outside the working range
    // The list is handed over in ascending index order without repeats, so this test does not
    // cover other lists.
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    EXPECT_EQ(WriteSceneText(*cells, named), WriteSceneText(*cells));
}

}  // namespace
}  // namespace trevalo

namespace trevalo {
namespace {

// Only the ending of the last path part counts: "dir.png/view" has none, "view.png.txt" has an
// unknown one, and ".bmp" alone is enough.
TEST(PictureFormat, ANameSaysItsFormatInAnyCase)
{
    const std::pair<const char*, const char*> names[] = {
        {"view.bmp", "bmp"},   {"view.PNG", "png"},       {"a.b.Png", "png"},
        {"/tmp/x.png", "png"}, {".bmp", "bmp"},           {"view.jpg", nullptr},
        {"view", nullptr},     {"dir.png/view", nullptr}, {"view.png.txt", nullptr},
    };
    for (const auto& [name, suffix] : names) {
        // An unknown ending gives a null pointer, which must be checked before Suffix is read.
        const PictureFormat* f = PictureFormatOfName(name);
        EXPECT_EQ(f ? std::string(f->Suffix) : std::string("none"), suffix ? suffix : "none") << name;
    }
    // The default comes first, and each format's filter names its suffix.
    ASSERT_EQ(PictureFormats().size(), 2u);
    EXPECT_STREQ(PictureFormats()[0].Suffix, "bmp");
    EXPECT_STREQ(PictureFormats()[0].FilterLabel, "Save Bitmap(*.bmp)");
    EXPECT_STREQ(PictureFormats()[1].FilterLabel, "PNG image (*.png)");
}

}  // namespace
}  // namespace trevalo
