// The larger built-in pictures: label tabs, colour swatches, splash and icons, drawn from the block
// sprites and the pixel font so that they share the program's look.
#include <algorithm>
#include <array>

#include "assets/catalogue.h"
#include "assets/decode.h"
#include "assets/pixel_font.h"
#include "color/tint.h"
#include "scene/projection.h"

namespace trevalo {

namespace {

constexpr Pixel Grey808080 = Hex(0x808080);

// A copy of a sprite in one of the block colours.
Surface Tinted(const PixelMap& rows, int color)
{
    const Surface base = Decode(rows, SpritePalette());
    Surface out(base.Width(), base.Height(), Black);
    TintSprite(out, base, DefaultColorPresets[color]);
    return out;
}

// A page from column left to right over the surface's height, its upper-right corner folded over.
void DrawPage(Surface& s, int left, int right, int fold)
{
    constexpr Pixel Edge = Hex(0x202020), Fold = Hex(0xC8C8C8);
    s.FillRect(left, 0, right - left + 1, s.Height(), Edge);
    s.FillRect(left + 1, 1, right - left - 1, s.Height() - 2, White);
    for (int i = 0; i < fold; ++i) {
        s.FillRect(right - fold + 1 + i, i, fold - i, 1, Black);  // cut away beyond the fold
        s.Set(right - fold + i, i, Edge);
        s.FillRect(right - fold, i, i, 1, Fold);
    }
    s.FillRect(right - fold, fold, fold + 1, 1, Edge);
}

void Stamp(Surface& target, int x, int y, const Surface& sprite, const PixelMap& maskRows)
{
    const Surface mask = Decode(maskRows, MaskPalette());
    DrawMasked(target, x, y, sprite.Width(), sprite.Height(), mask, sprite);
}

void Frame(Surface& s, int x, int y, int w, int h, Pixel c)
{
    s.FillRect(x, y, w, 1, c);
    s.FillRect(x, y + h - 1, w, 1, c);
    s.FillRect(x, y, 1, h, c);
    s.FillRect(x + w - 1, y, 1, h, c);
}

}  // namespace

Surface LabelTab(const std::string& word)
{
    Surface s(51, 14);
    s.FillRect(0, 0, 38, 1, Black);  // top line, columns 0..37
    s.FillRect(0, 0, 1, 14, Black);  // left side
    s.FillRect(0, 13, 51, 1, Grey808080);
    // The right end is cut at 45 degrees: black from (38, 1) down to the bottom-right corner, grey just inside.
    for (int i = 0; i <= 12; ++i) {
        s.Set(38 + i, 1 + i, Black);
        s.Set(37 + i, 1 + i, Grey808080);
    }
    DrawText(s, 4, 4, word, Black);
    return s;
}

Surface ColorSwatches()
{
    static constexpr std::array<Pixel, 6> fills{Hex(0xEE4040), Hex(0xFBC900), Hex(0x002FC7),
                                                Hex(0x009300), Hex(0xFBFBFB), Hex(0x000000)};
    Surface s(51, 32);
    for (int i = 0; i < 6; ++i) {
        const int x = 18 * (i % 3), y = 17 * (i / 3);
        s.FillRect(x, y, 15, 15, Black);
        s.FillRect(x + 1, y + 1, 13, 13, fills[i]);
    }
    return s;
}

Surface SplashPicture()
{
    Surface s(260, 118, Hex(0xFF1111));
    Frame(s, 0, 0, 260, 118, Black);
    Frame(s, 4, 4, 252, 110, Hex(0xFFAA00));

    // The name in large white letters with a black outline and an orange glow.
    const std::string name = "Trevalo";
    const int scale = 4, x0 = 14, y0 = 12;
    Surface glyphs(260, 118, Black);
    DrawText(glyphs, x0, y0, name, White, scale);
    const auto around = [&](int x, int y, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (glyphs.Get(x + dx, y + dy) == White) return true;
        return false;
    };
    for (int y = 0; y < 118; ++y)
        for (int x = 0; x < 260; ++x) {
            if (glyphs.Get(x, y) == White) s.Set(x, y, White);
            else if (around(x, y, 1)) s.Set(x, y, Black);
            else if (around(x, y, 3)) s.Set(x, y, Hex(0xFF8A1A));
        }

    // Five studded bricks along the lower left: yellow-orange, blue, green, white, black.
    static constexpr int brickColors[] = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) Stamp(s, 10 + i * 24, 84, Tinted(maps::kBlock2, brickColors[i]), maps::kBlock2mask);

    // A little house in a walled yard, built of the same bricks and drawn back to front.
    struct Piece {
        int X, Y, Z;
        const PixelMap* Sprite;
        const PixelMap* Mask;
        int Color;
    };
    std::vector<Piece> model;
    const auto cube = [&](int x, int y, int z, int color) {
        model.push_back({x, y, z, &maps::kBlock, &maps::kBlockmask, color});
    };
    for (int x = 0; x <= 5; ++x)
        for (int y = 0; y <= 5; ++y) {
            const bool corner = (x == 0 || x == 5) && (y == 0 || y == 5);
            const bool wall = x == 0 || x == 5 || y == 0 || y == 5;
            if (corner) cube(x, y, 1, 0), cube(x, y, 2, 0);
            else if (wall) cube(x, y, 1, 3);
        }
    for (int x = 2; x <= 3; ++x)
        for (int y = 2; y <= 3; ++y) cube(x, y, 1, 2), cube(x, y, 2, 2);
    cube(2, 3, 1, 1);  // door posts
    cube(3, 3, 1, 1);
    // A gable roof: the x column falls to the left, the x + 1 column to the right.
    model.push_back({2, 2, 3, &maps::kBlock22, &maps::kBlock22mask, 0});
    model.push_back({2, 3, 3, &maps::kBlock22, &maps::kBlock22mask, 0});
    model.push_back({3, 2, 3, &maps::kBlock21, &maps::kBlock21mask, 0});
    model.push_back({3, 3, 3, &maps::kBlock21, &maps::kBlock21mask, 0});
    cube(2, 2, 4, 0);  // chimney
    std::stable_sort(model.begin(), model.end(), [](const Piece& a, const Piece& b) {
        return a.X != b.X ? a.X < b.X : a.Y != b.Y ? a.Y < b.Y : a.Z < b.Z;
    });
    for (const Piece& p : model) {
        const ScreenPoint at = CellToScreen(p.X, p.Y, p.Z);
        Stamp(s, 188 + at.X, 62 + at.Y, Tinted(*p.Sprite, p.Color), *p.Mask);
    }
    return s;
}

Surface ApplicationIcon()
{
    Surface s(32, 32, Black);
    Stamp(s, 4, 2, Tinted(maps::kBlock, 1), maps::kBlockmask);    // yellow, behind at the upper left
    Stamp(s, 17, 4, Tinted(maps::kBlock, 2), maps::kBlockmask);   // blue, behind at the right
    Stamp(s, 10, 13, Tinted(maps::kBlock, 0), maps::kBlockmask);  // red, in front
    return s;
}

Surface DocumentIcon()
{
    Surface s(32, 32, Black);
    constexpr int left = 5, right = 26;
    DrawPage(s, left, right, 6);
    s.FillRect(left + 1, 6, right - left - 1, 9, Hex(0xD01818));  // the banner
    DrawText(s, 16 - TextWidth("TR1") / 2, 7, "TR1", White);
    Stamp(s, 10, 15, Tinted(maps::kBlock, 0), maps::kBlockmask);
    return s;
}

Surface SmallApplicationIcon()
{
    Surface s(16, 16, Black);
    Stamp(s, 2, 0, Tinted(maps::kBlock, 0), maps::kBlockmask);  // the red cube alone
    return s;
}

Surface SmallDocumentIcon()
{
    Surface s(16, 16, Black);
    constexpr int left = 2, right = 13;
    DrawPage(s, left, right, 3);
    s.FillRect(left + 1, 4, right - left - 1, 3, Hex(0xD01818));  // the banner
    // A small cube below it: lit top, front and shaded side in the cube's own reds.
    s.FillRect(5, 9, 6, 2, Hex(0xF08080));
    s.FillRect(5, 11, 4, 3, Hex(0xEE4040));
    s.FillRect(9, 11, 2, 3, Hex(0x780F0F));
    return s;
}

}  // namespace trevalo
