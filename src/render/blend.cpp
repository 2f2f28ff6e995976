#include "render/blend.h"

#include <cmath>

namespace trevalo {

int RoundHalfEven(double v)
{
    const double floor = std::floor(v);
    const double diff = v - floor;
    if (diff > 0.5) return static_cast<int>(floor) + 1;
    if (diff < 0.5) return static_cast<int>(floor);
    const int f = static_cast<int>(floor);
    return f % 2 == 0 ? f : f + 1;
}

void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity)
{
    // Formed in double precision from the single-precision opacity: 0.6f is 0.60000002384185791015625.
    const double o = Opacity;
    const double rest = 1.0 - o;
    const auto mix = [&](int s, int d) { return RoundHalfEven(s * o + rest * d); };
    for (int r = Y; r < Y + Height; ++r) {
        if (r < 0 || r >= Target.Height()) continue;
        for (int q = X; q < X + Width; ++q) {
            if (q < 0 || q >= Target.Width()) continue;
            if (Mask.Get(q - X, r - Y) != Black) continue;
            const Pixel d = Target.Get(q, r);
            const Pixel s = Source.Get(q - X, r - Y);
            Target.Set(q, r, Rgb(mix(RedOf(s), RedOf(d)), mix(GreenOf(s), GreenOf(d)), mix(BlueOf(s), BlueOf(d))));
        }
    }
}

}  // namespace trevalo
