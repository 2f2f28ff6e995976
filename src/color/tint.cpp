#include "color/tint.h"

#include <algorithm>
#include <cstdlib>

#include "color/hsv.h"

namespace trevalo {

Pixel TintPixel(Pixel c, const ColorPreset& shift)
{
    if (c == Black) return Black;
    int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    int hue = 0, chroma = 0, value = 0;
    RgbToHsv(r, g, b, hue, chroma, value);
    int sat = Saturation255(r, g, b);
    hue = (hue + shift.HueShift) % 360;
    sat += shift.SatDelta;
    value += shift.ValDelta;
    // Clamping lets a SatDelta of -255 turn any colour grey. With the shift (120, -10, -70), (200,
    // 100, 100) becomes (70, 130, 70).
    value = ClampByte(value);
    sat = ClampByte(sat);
    HsvToRgb(r, g, b, hue, sat, value);
    return Rgb(r, g, b);
}

void TintSprite(Surface& blocktemp, const Surface& source, const ColorPreset& shift)
{
    // A sprite has a few shades, each met many times: each is tinted once.
    constexpr int Kept = 16;
    Pixel from[Kept], to[Kept];
    int kept = 0, next = 0;
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) {
            const Pixel c = source.Get(x, y);
            int k = 0;
            while (k < kept && from[k] != c) ++k;
            if (k == kept) {
                k = kept < Kept ? kept++ : next++ % Kept;
                from[k] = c;
                to[k] = TintPixel(c, shift);
            }
            blocktemp.Set(x, y, to[k]);
        }
}

namespace {

// A tint of BaseFace as the hue, saturation and value it leaves, and how it ranks against others.
struct Candidate {
    int Distance = 0x7FFFFFFF;
    int Cost = 0;  // |SatDelta| + |ValDelta|
    int Hue = 0, Sat = 0, Value = 0;
    bool BetterThan(const Candidate& o) const
    {
        if (Distance != o.Distance) return Distance < o.Distance;
        if (Cost != o.Cost) return Cost < o.Cost;
        return Hue < o.Hue;
    }
};

// The roles of the channels in each sixth of the hue circle: which is the value, which the smallest
// (P) and which the middle one, and whether the middle one rises with the hue.
struct Sector {
    int Largest, Smallest, Middle;
    bool Rising;
};
constexpr Sector Sectors[6] = {
    {0, 2, 1, true}, {1, 2, 0, false}, {1, 0, 2, true}, {2, 0, 1, false}, {2, 1, 0, true}, {0, 1, 2, false},
};

// The lowest of lo..hi − 1 from which on `holds` is true (hi for none), by halving: false below it.
template <class Holds>
int FirstHolding(int lo, int hi, Holds holds)
{
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (holds(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

}  // namespace

ColorPreset TintForFace(FaceColor face)
{
    if (const int preset = PresetOf(face); preset >= 0) return DefaultColorPresets[static_cast<std::size_t>(preset)];
    int baseHue = 0, chroma = 0, baseValue = 0;
    RgbToHsv(RedOf(BaseFace), GreenOf(BaseFace), BlueOf(BaseFace), baseHue, chroma, baseValue);
    const int baseSat = Saturation255(RedOf(BaseFace), GreenOf(BaseFace), BlueOf(BaseFace));
    const int target[3] = {RedOfFace(face), GreenOfFace(face), BlueOfFace(face)};
    // A hue, saturation and value in 0..255 come from the tint (hue − base hue, sat − base sat,
    // value − base value), the smallest in size of all tints that give it: the clamps make no other smaller.
    const auto rank = [&](int hue, int sat, int value) {
        int rgb[3] = {0, 0, 0};
        HsvToRgb(rgb[0], rgb[1], rgb[2], hue, sat, value);
        Candidate c;
        c.Distance = 0;
        for (int k = 0; k < 3; ++k) c.Distance += (rgb[k] - target[k]) * (rgb[k] - target[k]);
        c.Cost = std::abs(sat - baseSat) + std::abs(value - baseValue);
        c.Hue = hue, c.Sat = sat, c.Value = value;
        return c;
    };
    int hue = 0, value = 0;
    RgbToHsv(target[0], target[1], target[2], hue, chroma, value);
    Candidate best = rank(hue, Saturation255(target[0], target[1], target[2]), value);
    // Every other candidate near enough: the value is the largest channel and P the smallest, so both
    // bound the distance before the middle channel is looked at; the middle one moves one way with the
    // hue inside a sector, so its best hues are found by halving.
    for (int k = 0; k < 6; ++k) {
        const Sector& s = Sectors[k];
        const auto middle = [&](int f, int sat, int v) {
            int rgb[3] = {0, 0, 0};
            HsvToRgb(rgb[0], rgb[1], rgb[2], 60 * k + f, sat, v);
            return s.Rising ? rgb[s.Middle] : -rgb[s.Middle];
        };
        const int goal = s.Rising ? target[s.Middle] : -target[s.Middle];
        const auto smallest = [](int sat, int v) { return ((255 - sat) * v) / 255; };  // falls as sat rises
        for (int v = 0; v <= 255; ++v) {
            const int dv = (v - target[s.Largest]) * (v - target[s.Largest]);
            if (dv > best.Distance) continue;
            // The saturations whose smallest channel lies near enough: found by halving, since it falls
            // as the saturation rises.
            int reach = 0;
            while ((reach + 1) * (reach + 1) <= best.Distance - dv) ++reach;
            const int satFrom =
                FirstHolding(0, 256, [&](int sat) { return smallest(sat, v) <= target[s.Smallest] + reach; });
            const int satTo =
                FirstHolding(0, 256, [&](int sat) { return smallest(sat, v) < target[s.Smallest] - reach; });
            for (int sat = satFrom; sat < satTo; ++sat) {
                const int p = smallest(sat, v);
                if (dv + (p - target[s.Smallest]) * (p - target[s.Smallest]) > best.Distance) continue;
                // The middle channel lies between the other two.
                const int m = std::clamp(target[s.Middle], p, v);
                if (dv + (p - target[s.Smallest]) * (p - target[s.Smallest]) +
                        (m - target[s.Middle]) * (m - target[s.Middle]) >
                    best.Distance)
                    continue;
                // The lowest hue of the sector whose middle channel reaches at least `at`.
                const auto lowest = [&](int at) {
                    return FirstHolding(0, 60, [&](int f) { return middle(f, sat, v) >= at; });
                };
                const int above = lowest(goal);
                if (above < 60) {
                    const Candidate c = rank(60 * k + above, sat, v);
                    if (c.BetterThan(best)) best = c;
                }
                if (above > 0) {
                    const Candidate c = rank(60 * k + lowest(middle(above - 1, sat, v)), sat, v);
                    if (c.BetterThan(best)) best = c;
                }
            }
        }
    }
    return {(best.Hue - baseHue + 360) % 360, best.Sat - baseSat, best.Value - baseValue};
}

}  // namespace trevalo
