// The window's drawn frame: corners copied, edges stretched from a thin strip, the inside white.
#include "render/frame.h"

namespace trevalo {

void DrawFrame(const Pictures& pictures, Surface& Target)
{
    const int W = Target.Width(), H = Target.Height();
    const Surface& lt = pictures.FrameLeftTop;
    const Surface& rt = pictures.FrameRightTop;
    const Surface& lb = pictures.FrameLeftBottom;
    const Surface& rb = pictures.FrameRightBottom;
    const Surface& l = pictures.FrameLeft;
    const Surface& r = pictures.FrameRight;
    const auto copy = [&](const Surface& piece, int x, int y) {
        BitBlt(Target, x, y, piece.Width(), piece.Height(), piece, 0, 0, RasterOp::Copy);
    };

    Target.Fill(White);
    copy(lt, 0, 0);
    copy(rt, W - rt.Width(), 0);
    copy(lb, 0, H - lb.Height());
    // Placed by the width of the top-right corner; the pieces agree, so it lands flush.
    copy(rb, W - rt.Width(), H - lb.Height());

    StretchBlt(Target, lt.Width(), 0, W - lt.Width() - rt.Width(), lt.Height(), lt, lt.Width() - 3, 0, 2, lt.Height());
    StretchBlt(Target, lb.Width(), H - lb.Height(), W - lb.Width() - rb.Width(), lb.Height(), lb, lb.Width() - 3, 0, 2,
               lb.Height());
    StretchBlt(Target, 0, lt.Height(), l.Width(), H - lt.Height() - lb.Height(), l, 0, 0, l.Width(), 1);
    StretchBlt(Target, W - r.Width(), lt.Height(), l.Width(), H - lt.Height() - lb.Height(), r, 0, 0, l.Width(), 1);
}

}  // namespace trevalo
