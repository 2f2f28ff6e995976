/*
 * Finds the floor cell under a pointer, either by scanning the cells' pick rectangles or by
 * reading a table painted from them. Both ways go through ForEachPickCell, so they share one order
 * and one set of corners, and the last cell to match wins in both. PickTable is filled in its
 * constructor and only read afterwards.
 */
#include "scene/projection.h"

#include "scene/grid.h"

#include <algorithm>

namespace trevalo {

namespace {

// Calls visit(x, y, x0, y0) for every floor cell in the pick scan's order, y outermost, with the corner
// its pick rectangle is measured from.
template <class Visit>
void ForEachPickCell(int tileWidth, Visit&& visit)
{
    const int offsetX = ViewOffsetX(tileWidth);
    for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x) {
            const ScreenPoint p = CellToScreen(x, y, 0, tileWidth);
            visit(x, y, p.X + offsetX, p.Y + ViewOffsetY);
        }
}

}  // namespace

FloorCell PickCell(int pointerX, int pointerY, int tileWidth)
{
    FloorCell hit{NoCell, NoCell};
    // Keeps overwriting hit instead of stopping at the first match. For the default tile, cell (0,
    // 0) has its corner at (54, 132) and matches x 57 to 67 and y 132 to 136.
    ForEachPickCell(tileWidth, [&](int x, int y, int x0, int y0) {
        // All four comparisons strict: columns x0+3..x0+13, rows y0..y0+4.
        if (x0 < pointerX - 2 && pointerX - 2 < x0 + 12 && y0 < pointerY + 1 && pointerY + 1 < y0 + 6) hit = {x, y};
    });
    return hit;
}

PickTable::PickTable(int tileWidth, int viewWidth, int viewHeight, ScreenPoint origin)
    : tileWidth_(tileWidth), origin_(origin), width_(viewWidth + 2 * Margin), height_(viewHeight + 2 * Margin),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Packed{None, None})
{
    ForEachPickCell(tileWidth, [&](int x, int y, int left, int top) {
        const int x0 = left + origin.X, y0 = top + origin.Y;
        // These bounds must stay equal to PickCell's comparisons, or the answer would change at
        // the table's edge. Clamping cuts off what lies outside the table: for a height of 160 the
        // last row is 191.
        for (int py = std::max(y0, -Margin); py <= std::min(y0 + 4, height_ - Margin - 1); ++py)
            for (int px = std::max(x0 + 3, -Margin); px <= std::min(x0 + 13, width_ - Margin - 1); ++px)
                cells_[static_cast<std::size_t>(py + Margin) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(px + Margin)] = {static_cast<signed char>(x),
                                                                 static_cast<signed char>(y)};
    });
}

FloorCell PickTable::At(int pointerX, int pointerY) const
{
    const int tx = pointerX + Margin, ty = pointerY + Margin;
    // The origin is taken off here because PickCell knows only the first view; the table already
    // has it painted in.
    if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
        return PickCell(pointerX - origin_.X, pointerY - origin_.Y, tileWidth_);
    const Packed cell =
        cells_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(tx)];
    // X alone marks an unpainted pixel, which holds as long as no floor coordinate is -128.
    return cell.X == None ? FloorCell{NoCell, NoCell} : FloorCell{cell.X, cell.Y};
}

}  // namespace trevalo
