#include "studio/view_cache.h"

#include "render/compositor.h"

namespace trevalo {

namespace {

// So many changed cells (an undone NEW or load) that their boxes cover the view: a full redraw is cheaper
// than working them out.
constexpr std::size_t ManyChangedCells = 512;

// Adds r to a few rectangles that keep apart what lies apart: into one it overlaps, else into an empty
// one, else (more places apart than kept) into the first.
void Gather(std::array<Rect, 4>& boxes, const Rect& r)
{
    if (r.Empty()) return;
    Rect* into = nullptr;
    for (Rect& b : boxes)
        if (!b.Empty() && b.Intersects(r)) into = &b;
    if (!into)
        for (Rect& b : boxes)
            if (b.Empty()) into = &b;
    if (!into) into = &boxes[0];
    *into = into->United(r);
}

}  // namespace

void ViewCache::CellsChanged(const CellGrid& cells, const std::vector<ChangedCell>& changed,
                             std::uint64_t generationBefore, ScreenPoint origin, bool complete)
{
    if (!(KeyFor(generationBefore, composedKey_.Cut, origin) == composedKey_) || (changed.empty() && !complete))
        return;  // the next refresh redraws all
    if (changed.size() > ManyChangedCells) return;
    pictures_.UseColors(cells.Colors());  // the boxes are the sprites' of the scene's colours
    // The cells' boxes, gathered into as few rectangles as keep apart what lies apart.
    std::array<Rect, 4> boxes{};
    const Rect view{0, 0, composed_.Width(), composed_.Height()};
    for (const ChangedCell& c : changed) {
        Gather(boxes, CellBox(pictures_, c.X, c.Y, c.Z, c.Before, origin).Intersected(view));
        Gather(boxes, CellBox(pictures_, c.X, c.Y, c.Z, cells.At(c.X, c.Y, c.Z), origin).Intersected(view));
    }
    RedrawBoxes(cells, boxes);
    composedKey_.Grid = cells.Generation();
}

void ViewCache::CutChanged(const CellGrid& cells, const LevelCut& cut)
{
    pictures_.UseColors(cells.Colors());
    // The levels drawn one way before and another now; the boxes of their blocks.
    std::array<Rect, 4> boxes{};
    const Rect view{0, 0, composed_.Width(), composed_.Height()};
    std::size_t count = 0;
    for (int z = WorkMinZ; z <= WorkMaxZ; ++z) {
        if (composedKey_.Cut.At(z) == cut.At(z)) continue;
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
            for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
                const TBlockCell& cell = cells.At(x, y, z);
                if (cell.Kind == BlockKind::Empty) continue;
                const Rect box = CellBox(pictures_, x, y, z, cell, composedKey_.Origin).Intersected(view);
                if (box.Empty()) continue;
                if (++count > ManyChangedCells) {
                    composedKey_ = {};  // the refresh draws it all
                    return;
                }
                Gather(boxes, box);
            }
    }
    composedKey_.Cut = cut;
    RedrawBoxes(cells, boxes);
}

void ViewCache::RedrawBoxes(const CellGrid& cells, std::array<Rect, 4>& boxes)
{
    // Joined boxes may now overlap others: those are joined too, so that no pixel is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (!boxes[i].Empty() && !boxes[j].Empty() && boxes[i].Intersects(boxes[j])) {
                    boxes[i] = boxes[i].United(boxes[j]);
                    boxes[j] = {};
                    merged = true;
                }
    }
    for (const Rect& box : boxes) {
        if (box.Empty()) continue;
        CopyRect(composed_, pictures_.bg, box);
        DrawSceneIn(cells, pictures_, composed_, box, composedKey_.Cut, composedKey_.Origin);
    }
    // What ura has still to take: kept as four rectangles as well.
    for (const Rect& box : boxes) Gather(changedBoxes_, box);
}

void ViewCache::OriginChanged(const CellGrid& cells, ScreenPoint origin)
{
    const ScreenPoint from = composedKey_.Origin;
    const std::array<Rect, 2> exposed = Scroll(composed_, origin.X - from.X, origin.Y - from.Y);
    composedKey_.Origin = origin;
    for (const Rect& r : exposed) {
        if (r.Empty()) continue;
        CopyRect(composed_, pictures_.bg, r);
        DrawSceneIn(cells, pictures_, composed_, r, composedKey_.Cut, origin);
    }
    // Whatever ura held lies elsewhere now.
    uraIsComposedPlusOverlay_ = false;
    changedBoxes_ = {};
}

std::span<const Rect> ViewCache::RefreshView(const CellGrid& cells, const EditState& state, int hx, int hy,
                                             const ViewMarks& marks, ScreenPoint origin)
{
    Surface& ura = pictures_.ura;
    const Rect view{0, 0, pictures_.Image1.Width(), pictures_.Image1.Height()};
    // A view moved over an otherwise current picture moves the picture along.
    if (!(composedKey_.Origin == origin) && composed_.Width() == ura.Width() && composed_.Height() == ura.Height()) {
        Key moved = composedKey_;
        moved.Origin = origin;
        if (moved == KeyFor(cells.Generation(), composedKey_.Cut, origin)) OriginChanged(cells, origin);
    }
    // The floor with all blocks depends only on bg, the grid and the sprites; while none of them has
    // changed, it is kept, and ura differs from it only where the last outline, axes and overlay lie.
    const LevelCut cut = CutAt(state.CurrentZ);
    // A new cut over an otherwise current picture redraws the blocks whose drawing it changed.
    if (!(composedKey_.Cut == cut) && KeyFor(cells.Generation(), composedKey_.Cut, origin) == composedKey_ &&
        composed_.Width() == ura.Width())
        CutChanged(cells, cut);
    const Key key = KeyFor(cells.Generation(), cut, origin);
    const Rect outline = marks.Outline ? marks.Outline->Bounds() : Rect{};
    const Rect axes = marks.Axes ? marks.Axes->Bounds() : Rect{};
    // What ura gets back from composed_ and the marks, and Image1 from ura.
    std::array<Rect, 13> dirty{};
    bool outlineDots = false;  // the outline moved and is redrawn by its pixels
    const Rect oldOutline = shownOutline_;
    if (!(key == composedKey_) || composed_.Width() != ura.Width() || composed_.Height() != ura.Height()) {
        CopyRect(ura, pictures_.bg, view);
        DrawScene(cells, pictures_, ura, origin, cut);
        composed_ = ura;
        composedKey_ = key;
        dirty = {view};
    } else if (!uraIsComposedPlusOverlay_) {
        CopyRect(ura, composed_, view);
        dirty = {view};
    } else {
        const OverlayArea& o = shownOverlay_;
        dirty = {o.Highlight,      o.Ghost,          o.Images[0],      o.Images[1],     o.Images[2],
                 changedBoxes_[0], changedBoxes_[1], changedBoxes_[2], changedBoxes_[3]};
        if (outlineStale_ || !(axes == shownAxes_)) dirty[11] = shownAxes_, dirty[12] = axes;
        for (const Rect& r : dirty) CopyRect(ura, composed_, r);
        // An outline that moved (a drag's, following the pointer) differs from the cached picture only
        // at its own pixels: the old ones get the picture back, then the axes over them, and the new
        // ones are drawn below. Copying its rectangles would cost a good part of the view each time.
        // Image1 is given the same pixels here, so that only the rectangles need copying to it below.
        if (outlineStale_ || !(outline == shownOutline_)) {
            shownOutlineDots_.CopyAt(ura, pictures_.Image1, composed_);
            if (marks.Axes) {
                marks.Axes->DrawIn(ura, shownOutline_);
                marks.Axes->DrawIn(pictures_.Image1, shownOutline_);
            }
            outlineDots = true;
        }
    }
    changedBoxes_ = {};
    // The marks lie on top of everything, so that the highlight never hides them: drawn where ura was
    // redrawn, then again over the overlay.
    const auto drawMarks = [&](const Rect& r) {
        if (marks.Axes) marks.Axes->DrawIn(ura, r);
        if (marks.Outline) marks.Outline->DrawIn(ura, r);
    };
    for (const Rect& r : dirty) drawMarks(r);
    if (outlineDots && marks.Outline) marks.Outline->Dots().DrawIn(ura, pictures_.Image1, outline);
    if (outlineDots || dirty[0] == view) {
        if (marks.Outline) shownOutlineDots_ = marks.Outline->Dots();
        else shownOutlineDots_.Clear();
    }
    shownOutline_ = outline;
    shownAxes_ = axes;
    outlineStale_ = false;
    if (hx == NoCell) shownOverlay_ = {};
    else if (marks.Paste) {
        const ScreenPoint corner = BoxPosition(hx, hy, state.CurrentZ, pictures_.Image2.Width());
        shownOverlay_ = {{}, marks.Paste->Draw(ura, corner + origin)};
    } else shownOverlay_ = overlay_.Draw(pictures_, state, cells.Colors(), hx, hy, marks.Images, origin);
    const OverlayArea& o = shownOverlay_;
    const std::array<Rect, 5> overlay{o.Highlight, o.Ghost, o.Images[0], o.Images[1], o.Images[2]};
    for (const Rect& r : overlay) drawMarks(r);
    uraIsComposedPlusOverlay_ = true;
    std::size_t count = 0;
    for (const auto& list : {std::span<const Rect>(dirty), std::span<const Rect>(overlay)})
        for (const Rect& r : list) {
            if (r.Empty()) continue;
            CopyRect(pictures_.Image1, ura, r);
            shown_[count++] = r;
        }
    if (outlineDots) {
        // Image1 had the old and the new outline's pixels above.
        for (const Rect& r : {oldOutline, outline})
            if (!r.Empty()) shown_[count++] = r;
    }
    return {shown_.data(), count};
}

}  // namespace trevalo
