/*
 * Recolours sprites pixel by pixel: each colour goes to HSV, is shifted by a preset and comes back
 * as RGB.
 */
#include "color/tint.h"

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
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) blocktemp.Set(x, y, TintPixel(source.Get(x, y), shift));
}

}  // namespace trevalo
