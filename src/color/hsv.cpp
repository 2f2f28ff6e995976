/*
 * Converts colours between RGB and HSV, in integers for tinting and in doubles where fractions
 * matter. The integer RgbToHsv yields max − min rather than a saturation, so a caller that wants
 * to go back through HsvToRgb takes the saturation from Saturation255.
 */
#include "color/hsv.h"

#include <algorithm>

namespace trevalo {

void RgbToHsv(int r, int g, int b, int& hue, int& chroma, int& value)
{
    value = std::max({r, g, b});
    chroma = value - std::min({r, g, b});
    if (chroma == 0) {
        hue = 0;
        return;
    }
    // Integer division truncates toward zero here, on purpose: (200, 100, 101) has hue 0, not 359.
    if (r == value) hue = ((g - b) * 60) / chroma;
    else if (g == value) hue = ((b - r) * 60) / chroma + 120;
    else hue = ((r - g) * 60) / chroma + 240;
    // Only the red case can go below zero: (200, 100, 150) gives -30, which becomes 330.
    if (hue < 0) hue += 360;
}

void HsvToRgb(int& r, int& g, int& b, int hue, int sat, int value)
{
    if (hue < 0 || hue >= 360) return;
    const int f = hue % 60;
    // The lowest channel is p, while q falls and t rises across a sector. Hue 90, sat 255, value
    // 200 has f = 30 and q = 100, giving (100, 200, 0). With sat 0 all equal value, a grey.
    const int p = ((255 - sat) * value) / 255;
    const int q = ((255 - (sat * f) / 60) * value) / 255;
    const int t = ((255 - (sat * (60 - f)) / 60) * value) / 255;
    // The falling term of the last sector rounds the fraction up, unlike q: (330, 255, 255) gives blue 127.
    const int q6 = ((255 - (sat * f + 59) / 60) * value) / 255;
    switch (hue / 60) {
    case 0: r = value, g = t, b = p; break;
    case 1: r = q, g = value, b = p; break;
    case 2: r = p, g = value, b = t; break;
    case 3: r = p, g = q, b = value; break;
    case 4: r = t, g = p, b = value; break;
    default: r = value, g = p, b = q6; break;
    }
}

double Max3(double a, double b, double c)
{
    double m = a > b ? a : b;
    if (c > m) m = c;
    return m;
}

double Min3(double a, double b, double c)
{
    double m = a >= b ? b : a;
    if (c < m) m = c;
    return m;
}

void RgbToHsvF(double& hue, double& sat, double& value, double r, double g, double b)
{
    const double max = Max3(r, g, b);
    const double min = Min3(r, g, b);
    const double delta = max - min;
    value = max;
    sat = max == 0 ? 0 : delta / max;
    // Covers black and greys, where delta is 0 and the divisions below would fail.
    if (sat == 0) {
        hue = 360.0;
        return;
    }
    const double rc = (max - r) / delta, gc = (max - g) / delta, bc = (max - b) / delta;
    double h = 0;
    if (r == max) h = bc - gc;
    else if (g == max) h = 2 + rc - bc;
    else h = 4 + gc - rc;
    // For example, (100, 200, 150) gives h = 2 + 1 - 0.5 = 2.5, so hue 150.
    hue = h * 60;
    if (hue < 0) hue += 360;
}

int Saturation255(int r, int g, int b)
{
    const int max = std::max({r, g, b});
    if (max == 0) return 0;
    return (255 * (max - std::min({r, g, b}))) / max;
}

int ClampByte(int v) { return std::clamp(v, 0, 255); }

}  // namespace trevalo
