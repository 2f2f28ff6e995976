// The floor: a field of level-0 tiles in one colour, and the eight background schemes.
#include <algorithm>

#include "color/hsv.h"
#include "scene/projection.h"
#include "render/floor.h"
#include "scene/grid.h"

namespace trevalo {

namespace {

// Indexed by the form's Tag; a press applies the scheme of Tag and then moves Tag to the next row.
constexpr FloorScheme FloorSchemes[] = {
    {200, 0, 0},       // light blue
    {120, 30, -50},    // green, also the floor seen at start-up
    {120, -250, -60},  // light grey
    {40, -250, -200},  // dark grey
    {40, 45, 0},       // orange
    {40, -255, -255},  // black
    {40, -255, 255},   // white
    {0, 255, 10},      // red
};
static_assert(std::size(FloorSchemes) == FloorSchemeCount);

}  // namespace

const FloorScheme* FloorSchemeAt(int scheme)
{
    return scheme >= 0 && scheme < FloorSchemeCount ? &FloorSchemes[scheme] : nullptr;
}

void DrawFloor(Pictures& pictures, int Hue, int SatDelta, int ValDelta, ScreenPoint origin)
{
    const Surface& block = pictures.FloorBase;
    const Surface& mask = pictures.FloorMask;
    Surface& Image1 = pictures.Image1;
    Surface& Image2 = pictures.Image2;
    for (int y = 0; y < Image2.Height(); ++y)
        for (int x = 0; x < Image2.Width(); ++x) {
            if (mask.Get(x, y) == White) continue;
            int r = RedOf(block.Get(x, y)), g = GreenOf(block.Get(x, y)), b = BlueOf(block.Get(x, y));
            int value = std::max({r, g, b});
            int sat = Saturation255(r, g, b) + SatDelta;
            value = ClampByte(value + ValDelta);
            sat = ClampByte(sat);
            // Above 359 the hue becomes 0, not 359.
            const int hue = (Hue < 0 || Hue > 359) ? 0 : Hue;
            HsvToRgb(r, g, b, hue, sat, value);
            Image2.Set(x, y, Rgb(r, g, b));
        }

    // Where the view shows past the floor's tiles (never in its first place, which they cover), it is
    // white, as in the whole scene's export.
    Image1.Fill(White);
    TileFloor(pictures, Image1, origin);
    BitBlt(pictures.bg, 0, 0, Image1.Width(), Image1.Height(), Image1, 0, 0, RasterOp::Copy);
}

void TileViewFloorIn(Pictures& pictures, ScreenPoint origin, const Rect& clip)
{
    Surface& bg = pictures.bg;
    const Rect area = clip.Intersected({0, 0, bg.Width(), bg.Height()});
    if (area.Empty()) return;
    for (int y = area.Y; y < area.Bottom(); ++y) std::fill_n(bg.Row(y) + area.X, area.W, White);
    const Surface& mask = pictures.FloorMask;
    const int tileWidth = pictures.Image2.Width();
    for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x) {
            const ScreenPoint box = BoxPosition(x, y, 0, tileWidth) + origin;
            const Rect tile{box.X, box.Y, mask.Width(), mask.Height()};
            if (!tile.Intersects(area)) continue;
            DrawMaskedIn(bg, area, tile.X, tile.Y, tile.W, tile.H, mask, pictures.Image2);
        }
}

void TileFloor(const Pictures& pictures, Surface& target, ScreenPoint origin)
{
    // Later tiles cover the lower parts of earlier ones, so only each tile's top face stays visible,
    // and the tiles cover the whole view.
    const Surface& mask = pictures.FloorMask;
    const int tileWidth = pictures.Image2.Width();
    for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x) {
            const ScreenPoint box = BoxPosition(x, y, 0, tileWidth);
            DrawMasked(target, box.X + origin.X, box.Y + origin.Y, mask.Width(), mask.Height(), mask, pictures.Image2);
        }
}

}  // namespace trevalo
