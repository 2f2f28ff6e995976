#include "scene/projection.h"

#include "scene/grid.h"

namespace trevalo {

ScreenPoint CellToScreen(int x, int y, int z, int tileWidth)
{
    const double halfWidth = tileWidth / 2.0;
    return {static_cast<int>((x - y) * halfWidth),
            static_cast<int>(static_cast<double>(TileDepthStep) * (x + y) - static_cast<double>(TileHeightStep) * z)};
}

int ViewOffsetX(int tileWidth) { return static_cast<int>(9.0 * tileWidth / 2.0); }

ScreenPoint BoxPosition(int x, int y, int z, int tileWidth)
{
    const ScreenPoint p = CellToScreen(x, y, z, tileWidth);
    return {p.X + ViewOffsetX(tileWidth), p.Y + ViewOffsetY};
}

FloorCell PickCell(int pointerX, int pointerY, int tileWidth)
{
    FloorCell hit{NoCell, NoCell};
    const int offsetX = ViewOffsetX(tileWidth);
    for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x) {
            const ScreenPoint p = CellToScreen(x, y, 0, tileWidth);
            const int x0 = p.X + offsetX, y0 = p.Y + ViewOffsetY;
            // All four comparisons strict: columns x0+3..x0+13, rows y0..y0+4.
            if (x0 < pointerX - 2 && pointerX - 2 < x0 + 12 && y0 < pointerY + 1 && pointerY + 1 < y0 + 6)
                hit = {x, y};
        }
    }
    return hit;
}

}  // namespace trevalo
