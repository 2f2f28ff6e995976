/*
 * Measures and draws a single line of lettering from small letter maps. TextWidth and DrawText
 * both fetch their maps through Letter and take a letter's width from its first row, so a measured
 * width matches what is later drawn. Characters without a map are treated as a space by both.
 * Drawing touches only the "X" pixels, so whatever is already on the target shows between and
 * inside the letters.
 */
#include "assets/pixel_font.h"

#include <map>

#include "assets/pixel_maps.h"

namespace trevalo {

namespace {

const std::map<char, PixelMap>& Font()
{
    // Each entry needs seven rows of equal length, since row 0 alone decides how far the next
    // letter is moved. Widths differ between letters: most take five columns, "I", "1" and "l"
    // three, "r" four and the space two. Upper and lower case are separate entries, and only the
    // characters listed here have a shape. The space entry must stay, because Letter relies on it
    // as its fallback.
    static const std::map<char, PixelMap> f{
        {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
        {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
        {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
        {'I', {"XXX", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX"}},
        {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
        {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
        {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
        {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
        {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
        {'1', {".X.", "XX.", ".X.", ".X.", ".X.", ".X.", "XXX"}},
        {'a', {".....", ".....", ".XXX.", "....X", ".XXXX", "X...X", ".XXXX"}},
        {'e', {".....", ".....", ".XXX.", "X...X", "XXXXX", "X....", ".XXX."}},
        {'l', {"XX.", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX"}},
        {'o', {".....", ".....", ".XXX.", "X...X", "X...X", "X...X", ".XXX."}},
        {'r', {"....", "....", "X.XX", "XX..", "X...", "X...", "X..."}},
        {'v', {".....", ".....", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
        {' ', {"..", "..", "..", "..", "..", "..", ".."}},
    };
    return f;
}

// Finds the map of a character, or the space's map if there is none, so "D" leaves a gap two
// columns wide instead of failing. The reference points into the static table and stays valid
// after the call.
const PixelMap& Letter(char c)
{
    const auto& f = Font();
    const auto it = f.find(c);
    // at() is needed because the table is const and operator[] could insert; it would throw if the
    // space entry were removed.
    return it != f.end() ? it->second : f.at(' ');
}

}  // namespace

// Adds each letter's width plus one blank column, then takes off the blank after the last letter.
// "BRICK" gives 5 + 5 + 3 + 5 + 5 plus 5 blanks, less 1, which is 27. For a larger scale, multiply
// the result by that scale, as DrawText enlarges the blanks too.
int TextWidth(const std::string& text)
{
    int w = 0;
    for (char c : text) w += static_cast<int>(Letter(c)[0].size()) + 1;
    // Empty text has no trailing blank to remove; without this case the result would be -1.
    return text.empty() ? 0 : w - 1;
}

// The by-value x serves as the pen position and moves right after each letter, while y stays
// fixed. A line break in the text does not start a new line; it is drawn as a space like any other
// unknown character.
void DrawText(Surface& target, int x, int y, const std::string& text, Pixel color, int scale)
{
    for (char c : text) {
        const PixelMap& rows = Letter(c);
        // Row r and column q of the map become a square at (x + q * scale, y + r * scale). At
        // scale 2 the pixel in column 3 of row 1 fills the 2 × 2 square that starts 6 right of and
        // 2 below the letter's corner.
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int q = 0; q < static_cast<int>(rows[r].size()); ++q)
                if (rows[r][q] == 'X') target.FillRect(x + q * scale, y + r * scale, scale, scale, color);
        // Moves by the letter's width plus the blank column, both scaled: an "I" at scale 2
        // advances (3 + 1) * 2 = 8 pixels. This must keep using the same row and the same gap as
        // TextWidth, or centred or fitted text would go out of place.
        x += (static_cast<int>(rows[0].size()) + 1) * scale;
    }
}

}  // namespace trevalo
