#include "render/blend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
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
    BlendSprite(Target, {0, 0, Target.Width(), Target.Height()}, X, Y, Width, Height, Source, Mask, Opacity);
}

namespace {

// Four pixels at once; the faint levels blend a great many.
using Pixels4 = Pixel __attribute__((vector_size(16)));

// One row of a blend in whole numbers (BlendHalf, BlendQuarter), four pixels at a time, the rest one by
// one.
template <class Blend>
void WholeNumberRow(Pixel* __restrict t, const Pixel* __restrict m, const Pixel* __restrict s, int w,
                    const Blend& blend)
{
    int i = 0;
    for (; i + 4 <= w; i += 4) {
        Pixels4 target, mask, source;
        std::memcpy(&target, t + i, sizeof target);
        std::memcpy(&mask, m + i, sizeof mask);
        std::memcpy(&source, s + i, sizeof source);
        const Pixels4 covered = mask == 0;  // all ones where the mask is black
        const Pixels4 blended = blend(source, target);
        target = (blended & covered) | (target & ~covered);
        std::memcpy(t + i, &target, sizeof target);
    }
    for (; i < w; ++i)
        if (m[i] == Black) t[i] = blend(s[i], t[i]);
}

// A blend of one pixel, and of a row where the mask and source hold the whole box (by default that
// blend a pixel at a time).
template <class Blend, class Row>
void BlendRows(Surface& Target, const Rect& clip, int X, int Y, int Width, int Height, const Surface& Source,
               const Surface& Mask, const Blend& blend, const Row& blendRow)
{
    // Past the mask's or the source's edge both read as black: the source's black is blended there.
    const Rect area = Rect{X, Y, Width, Height}.Intersected(clip).Intersected({0, 0, Target.Width(), Target.Height()});
    const bool inside =
        Width <= Mask.Width() && Height <= Mask.Height() && Width <= Source.Width() && Height <= Source.Height();
    for (int r = area.Y; r < area.Bottom(); ++r) {
        Pixel* row = Target.Row(r);
        if (inside) {
            blendRow(row + area.X, Mask.Row(r - Y) + (area.X - X), Source.Row(r - Y) + (area.X - X), area.W);
        } else {
            for (int q = area.X; q < area.Right(); ++q)
                if (Mask.Get(q - X, r - Y) == Black) row[q] = blend(Source.Get(q - X, r - Y), row[q]);
        }
    }
}

}  // namespace

void BlendSprite(Surface& Target, const Rect& clip, int X, int Y, int Width, int Height, const Surface& Source,
                 const Surface& Mask, float Opacity)
{
    // A half (the faint levels' opacity) and a quarter in whole numbers: the same pixels as the table's.
    const auto wholeNumbers = [&](const auto& blend) {
        BlendRows(Target, clip, X, Y, Width, Height, Source, Mask, blend,
                  [&blend](Pixel* t, const Pixel* m, const Pixel* s, int w) { WholeNumberRow(t, m, s, w, blend); });
    };
    if (Opacity == 0.5f) return wholeNumbers([](auto s, auto d) { return BlendHalf(s, d); });
    if (Opacity == 0.25f) return wholeNumbers([](auto s, auto d) { return BlendQuarter(s, d); });
    const std::uint8_t* mix = MixTable(Opacity);
    const auto blend = [mix](Pixel s, Pixel d) {
        const auto channel = [&](int shift) {
            return static_cast<Pixel>(mix[((s >> shift) & 0xFFu) * 256 + ((d >> shift) & 0xFFu)]) << shift;
        };
        return channel(16) | channel(8) | channel(0);
    };
    BlendRows(Target, clip, X, Y, Width, Height, Source, Mask, blend,
              [&blend](Pixel* t, const Pixel* m, const Pixel* s, int w) {
                  for (int i = 0; i < w; ++i)
                      if (m[i] == Black) t[i] = blend(s[i], t[i]);
              });
}

}  // namespace trevalo
