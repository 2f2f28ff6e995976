#pragma once
// Expected pictures in tests, written as letter maps with the colours the program is meant to show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace trevalo::testing {

using Letters = std::map<char, Pixel>;

// The red cube and the Face Block, as the pictures define them.
inline const Letters RedCube{
    {'a', Hex(0xEE4040)}, {'b', Hex(0xFF7D7D)}, {'c', Hex(0xFF5454)}, {'d', Hex(0x780F0F)}, {'e', Hex(0xFF9797)},
    {'f', Hex(0xE84F4F)}, {'g', Hex(0x911111)}, {'p', Hex(0xF8AD17)}, {'q', Hex(0xFFC550)}, {'r', Hex(0xFFB727)},
    {'s', Hex(0x825600)}, {'t', Hex(0xFFCE6A)}, {'u', Hex(0xF2AE27)}, {'w', Hex(0xF8F8F8)}, {'K', Black},
};

// Checks the rectangle of `actual` at (x0, y0) against the map. A '.' stands for "what `background`
// holds at that pixel" (pass nullptr to skip those pixels).
inline ::testing::AssertionResult MatchesMap(const Surface& actual, int x0, int y0,
                                             const std::vector<std::string>& rows, const Letters& letters,
                                             const Surface* background)
{
    int mismatches = 0;
    std::string first;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int q = 0; q < static_cast<int>(rows[r].size()); ++q) {
            const int x = x0 + q, y = y0 + r;
            if (!actual.Contains(x, y)) continue;
            const char c = rows[r][q];
            Pixel want;
            if (c == '.') {
                if (!background) continue;
                want = background->Get(x, y);
            } else {
                want = letters.at(c);
            }
            if (actual.Get(x, y) != want && mismatches++ == 0)
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ") letter '" + c + "'";
        }
    if (mismatches == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatches << " pixels differ, " << first;
}

}  // namespace trevalo::testing
