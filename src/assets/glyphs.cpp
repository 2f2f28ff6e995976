// Button pictures and the title emblem, as letter maps. "." is white, which the buttons show through.
#include "assets/catalogue.h"
#include "assets/decode.h"

// The letter maps and the palette keep their drawn shape.
// clang-format off
namespace trevalo {

namespace {

const LetterPalette& GlyphPalette()
{
    static const LetterPalette p{
        {'.', White},          {'K', Black},          {'W', Hex(0xF8F8F8)}, {'B', Hex(0x2058D8)},
        {'N', Hex(0x6B3A12)},  {'S', Hex(0xB8B8C0)},  {'n', Hex(0x58585F)}, {'Y', Hex(0xFFD400)},
        {'y', Hex(0xFFF08A)},  {'O', Hex(0xF08A10)},  {'R', Hex(0xE02020)}, {'g', Hex(0xA8A8A8)},
        {'H', Hex(0xF8C898)},  {'h', Hex(0xC88850)},  {'T', Hex(0xD8B070)}, {'G', Hex(0x00FF00)},
        {'w', Hex(0xFFFFFF)},  {'Z', Hex(0x3F3933)},  {'P', Hex(0xF07AB0)}, {'s', Hex(0x7F7F7F)},
        // the red cube
        {'a', Hex(0xEE4040)},  {'b', Hex(0xFF7D7D)},  {'c', Hex(0xFF5454)}, {'d', Hex(0x780F0F)},
        {'e', Hex(0xFF9797)},  {'f', Hex(0xE84F4F)},
    };
    return p;
}

// A diskette, 13 × 16, in the body colour given by the letter B.
PixelMap Diskette(char body)
{
    PixelMap rows{
        ".............", "KKKKKKKKKKKKK", "KBBSSSSSSSBBK", "KBBSSnSSSSBBK", "KBBSSnSSSSBBK", "KBBSSSSSSSBBK",
        "KBBBBBBBBBBBK", "KBBBBBBBBBBBK", "KBWWWWWWWWWBK", "KBWnnnnnnWWBK", "KBWWWWWWWWWBK", "KBWnnnnnnWWBK",
        "KBWWWWWWWWWBK", "KBWWWWWWWWWBK", "KKKKKKKKKKKKK", ".............",
    };
    for (auto& r : rows)
        for (char& c : r)
            if (c == 'B') c = body;
    return rows;
}

PixelMap Beside(const PixelMap& left, const PixelMap& right)
{
    PixelMap rows(left.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = left[i] + right[i];
    return rows;
}

// Load: a blue diskette, a yellow arrow sweeping over and down to the right.
PixelMap LoadGlyph()
{
    const PixelMap arrow{
        "............", "..KKKK......", ".KYYYYKK....", "KYYKKYYYK...", "KYK..KKYYK..", ".K....KYYK..",
        "......KYYK..", "......KYYK..", "......KYYK..", "....KKKYYKKK", ".....KYYYYK.", "......KYYK..",
        ".......KK...", "............", "............", "............",
    };
    return Beside(Diskette('B'), arrow);
}

// Save: a red arrow coming down and turning right into an orange diskette.
PixelMap SaveGlyph()
{
    const PixelMap arrow{
        "............", "............", ".KK.........", "KRRK........", "KRRK...K....", "KRRK...KK...",
        "KRRK...KRK..", "KRRKKKKKRRK.", "KRRRRRRRRRRK", "KRRRRRRRRRRK", ".KKKKKKKRRK.", ".......KRK..",
        ".......KK...", ".......K....", "............", "............",
    };
    return Beside(arrow, Diskette('O'));
}

const PixelMap kNewGlyph{
    "................", ".Y..............", "YyY.....KK......", ".Y.....KyYK.....", "...Y..KyYYYK....",
    "KKKKKKyYYYYKKKKK", "KyyyyyyYYYYYYYYK", ".KYYYYYYYYYYYYKg", "..KYYYYYYYYYYKgg", "...KYYYYYYYYKgg.",
    "...KYYYYKYYYYKg.", "..KYYYYKgKYYYYK.", "..KYYYKKg.KKYYYK", ".KYYKKgg...gKKYK", ".KKKgg.......gKK",
    "..gg...........g",
};

// The background button: the red cube with a paintbrush leaning on its right side.
const PixelMap kBackgroundGlyph{
    "....aaaa............KNK", "..bbaaccdb.........KNNK", "eebbaaccdbff.......KNK.", "aaeebbddffdd......KNNK.",
    "aaaaeeffdddd......KNK..", "aaaaaadddddd.....KNNK..", "aaaaaadddddd.....KNK...", "aaaaaadddddd....KSSK...",
    "aaaaaadddddd...KSSSK...", "aaaaaadddddd...KSSK....", "aaaaaadddddd..KTTTK....", "aaaaaadddddd.KTTTK.....",
    "aaaaaadddddd.KTTTK.....", "aaaaaaddddddKTTTK......", "..aaaadddd..KBBK.......", "....aadd.....KK........",
};

// The menu button: a hand holding a blue pen.
const PixelMap kMenuGlyph{
    "............KKK.", "...........KBBBK", "..........KBBBK.", ".........KBBBK..", "........KBBBK...",
    ".....KKKBBBK....", "....KHHKBBKK....", "...KHHHHKKHHK...", "..KHHHHHHHHHhK..", "..KHHhHHHHHHhK..",
    ".KSKHHHhHHHhK...", "KSSKHHHHHHhK....", "KSK.KKhhhhK.....", "KK....KKKK......", "K...............",
    "................",
};

// The close button on pure green, which is its transparent colour.
const PixelMap kCloseGlyph{
    "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG", "GGGGwwGGGGGwwGGG", "GGGGwwwGGGwwwZGG",
    "GGGGGwwwGwwwZZGG", "GGGGGGwwwwwZZGGG", "GGGGGGGwwwZZGGGG", "GGGGGGwwwwwGGGGG", "GGGGGwwwZwwwGGGG",
    "GGGGwwwZZGwwwGGG", "GGGGwwZZGGGwwZGG", "GGGGGZZGGGGGZZGG", "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGGG",
};

// The picture export: a spiral-bound sketch pad with a blue and a pink rectangle on it.
PixelMap ExportGlyph()
{
    PixelMap rows(16, std::string(23, '.'));
    const auto fill = [&](int x0, int y0, int x1, int y1, char c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) rows[y][x] = c;
    };
    fill(3, 3, 21, 15, 'g');   // shadow
    fill(1, 2, 20, 14, 'K');   // cover edge
    fill(2, 3, 19, 13, 'W');   // paper
    fill(3, 5, 11, 9, 'K');
    fill(4, 6, 10, 8, 'B');
    fill(9, 8, 17, 12, 'K');
    fill(10, 9, 16, 11, 'P');
    for (int x = 3; x <= 18; x += 3) {  // the spiral
        rows[1][x] = 'S';
        rows[2][x] = 'n';
        rows[3][x] = 'S';
    }
    return rows;
}

const PixelMap kEmblem{
    "................", "......KKKK......", "....KKebbcKK....", "..KKeebbccdfKK..", ".KaaeebbccdfddK.",
    ".KaaaaeeffddddKs", ".KaaaaaaddddddKs", ".KaaaaaaddddddKs", ".KaaaaaaddddddKs", ".KaaaaaaddddddKs",
    ".KaaaaaaddddddKs", "..KKaaaaddddKKss", "....KKaaddKKss..", "......KKKKss....", "........ss......",
    "................",
};

}  // namespace
// clang-format on

Glyph ButtonGlyph(int speedButton)
{
    PixelMap rows;
    switch (speedButton) {
    case 1: rows = LoadGlyph(); break;
    case 2: rows = SaveGlyph(); break;
    case 3: rows = kNewGlyph; break;
    case 4: rows = kBackgroundGlyph; break;
    case 5: rows = kMenuGlyph; break;
    case 6: rows = kCloseGlyph; break;
    default: rows = ExportGlyph(); break;
    }
    Glyph g{Decode(rows, GlyphPalette()), White};
    g.Transparent = g.Picture.Get(0, g.Picture.Height() - 1);
    return g;
}

Surface TitleEmblem() { return Decode(kEmblem, GlyphPalette()); }

}  // namespace trevalo
