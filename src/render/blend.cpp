#include "render/blend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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

namespace {

// Every blend of one channel at one opacity, source × 256 + target, worked out as the per-pixel formula
// does: the few opacities a run uses are each worked out once per thread.
const std::uint8_t* MixTable(float opacity)
{
    struct Table {
        float Opacity = 0;
        std::vector<std::uint8_t> Mix;
    };
    thread_local std::array<Table, 4> tables;
    thread_local std::size_t next = 0;
    for (const Table& t : tables)
        if (!t.Mix.empty() && t.Opacity == opacity) return t.Mix.data();
    Table& t = tables[next++ % tables.size()];
    // Formed in double precision from the single-precision opacity: 0.6f is 0.60000002384185791015625.
    const double o = opacity;
    const double rest = 1.0 - o;
    t.Opacity = opacity;
    t.Mix.resize(256 * 256);
    for (int s = 0; s < 256; ++s)
        for (int d = 0; d < 256; ++d)
            t.Mix[static_cast<std::size_t>(s) * 256 + d] = static_cast<std::uint8_t>(RoundHalfEven(s * o + rest * d));
    return t.Mix.data();
}

}  // namespace

void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity)
{
    const std::uint8_t* mix = MixTable(Opacity);
    const auto blend = [mix](Pixel s, Pixel d) {
        const auto channel = [&](int shift) {
            return static_cast<Pixel>(mix[((s >> shift) & 0xFFu) * 256 + ((d >> shift) & 0xFFu)]) << shift;
        };
        return channel(16) | channel(8) | channel(0);
    };
    // Past the mask's or the source's edge both read as black: the source's black is blended there.
    const int top = std::max(Y, 0), bottom = std::min(Y + Height, Target.Height());
    const int left = std::max(X, 0), right = std::min(X + Width, Target.Width());
    const bool inside =
        Width <= Mask.Width() && Height <= Mask.Height() && Width <= Source.Width() && Height <= Source.Height();
    for (int r = top; r < bottom; ++r) {
        Pixel* row = Target.Row(r);
        if (inside) {
            const Pixel* m = Mask.Row(r - Y) - X;
            const Pixel* s = Source.Row(r - Y) - X;
            for (int q = left; q < right; ++q)
                if (m[q] == Black) row[q] = blend(s[q], row[q]);
        } else {
            for (int q = left; q < right; ++q)
                if (Mask.Get(q - X, r - Y) == Black) row[q] = blend(Source.Get(q - X, r - Y), row[q]);
        }
    }
}

}  // namespace trevalo
