#pragma once
// A picture: width × height pixels, origin top left, rows stored contiguously.
#include <array>
#include <vector>

#include "gfx/pixel.h"

namespace trevalo {

// A rectangle of pixels: X, Y its top-left corner, W × H its size; empty when either is 0 or less.
struct Rect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Empty() const { return W <= 0 || H <= 0; }
    int Right() const { return X + W; }   // one past the last column
    int Bottom() const { return Y + H; }  // one past the last row
    Rect Intersected(const Rect& o) const
    {
        const int x0 = X > o.X ? X : o.X, y0 = Y > o.Y ? Y : o.Y;
        const int x1 = Right() < o.Right() ? Right() : o.Right(), y1 = Bottom() < o.Bottom() ? Bottom() : o.Bottom();
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Rect United(const Rect& o) const;  // the smallest rectangle holding both; an empty one adds nothing
    bool Intersects(const Rect& o) const { return !Intersected(o).Empty(); }
    bool Contains(int x, int y) const { return x >= X && y >= Y && x < X + W && y < Y + H; }
    bool operator==(const Rect&) const = default;
};

class Surface {
public:
    Surface() = default;
    // A new surface starts white, like every picture that ships without pixels of its own.
    Surface(int width, int height, Pixel fill = White);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Reads outside the surface give black; writes outside change nothing.
    Pixel Get(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : Black; }
    void Set(int x, int y, Pixel p)
    {
        if (Contains(x, y)) pixels_[Index(x, y)] = p;
    }

    Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* Data() const { return pixels_.data(); }

    void Fill(Pixel p);
    void FillRect(int x, int y, int w, int h, Pixel p);

    bool operator==(const Surface& other) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

enum class RasterOp {
    Copy,  // t := s
    And,   // t := t AND s
    Xor,   // t := t XOR s
};

// Copies the w × h rectangle of src starting at (sx, sy) onto dst at (x, y) under op.
// Pixels that would land outside dst, or come from outside src, are skipped.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op);

// The sprite convention in one pass: t := (t AND mask) XOR sprite over a w × h box at (x, y),
// both sources read from their origin. Same pixels as the two separate copies.
void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& mask, const Surface& sprite);

// DrawMasked for the part of the box that lies inside clip.
void DrawMaskedIn(Surface& dst, const Rect& clip, int x, int y, int w, int h, const Surface& mask,
                  const Surface& sprite);

// Copies the rectangle r of src to the same place in dst (both the same size as each other).
void CopyRect(Surface& dst, const Surface& src, const Rect& r);

// Moves every pixel of the surface by (dx, dy): what was at (x, y) is at (x + dx, y + dy), and what
// moves out is gone. Returns the rectangles (at most two, the others empty) that nothing moved into,
// whose pixels are left as they were; all of the surface when the move is as wide or as tall as it.
std::array<Rect, 2> Scroll(Surface& surface, int dx, int dy);

// Nearest-neighbour stretch of a source rectangle onto a destination rectangle, clipped to dst.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh);

// The picture with every pixel enlarged to a scale × scale square (scale 1 or more).
Surface Enlarged(const Surface& picture, int scale);

}  // namespace trevalo
