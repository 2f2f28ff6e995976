// A scene's own colours in its file: written after the cells for a reader that knows them, and read by
// a reader that knows only the cell lines as the nearest presets.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "files/scene_file.h"
#include "scene/edit.h"

namespace trevalo {
namespace {

using Place = std::tuple<int, int, int>;

// A reader of the cell lines alone: every line that starts with "#" is a comment, every other one nine
// fields apart by commas. The colour number of each cell, or nothing when a line is not one.
std::optional<std::map<Place, int>> ReadCellLinesOnly(const std::string& text)
{
    std::map<Place, int> colors;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) return std::nullopt;  // every line ends in CR LF
        const std::string line = text.substr(from, end - from);
        from = end + 2;
        if (!line.empty() && line[0] == '#') continue;
        std::vector<int> fields;
        std::size_t at = 0;
        for (std::size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
            fields.push_back(std::stoi(line.substr(at, comma - at)));
        fields.push_back(std::stoi(line.substr(at)));
        if (fields.size() != 9) return std::nullopt;
        colors[{fields[0], fields[1], fields[2]}] = fields[8];
    }
    return colors;
}

// A scene of n colours, each used by a few blocks, the cell (0, 0, 1) in the last one.
std::unique_ptr<CellGrid> SceneOfColors(int n, unsigned seed)
{
    auto cells = CellGrid::Create();
    std::mt19937 random(seed);
    std::vector<FaceColor> faces;
    for (int i = 0; i < n; ++i) faces.push_back(random() & 0xFFFFFF);
    cells->SetColors(Palette(faces));
    for (int i = 0; i < 600; ++i) {
        const int x = static_cast<int>(random() % 79) - 39, y = static_cast<int>(random() % 79) - 39;
        const int z = 1 + static_cast<int>(random() % 12);
        PlaceFootprint(*cells, x, y, z, BlockKind::Cube, static_cast<int>(random() % n));
    }
    cells->Mutable(0, 0, 1) = {0, 0, 1, true, BlockKind::Cube, n - 1};
    return cells;
}

TEST(SceneColors, TwoHundredFiftySixColoursComeBackExactly)
{
    const auto cells = SceneOfColors(MaxPaletteColors, 7);
    const std::string text = WriteSceneText(*cells);
    auto back = CellGrid::Create();
    back->SetColors(Palette(std::vector<FaceColor>{0x123456}));  // whatever it held goes
    const SceneReadResult result = ReadSceneText(text, *back);
    ASSERT_TRUE(result.Valid);
    EXPECT_EQ(result.ColorsFault, ColorFault::None);
    EXPECT_TRUE(back->Colors() == cells->Colors());
    EXPECT_TRUE(SameBlocks(*back, *cells));
    EXPECT_EQ(WriteSceneText(*back), text);
}

TEST(SceneColors, AReaderOfTheCellLinesAloneSeesTheNearestPresets)
{
    const auto cells = SceneOfColors(40, 11);
    const std::string text = WriteSceneText(*cells);
    // The size line counts the version line and the cell lines only, as before.
    const auto old = ReadCellLinesOnly(text);
    ASSERT_TRUE(old);
    EXPECT_NE(text.find("# Size=" + std::to_string(old->size() + 1) + "\r\n"), std::string::npos);
    for (const auto& [place, written] : *old) {
        const auto [x, y, z] = place;
        const TBlockCell& c = cells->At(x, y, z);
        EXPECT_EQ(written, NearestPreset(cells->Colors()[c.ColorIndex]));
    }
    // The colour lines come after every cell line.
    const std::size_t firstColorLine = text.find("\r\n# Palette=");
    ASSERT_NE(firstColorLine, std::string::npos);
    EXPECT_EQ(text.find("\r\n0", firstColorLine + 2), std::string::npos);
    EXPECT_EQ(text.find("\r\n-", firstColorLine + 2), std::string::npos);
}

TEST(SceneColors, ThePresetsAloneAreWrittenAsBeforeAndOtherColoursAlways)
{
    auto cells = CellGrid::Create();
    PlaceFootprint(*cells, 0, 0, 1, BlockKind::Cube, 2);
    const std::string presets = "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n";
    EXPECT_EQ(WriteSceneText(*cells), presets);
    // Colours no block uses yet are kept; a colour that is a preset needs no cell's line.
    Palette more;
    const FaceColor teal = 0x808000;
    more.Insert(6, std::span(&teal, 1));
    cells->SetColors(more);
    EXPECT_EQ(WriteSceneText(*cells), presets +
                                          "# Palette=7\r\n# Color=ee4040\r\n# Color=f8ad17\r\n# Color=4069ee\r\n"
                                          "# Color=34a834\r\n# Color=eeeeee\r\n# Color=262626\r\n# Color=008080\r\n");
    // The presets in another order: the blue block is written as the preset blue, with its own number.
    Palette turned;
    turned.Move(2, 0);
    cells->SetColors(turned);
    cells->Mutable(0, 0, 1).ColorIndex = 0;
    const std::string text = WriteSceneText(*cells);
    EXPECT_NE(text.find("\r\n0,0,1,0,0,1,1,1,2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n# CellColor=0,0,1,0\r\n"), std::string::npos);
}

TEST(SceneColors, BadColourLinesLeaveThePresetsTheCellLinesName)
{
    const std::string cellsText = "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n";
    struct Case {
        const char* lines;
        ColorFault fault;
        int line;
    };
    const Case cases[] = {
        {"# Palette=0\r\n", ColorFault::Size, 4},
        {"# Palette=257\r\n", ColorFault::Size, 4},
        {"# Palette=x\r\n", ColorFault::Size, 4},
        {"# Palette=1\r\n# Color=12345g\r\n", ColorFault::Code, 5},
        {"# Palette=1\r\n# Color=#123456\r\n", ColorFault::Code, 5},
        {"# Color=123456\r\n# Palette=1\r\n", ColorFault::Before, 4},
        {"# Palette=1\r\n# Color=123456\r\n# Color=123456\r\n", ColorFault::TooMany, 6},
        {"# Palette=2\r\n# Color=123456\r\n", ColorFault::TooFew, 4},
        {"# Palette=1\r\n# Color=123456\r\n# CellColor=0,0,2,0\r\n", ColorFault::Cell, 6},  // no block there
        {"# Palette=1\r\n# Color=123456\r\n# CellColor=0,0,1,1\r\n", ColorFault::Cell, 6},  // no such colour
        {"# Palette=1\r\n# Color=123456\r\n# CellColor=0,0,1\r\n", ColorFault::Cell, 6},
        {"# CellColor=0,0,1,0\r\n", ColorFault::Cell, 4},
        {"# Palette=1\r\n# Palette=1\r\n# Color=123456\r\n", ColorFault::Twice, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        auto cells = CellGrid::Create();
        const SceneReadResult result = ReadSceneText(cellsText + c.lines, *cells);
        EXPECT_TRUE(result.Valid);
        EXPECT_EQ(result.ColorsFault, c.fault);
        EXPECT_EQ(result.ColorsBadLine, c.line);
        EXPECT_TRUE(cells->Colors().IsPresets());
        EXPECT_EQ(cells->At(0, 0, 1).ColorIndex, 2);
    }
    // Other comments are left alone, and a colour number past the colours of a file without colour
    // lines loads as it always did.
    auto cells = CellGrid::Create();
    const SceneReadResult other =
        ReadSceneText("# Trevalo version 1.0.1\r\n# Palette of mine\r\n# Colors=3\r\n0,0,1,0,0,1,1,1,9\r\n", *cells);
    EXPECT_TRUE(other.Valid);
    EXPECT_EQ(other.ColorsFault, ColorFault::None);
    EXPECT_EQ(cells->At(0, 0, 1).ColorIndex, 9);
}

}  // namespace
}  // namespace trevalo
