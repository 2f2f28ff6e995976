// The window's drawn frame: corners copied, edges stretched from a thin strip, the inside white.
#include "render/frame.h"

namespace trevalo {

void DrawFrame(const Pictures& pictures, Surface& Target)
{
    DrawFrame(pictures, Target, Target.Width(), Target.Height(), 0, 0);
}

void DrawFrame(const Pictures& pictures, Surface& Target, int width, int height, int x, int y)
{
    // Every piece lands `x`, `y` further up and left; the copies and stretches clip each pixel on
    // its own, so a part comes out as the whole would have it.
    const int W = width, H = height;
    const Surface& lt = pictures.FrameLeftTop;
    const Surface& rt = pictures.FrameRightTop;
    const Surface& lb = pictures.FrameLeftBottom;
    const Surface& rb = pictures.FrameRightBottom;
    const Surface& l = pictures.FrameLeft;
    const Surface& r = pictures.FrameRight;
    const auto copy = [&](const Surface& piece, int px, int py) {
        BitBlt(Target, px - x, py - y, piece.Width(), piece.Height(), piece, 0, 0, RasterOp::Copy);
    };
    const auto stretch = [&](int dx, int dy, int dw, int dh, const Surface& piece, int sx, int sy, int sw, int sh) {
        StretchBlt(Target, dx - x, dy - y, dw, dh, piece, sx, sy, sw, sh);
    };

    Target.Fill(White);
    copy(lt, 0, 0);
    copy(rt, W - rt.Width(), 0);
    copy(lb, 0, H - lb.Height());
    // Placed by the width of the top-right corner; the pieces agree, so it lands flush.
    copy(rb, W - rt.Width(), H - lb.Height());

    stretch(lt.Width(), 0, W - lt.Width() - rt.Width(), lt.Height(), lt, lt.Width() - 3, 0, 2, lt.Height());
    stretch(lb.Width(), H - lb.Height(), W - lb.Width() - rb.Width(), lb.Height(), lb, lb.Width() - 3, 0, 2,
            lb.Height());
    stretch(0, lt.Height(), l.Width(), H - lt.Height() - lb.Height(), l, 0, 0, l.Width(), 1);
    stretch(W - r.Width(), lt.Height(), l.Width(), H - lt.Height() - lb.Height(), r, 0, 0, l.Width(), 1);
}

}  // namespace trevalo
