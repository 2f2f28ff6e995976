#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "scene/projection.h"
#include "scene/grid.h"

namespace trevalo {
namespace {

TEST(CellToScreen, Examples)
{
    struct Case {
        int x, y, z;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 0}},   {1, 0, 0, {6, 3}},       {0, 1, 0, {-6, 3}},
        {0, 0, 1, {0, -10}}, {-39, 39, 0, {-468, 0}}, {39, 39, 12, {0, 114}},
    };
    for (const Case& c : cases) EXPECT_EQ(CellToScreen(c.x, c.y, c.z), c.expected) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(BoxPosition(0, 0, 0), (ScreenPoint{54, 132}));
    EXPECT_EQ(BoxPosition(0, 0, 1), (ScreenPoint{54, 122}));
}

TEST(CellToScreen, HorizontalStepFollowsTheTileWidthAndTruncates)
{
    EXPECT_EQ(ViewOffsetX(12), 54);
    EXPECT_EQ(ViewOffsetX(13), 58);                              // 58.5 truncated
    EXPECT_EQ(CellToScreen(1, 0, 0, 13), (ScreenPoint{6, 3}));   // 6.5 truncated toward zero
    EXPECT_EQ(CellToScreen(0, 1, 0, 13), (ScreenPoint{-6, 3}));  // -6.5 truncated toward zero
}

TEST(PickCell, Examples)
{
    struct Case {
        const char* name;
        int px, py;
        FloorCell expected;
    };
    const Case cases[] = {
        {"inside (0,0)", 60, 133, {0, 0}},
        {"overlap with x+1 goes to x+1", 65, 135, {1, 0}},
        {"overlap with y+1 goes to y+1", 58, 135, {0, 1}},
        {"gap pixel", 62, 137, {NoCell, NoCell}},
        {"top-left pixel", 0, 0, {-27, -17}},
        {"bottom-right pixel", 239, 159, {19, -10}},
    };
    for (const Case& c : cases) EXPECT_EQ(PickCell(c.px, c.py), c.expected) << c.name;
}

TEST(PickCell, ReachAndGapsOverTheWholeView)
{
    std::set<std::pair<int, int>> picked;
    int gaps = 0;
    for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x) {
            const FloorCell c = PickCell(x, y);
            if (c.X == NoCell) {
                ++gaps;
                continue;
            }
            picked.insert({c.X, c.Y});
        }
    // Both figures are the pick rules' own: the pixel (x0 + 8, y0 + 5) of every cell's rectangle pair
    // lies in no rectangle, which leaves 1,060 gap pixels in the view; and the cells under the view run
    // x -27..19, y -37..10, of which 1,154 have a pickable pixel.
    EXPECT_EQ(gaps, 1060);
    EXPECT_EQ(picked.size(), 1154u);
    int minX = 99, maxX = -99, minY = 99, maxY = -99;
    for (const auto& [x, y] : picked) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, -27);
    EXPECT_EQ(maxX, 19);
    EXPECT_EQ(minY, -37);
    EXPECT_EQ(maxY, 10);
}

TEST(PickCell, GapOfEveryCellIsItsBoxPixelEightFive)
{
    const ScreenPoint box = BoxPosition(3, -2, 0);
    EXPECT_EQ(PickCell(box.X + 8, box.Y + 5).X, NoCell);
    EXPECT_EQ(PickCell(box.X + 3, box.Y), (FloorCell{3, -2}));
    EXPECT_EQ(PickCell(box.X + 13, box.Y + 2), (FloorCell{3, -2}));
}

}  // namespace
}  // namespace trevalo

namespace trevalo {
namespace {

// The table answers as the scan does on every view pixel and a margin around it, gaps included.
TEST(PickTable, AgreesWithTheScanEverywhere)
{
    for (const int tileWidth : {DefaultTileWidth, 16}) {
        const PickTable table(tileWidth);
        int differences = 0;
        for (int y = -PickTable::Margin - 8; y < ViewHeight + PickTable::Margin + 8; ++y)
            for (int x = -PickTable::Margin - 8; x < ViewWidth + PickTable::Margin + 8; ++x)
                differences += !(table.At(x, y) == PickCell(x, y, tileWidth));
        EXPECT_EQ(differences, 0) << "tile width " << tileWidth;
        EXPECT_EQ(table.At(-5000, 9000), PickCell(-5000, 9000, tileWidth));
    }
}

}  // namespace
}  // namespace trevalo
