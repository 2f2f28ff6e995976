#pragma once
// What the view shows of a selection and of a paste: the outline of the selected cells on the current
// level, and the pasted blocks as a ghost that follows the pointer. Both lie over the scene like the
// hover overlay, the outline on top of all, and neither is ever part of an exported picture.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gfx/surface.h"
#include "render/pictures.h"
#include "scene/grid.h"
#include "scene/mirror.h"
#include "scene/piece.h"
#include "scene/projection.h"

namespace trevalo {

// Single pixels over the view, kept row by row, so that drawing them into a clip touches only their own.
class ViewDots {
public:
    struct Dot {
        int Y, X;
        Pixel Color;
    };
    // Replaces the dots; those at one place after the first are left out.
    void Set(std::span<const Dot> dots);
    void Clear();
    // Fills them in without sorting, for dots that never share a place: Begin with the rows they lie
    // in, Count every row's dots, Place, Put each counted dot, End with the first and last column.
    void Begin(int top, int height);
    void Count(int y, int n) { rows_[static_cast<std::size_t>(y - bounds_.Y) + 1] += static_cast<std::size_t>(n); }
    void Place();
    void Put(int x, int y, Pixel color)
    {
        dots_[rows_[static_cast<std::size_t>(y - bounds_.Y)]++] = {static_cast<std::int16_t>(x), color};
    }
    void End(int left, int right);
    // The smallest rectangle holding them; empty for none.
    const Rect& Bounds() const { return bounds_; }
    // Those inside clip.
    void DrawIn(Surface& target, const Rect& clip) const;
    // Those inside clip, into both targets.
    void DrawIn(Surface& target, Surface& alsoTarget, const Rect& clip) const;
    // At each dot's place, the pixel of `from` into both targets.
    void CopyAt(Surface& target, Surface& alsoTarget, const Surface& from) const;

private:
    Rect bounds_;
    // Those of row bounds_.Y + i are dots_[rows_[i] .. rows_[i + 1]).
    std::vector<std::size_t> rows_;
    std::vector<std::pair<std::int16_t, Pixel>> dots_;
};

// The border of the top faces of floor cells MinX..MaxX, MinY..MaxY one level below `level`, where the
// blocks of that level stand: at level 1 it lies on the floor tiles, around the highlight's diamonds.
// It is drawn in short dashes of black and white, which show on every floor and block.
class SelectionOutline {
public:
    // The cells are kept to the working range; an empty range makes no outline. The view's pixel (0, 0)
    // lies at `origin` of the view.
    void Make(const Pictures& pictures, int minX, int maxX, int minY, int maxY, int level, ScreenPoint origin = {});
    void Clear();
    // The smallest rectangle of the view holding the outline; empty for none.
    const Rect& Bounds() const { return dots_.Bounds(); }
    // The outline's pixels that lie inside clip.
    void DrawIn(Surface& target, const Rect& clip) const { dots_.DrawIn(target, clip); }
    const ViewDots& Dots() const { return dots_; }

private:
    // A pixel of a face's border, from the top-left corner of its face's box.
    struct FaceDot {
        int Y, X;
    };
    // Those of one face, row by row, and how many each row of the face holds.
    struct FaceBorder {
        std::vector<FaceDot> Dots;
        std::vector<int> RowCounts;
        int Left = 0, Right = 0;  // the first and last column of Dots
    };
    struct EdgeCell {
        ScreenPoint Box;
        const FaceBorder* Border;
        bool Whole;  // its face lies wholly in the view
    };
    // Which edges of the box a cell lies on.
    static constexpr unsigned MinXEdge = 1, MaxXEdge = 2, MinYEdge = 4, MaxYEdge = 8;
    // The pixels of a face that lie on the border, for a cell on the given edges.
    static FaceBorder BorderOf(const Surface& face, int tileWidth, unsigned edges);

    ViewDots dots_;
    Surface face_;
    int tileWidth_ = 0;
    std::array<FaceBorder, 16> borders_;  // for each set of edges, while Make is given the same face
    std::vector<EdgeCell> edgeCells_;     // worked in by Make, kept for the next
};

// The axes of a mirror as lines of one plain colour along the top faces of the current level's cells,
// across the whole floor that the view shows: through the middle of the axis's column, or along the
// boundary between it and the next one up. Never part of an exported picture.
class MirrorLines {
public:
    static constexpr Pixel Color = Rgb(255, 0, 255);  // far from every floor scheme and block colour
    void Make(const Pictures& pictures, const Mirror& mirror, int level, ScreenPoint origin = {});
    void Clear() { dots_.Clear(); }
    const Rect& Bounds() const { return dots_.Bounds(); }
    void DrawIn(Surface& target, const Rect& clip) const { dots_.DrawIn(target, clip); }

private:
    ViewDots dots_;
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
