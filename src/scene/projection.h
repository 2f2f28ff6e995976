#pragma once
// Where a cell's 12 × 16 sprite box lies in the 240 × 160 view, and which floor cell lies under the pointer.

#include <vector>

#include "scene/edit_state.h"  // NoCell

namespace trevalo {

constexpr int ViewWidth = 240;
constexpr int ViewHeight = 160;
constexpr int ViewOffsetY = 132;    // fixed; only the horizontal offset follows the tile width
constexpr int TileHeightStep = 10;  // pixels per level
constexpr int TileDepthStep = 3;    // vertical pixels per step of x + y

// The shipped floor tile is 12 pixels wide; the projection reads the width it is given.
constexpr int DefaultTileWidth = 12;

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
    // A point moved by an offset, such as where the first view's pixel (0, 0) lies in another view.
    constexpr ScreenPoint operator+(ScreenPoint by) const { return {X + by.X, Y + by.Y}; }
};

// (6 × (x − y), 3 × (x + y) − 10 × z) for the 12-pixel tile: x − y half tile widths, truncated toward
// zero, across.
constexpr ScreenPoint CellToScreen(int x, int y, int z, int tileWidth = DefaultTileWidth)
{
    return {(x - y) * tileWidth / 2, TileDepthStep * (x + y) - TileHeightStep * z};
}

// 9 half tile widths, truncated: 54 for the shipped tile.
constexpr int ViewOffsetX(int tileWidth = DefaultTileWidth) { return 9 * tileWidth / 2; }

// Top-left corner of the sprite box of (x, y, z) in view pixels: the projection plus the view offset.
constexpr ScreenPoint BoxPosition(int x, int y, int z, int tileWidth = DefaultTileWidth)
{
    const ScreenPoint p = CellToScreen(x, y, z, tileWidth);
    return {p.X + ViewOffsetX(tileWidth), p.Y + ViewOffsetY};
}

struct FloorCell {
    int X;
    int Y;
    bool operator==(const FloorCell&) const = default;
};

// Scans every floor cell, y outermost, against its 11 × 5 pick rectangle; the last match wins, which
// picks the cell nearer the viewer where two rectangles overlap. NoCell in both when nothing matches.
FloorCell PickCell(int pointerX, int pointerY, int tileWidth = DefaultTileWidth);

// PickCell's answer for every pixel of a view of the given size and a margin around it, worked out
// once: the pick rectangles painted in scan order, so a later cell covers an earlier one as the scan
// lets it win. Pixels further out are scanned. The view may show another part of the floor than the
// window's first one: its pixel (x, y) is then PickCell's (x − origin.X, y − origin.Y).
class PickTable {
public:
    static constexpr int Margin = 32;
    explicit PickTable(int tileWidth = DefaultTileWidth, int viewWidth = ViewWidth, int viewHeight = ViewHeight,
                       ScreenPoint origin = {});
    FloorCell At(int pointerX, int pointerY) const;
    int TileWidth() const { return tileWidth_; }

private:
    // A cell as the table keeps it: two bytes, since the floor's coordinates fit in them.
    struct Packed {
        signed char X, Y;
    };
    static constexpr signed char None = -128;
    int tileWidth_;
    ScreenPoint origin_;
    int width_, height_;         // the view's size and the margin on both sides
    std::vector<Packed> cells_;  // width_ × height_, row by row, from (-Margin, -Margin)
};

}  // namespace trevalo
