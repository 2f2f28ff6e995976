/*
 * Fills pixel surfaces, copies between them under a raster operation, draws masked sprites,
 * scrolls in place and scales by nearest neighbour. Row pointers check no bounds, so the copies
 * cut their rectangle down before the first row is touched. BitBlt and DrawMasked do this through
 * ClipCopy, which shifts source and target together; DrawMaskedIn and CopyRect intersect Rects in
 * target coordinates. StretchBlt bounds its loops by the target and tests each source pixel
 * instead.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace trevalo {

// Negative sizes become 0. The pixel count uses the clamped members, so width_ and height_ must
// stay declared before pixels_.
Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill)
{}

void Surface::Fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Surface::FillRect(int x, int y, int w, int h, Pixel p)
{
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int r = y0; r < y1; ++r) std::fill(Row(r) + x0, Row(r) + x1, p);
}

namespace {

// A copy rectangle after clipping against both surfaces; empty when nothing is left.
struct Clip {
    int dx, dy, sx, sy, w, h;
    bool Empty() const { return w <= 0 || h <= 0; }
};

Clip ClipCopy(const Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy)
{
    Clip c{x, y, sx, sy, w, h};
    // Whatever is cut from the left or top moves both origins by the same amount, so pixels keep
    // their pairing: x = -3, sx = 0, w = 12 becomes dx = 0, sx = 3, w = 9.
    const int left = std::max({0, -c.dx, -c.sx});
    const int top = std::max({0, -c.dy, -c.sy});
    c.dx += left, c.sx += left, c.w -= left;
    c.dy += top, c.sy += top, c.h -= top;
    c.w = std::min({c.w, dst.Width() - c.dx, src.Width() - c.sx});
    c.h = std::min({c.h, dst.Height() - c.dy, src.Height() - c.sy});
    return c;
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op)
{
    const Clip c = ClipCopy(dst, x, y, w, h, src, sx, sy);
    if (c.Empty()) return;
    for (int r = 0; r < c.h; ++r) {
        Pixel* t = dst.Row(c.dy + r) + c.dx;
        const Pixel* s = src.Row(c.sy + r) + c.sx;
        switch (op) {
        case RasterOp::Copy: std::copy(s, s + c.w, t); break;
        case RasterOp::And:
            for (int i = 0; i < c.w; ++i) t[i] &= s[i];
            break;
        case RasterOp::Xor:
            for (int i = 0; i < c.w; ++i) t[i] ^= s[i];
            break;
        }
    }
}

namespace {

// One row of a masked sprite. The pointers never overlap; saying so lets the compiler use vector
// instructions, and a fixed width of a whole cell box lets it do so without a remainder loop.
template <int Width>
inline void MaskRowFixed(Pixel* __restrict t, const Pixel* __restrict m, const Pixel* __restrict s)
{
    // A white mask pixel with a black sprite pixel keeps the target; a black mask pixel replaces
    // it with the sprite's.
    for (int i = 0; i < Width; ++i) t[i] = (t[i] & m[i]) ^ s[i];
}

inline void MaskRow(Pixel* __restrict t, const Pixel* __restrict m, const Pixel* __restrict s, int w)
{
    for (int i = 0; i < w; ++i) t[i] = (t[i] & m[i]) ^ s[i];
}

}  // namespace

constexpr int TileRowWidth = 12;

void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& mask, const Surface& sprite)
{
    Clip c = ClipCopy(dst, x, y, w, h, mask, 0, 0);
    // ClipCopy knew only the mask; the sprite is read at the same offsets and may be smaller, so
    // it limits the box too.
    c.w = std::min(c.w, sprite.Width() - c.sx);
    c.h = std::min(c.h, sprite.Height() - c.sy);
    if (c.Empty()) return;
    for (int r = 0; r < c.h; ++r) {
        Pixel* t = dst.Row(c.dy + r) + c.dx;
        const Pixel* m = mask.Row(c.sy + r) + c.sx;
        const Pixel* s = sprite.Row(c.sy + r) + c.sx;
        // The cube sprites are one tile wide: a row of fixed width lets the compiler unroll it.
        if (c.w == TileRowWidth) MaskRowFixed<TileRowWidth>(t, m, s);
        else MaskRow(t, m, s, c.w);
    }
}

Rect Rect::United(const Rect& o) const
{
    // Without these returns an empty rectangle's corner would count: {0, 0, 0, 0} with {5, 5, 2,
    // 2} would give {0, 0, 7, 7}.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int x0 = std::min(X, o.X), y0 = std::min(Y, o.Y);
    return {x0, y0, std::max(Right(), o.Right()) - x0, std::max(Bottom(), o.Bottom()) - y0};
}

void DrawMaskedIn(Surface& dst, const Rect& clip, int x, int y, int w, int h, const Surface& mask,
                  const Surface& sprite)
{
    const Rect area =
        Rect{x, y, std::min({w, mask.Width(), sprite.Width()}), std::min({h, mask.Height(), sprite.Height()})}
            .Intersected(clip)
            .Intersected({0, 0, dst.Width(), dst.Height()});
    if (area.Empty()) return;
    // The area never starts left of x or above y, so r - y and area.X - x are valid offsets into
    // mask and sprite.
    for (int r = area.Y; r < area.Bottom(); ++r)
        MaskRow(dst.Row(r) + area.X, mask.Row(r - y) + (area.X - x), sprite.Row(r - y) + (area.X - x), area.W);
}

void CopyRect(Surface& dst, const Surface& src, const Rect& r)
{
    const Rect area = r.Intersected({0, 0, std::min(dst.Width(), src.Width()), std::min(dst.Height(), src.Height())});
    if (area.Empty()) return;
    for (int row = area.Y; row < area.Bottom(); ++row)
        std::copy_n(src.Row(row) + area.X, area.W, dst.Row(row) + area.X);
}

std::array<Rect, 2> Scroll(Surface& surface, int dx, int dy)
{
    const int w = surface.Width(), h = surface.Height();
    // Past this point some pixels stay on the surface, so span is above 0; a surface without
    // pixels also returns here.
    if (std::abs(dx) >= w || std::abs(dy) >= h) return {Rect{0, 0, w, h}, Rect{}};
    // Rows in the order that never reads a row already written, each moved along within itself.
    const int span = w - std::abs(dx), from = std::max(0, -dx), to = std::max(0, dx);
    const auto moveRow = [&](int y) {
        Pixel* target = surface.Row(y + dy);
        const Pixel* source = surface.Row(y);
        // With dy = 0 source and target share a row and may overlap, which memmove allows.
        std::memmove(target + to, source + from, static_cast<std::size_t>(span) * sizeof(Pixel));
    };
    // Moving down starts at the bottom: with h = 10 and dy = 3, row 6 goes to 9 first and row 0 to
    // 3 last.
    if (dy > 0)
        for (int y = h - 1 - dy; y >= 0; --y) moveRow(y);
    else
        for (int y = -dy; y < h; ++y) moveRow(y);
    // The rows nothing moved into, then the columns of the rest.
    const Rect rows = dy > 0 ? Rect{0, 0, w, dy} : Rect{0, h + dy, w, -dy};
    // The columns leave out the uncovered rows, so the two rectangles never overlap: 10 × 10 moved
    // by (2, 3) gives {0, 0, 10, 3} and {0, 3, 2, 7}.
    const int top = std::max(0, dy), height = h - std::abs(dy);
    const Rect columns = dx > 0 ? Rect{0, top, dx, height} : Rect{w + dx, top, -dx, height};
    return {rows, columns};
}

Surface Enlarged(const Surface& picture, int scale)
{
    if (scale == 1) return picture;
    Surface big(picture.Width() * scale, picture.Height() * scale);
    for (int y = 0; y < big.Height(); ++y) {
        const Pixel* src = picture.Row(y / scale);
        Pixel* dst = big.Row(y);
        for (int x = 0; x < big.Width(); ++x) dst[x] = src[x / scale];
    }
    return big;
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    for (int r = std::max(0, -dy); r < dh && dy + r < dst.Height(); ++r) {
        // Scaled from the unclipped height, so clipping does not shift the picture: with sh = 4
        // and dh = 10, r = 5 reads source row 2. The product is taken in long long because it can
        // exceed an int.
        const int srcY = sy + static_cast<int>(static_cast<long long>(r) * sh / dh);
        for (int q = std::max(0, -dx); q < dw && dx + q < dst.Width(); ++q) {
            const int srcX = sx + static_cast<int>(static_cast<long long>(q) * sw / dw);
            // Get would give black outside src; the test leaves those target pixels as they were.
            if (src.Contains(srcX, srcY)) dst.Set(dx + q, dy + r, src.Get(srcX, srcY));
        }
    }
}

}  // namespace trevalo
