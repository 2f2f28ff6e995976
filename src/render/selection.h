#pragma once
// What the view shows of a selection and of a paste: the outline of the selected cells on the current
// level, and the pasted blocks as a ghost that follows the pointer. Both lie over the scene like the
// hover overlay, the outline on top of all, and neither is ever part of an exported picture.
#include <cstdint>
#include <vector>

#include "gfx/surface.h"
#include "render/pictures.h"
#include "scene/grid.h"
#include "scene/piece.h"
#include "scene/projection.h"

namespace trevalo {

// The border of the top faces of floor cells MinX..MaxX, MinY..MaxY one level below `level`, where the
// blocks of that level stand: at level 1 it lies on the floor tiles, around the highlight's diamonds.
// It is drawn in short dashes of black and white, which show on every floor and block.
class SelectionOutline {
public:
    // The cells are kept to the working range; an empty range makes no outline.
    void Make(const Pictures& pictures, int minX, int maxX, int minY, int maxY, int level);
    void Clear();
    // The smallest rectangle of the view holding the outline; empty for none.
    const Rect& Bounds() const { return bounds_; }
    // The outline's pixels that lie inside clip.
    void DrawIn(Surface& target, const Rect& clip) const;

private:
    Rect bounds_;
    // The outline's pixels row by row: those of row bounds_.Y + i are dots_[rows_[i] .. rows_[i + 1]).
    struct Dot {
        std::int16_t X;
        std::uint8_t Color;  // into the dashes' colours
    };
    std::vector<std::size_t> rows_;
    std::vector<Dot> dots_;
    std::vector<std::uint8_t> covered_;  // worked in by Make, kept for the next
};

// The pasted blocks as the compositor draws them, in its order and with its masks, made once per
// paste and again after each turn, then blended at half opacity wherever the pointer takes them.
class PasteGhost {
public:
    // Draws the piece with its corner cell at the working range's lowest corner of `scratch`, whose
    // working range must be empty and is empty again afterwards.
    void Make(const Pictures& pictures, const Piece& piece, CellGrid& scratch);
    void Clear();
    // Where the ghost lies with its corner cell's box at `corner` (view pixels).
    Rect Area(ScreenPoint corner, const Rect& view) const;
    // Blends the ghost into target with its corner cell's box at `corner`; returns where it drew.
    Rect Draw(Surface& target, ScreenPoint corner) const;

private:
    // A run of covered pixels in one row of the picture.
    struct Run {
        int Y, X, Length;
    };
    Surface picture_;
    std::vector<Run> runs_;
    ScreenPoint offset_;  // of the picture's top-left corner from the corner cell's box
};

}  // namespace trevalo
