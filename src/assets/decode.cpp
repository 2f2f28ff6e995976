/*
 * Turns pictures written as rows of letters into surfaces, looking up each letter in a colour
 * table. A LetterPalette holds one slot for each 7-bit character code, and Decode walks a PixelMap
 * row by row and writes one looked-up colour per letter. The three shared tables are built on
 * their first use and handed out by reference. The caller has to pair each map with its own table,
 * because the same letter can mean different colours in different tables: "." is black for sprites
 * and white for masks.
 */
#include "assets/decode.h"

namespace trevalo {

// Fills the whole table first and then lays the listed colours over it, so the two loops must stay
// in this order. If a letter is listed twice, the later entry wins.
LetterPalette::LetterPalette(std::initializer_list<std::pair<char, Pixel>> entries)
{
    for (Pixel& c : colors_) c = Hex(0xFF00FF);
    // The mask keeps the index within 0..127 whatever the character. A code above 127 shares a
    // slot with a 7-bit one: 0xE1 lands on 0x61, the slot of "a". Upper and lower case have
    // separate slots, so "K" and "k" can hold different colours.
    for (const auto& [letter, color] : entries) colors_[static_cast<unsigned char>(letter) & 0x7F] = color;
}

// Uses the same masking as the constructor. The two must change together, or letters would be read
// from other slots than the ones they were stored in.
Pixel LetterPalette::operator[](char letter) const { return colors_[static_cast<unsigned char>(letter) & 0x7F]; }

// The first row sets the width for the whole picture, so kBlock with 16 rows of 12 letters gives a
// surface 12 wide and 16 high. Letters beyond that width in later rows are dropped.
Surface Decode(const PixelMap& rows, const LetterPalette& palette)
{
    const int height = static_cast<int>(rows.size());
    // An empty map has no first row to measure; the height test avoids reading rows[0] and gives a
    // 0 × 0 surface.
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    Surface s(width, height);
    // Maps are indexed row first, surfaces column first, hence rows[y][x] against Set(x, y). The
    // second bound stops at the end of a row shorter than the first; the pixels left over there
    // keep what the Surface constructor gave them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && x < static_cast<int>(rows[y].size()); ++x) s.Set(x, y, palette[rows[y][x]]);
    return s;
}

// The letter palettes keep their rows, grouped as the pictures use them.
// clang-format off
const LetterPalette& SpritePalette()
{
    // A function-local static is built on the first call, once even with several threads, and the
    // returned reference stays valid until the program ends. It also means the table is ready when
    // another file's static initialiser asks for it.
    static const LetterPalette p{
        {'.', Black},
        // red cube
        {'a', Hex(0xEE4040)}, {'b', Hex(0xFF7D7D)}, {'c', Hex(0xFF5454)}, {'d', Hex(0x780F0F)},
        {'e', Hex(0xFF9797)}, {'f', Hex(0xE84F4F)}, {'g', Hex(0x911111)}, {'h', Hex(0xC73535)},
        // cell highlight
        {'k', Hex(0x5C5C5C)}, {'m', Hex(0x686868)}, {'n', Hex(0x3F3F3F)}, {'o', Hex(0x575757)},
        // Face Block
        {'p', Hex(0xF8AD17)}, {'q', Hex(0xFFC550)}, {'r', Hex(0xFFB727)}, {'s', Hex(0x825600)},
        {'t', Hex(0xFFCE6A)}, {'u', Hex(0xF2AE27)}, {'w', Hex(0xF8F8F8)},
    };
    return p;
}

const LetterPalette& MaskPalette()
{
    // The colours follow from AND then XOR. Under a white mask pixel, 0x123456 AND 0xFFFFFF stays
    // 0x123456, and XOR with the sprite's black changes nothing. Under a black one the AND gives
    // 0, and XOR with 0xEE4040 leaves exactly the sprite's red. Swapping the two colours would
    // punch out the surroundings instead of the shape.
    static const LetterPalette p{{'X', Black}, {'.', White}};
    return p;
}

const LetterPalette& FramePalette()
{
    // There is no "." here, as the frame pieces have no see-through pixels; a "." in a frame map
    // would come out magenta. "K" stands outside the A to O sequence of reds as pure black,
    // distinct from the almost black "G".
    static const LetterPalette p{
        {'K', Hex(0x000000)}, {'A', Hex(0xEC3636)}, {'B', Hex(0xEC3131)}, {'C', Hex(0xEB2222)},
        {'D', Hex(0xE51616)}, {'E', Hex(0xD31414)}, {'F', Hex(0xB31111)}, {'G', Hex(0x070101)},
        {'H', Hex(0xEB2929)}, {'I', Hex(0xA31010)}, {'J', Hex(0x910E0E)}, {'L', Hex(0x7E0C0C)},
        {'M', Hex(0xAA1010)}, {'N', Hex(0x8B0D0D)}, {'O', Hex(0x5C0909)},
    };
    return p;
}
// clang-format on

}  // namespace trevalo
