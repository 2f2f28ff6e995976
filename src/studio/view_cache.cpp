#include "studio/view_cache.h"

#include "render/compositor.h"

namespace trevalo {

namespace {

// So many changed cells (an undone NEW or load) that their boxes cover the view: a full redraw is cheaper
// than working them out.
constexpr std::size_t ManyChangedCells = 512;

}  // namespace

void ViewCache::CellsChanged(const CellGrid& cells, const std::vector<ChangedCell>& changed,
                             std::uint64_t generationBefore)
{
    if (!(KeyFor(generationBefore) == composedKey_) || changed.empty()) return;  // the next refresh redraws all
    if (changed.size() > ManyChangedCells) return;
    Rect box;
    for (const ChangedCell& c : changed) {
        box = box.United(CellBox(pictures_, c.X, c.Y, c.Z, c.Before));
        box = box.United(CellBox(pictures_, c.X, c.Y, c.Z, cells.At(c.X, c.Y, c.Z)));
    }
    box = box.Intersected({0, 0, composed_.Width(), composed_.Height()});
    CopyRect(composed_, pictures_.bg, box);
    DrawSceneIn(cells, pictures_, composed_, box);
    composedKey_.Grid = cells.Generation();
    changedBox_ = changedBox_.United(box);
}

std::span<const Rect> ViewCache::RefreshView(const CellGrid& cells, const EditState& state, int hx, int hy,
                                             const ViewMarks& marks)
{
    Surface& ura = pictures_.ura;
    const Rect view{0, 0, pictures_.Image1.Width(), pictures_.Image1.Height()};
    // The floor with all blocks depends only on bg, the grid and the sprites; while none of them has
    // changed, it is kept, and ura differs from it only where the last outline and overlay lie.
    const Key key = KeyFor(cells.Generation());
    const Rect outline = marks.Outline ? marks.Outline->Bounds() : Rect{};
    std::array<Rect, 5> dirty{};  // what ura gets back from composed_ and the outline, and Image1 from ura
    if (!(key == composedKey_) || composed_.Width() != ura.Width()) {
        CopyRect(ura, pictures_.bg, view);
        DrawScene(cells, pictures_, ura);
        composed_ = ura;
        composedKey_ = key;
        dirty = {view};
    } else if (!uraIsComposedPlusOverlay_) {
        CopyRect(ura, composed_, view);
        dirty = {view};
    } else {
        dirty = {shownOverlay_.Highlight, shownOverlay_.Ghost, changedBox_};
        if (outlineStale_ || !(outline == shownOutline_)) dirty[3] = shownOutline_, dirty[4] = outline;
        for (const Rect& r : dirty) CopyRect(ura, composed_, r);
    }
    changedBox_ = {};
    if (marks.Outline)
        for (const Rect& r : dirty) marks.Outline->DrawIn(ura, r);  // again below where the overlay covers it
    shownOutline_ = outline;
    outlineStale_ = false;
    if (hx == NoCell) shownOverlay_ = {};
    else if (marks.Paste)
        shownOverlay_ = {{}, marks.Paste->Draw(ura, BoxPosition(hx, hy, state.CurrentZ, pictures_.Image2.Width()))};
    else shownOverlay_ = overlay_.Draw(pictures_, state, hx, hy);
    // The outline lies on top of everything, so that the highlight never hides it.
    if (marks.Outline)
        for (const Rect& r : {shownOverlay_.Highlight, shownOverlay_.Ghost}) marks.Outline->DrawIn(ura, r);
    uraIsComposedPlusOverlay_ = true;
    std::size_t count = 0;
    for (const Rect& r :
         {dirty[0], dirty[1], dirty[2], dirty[3], dirty[4], shownOverlay_.Highlight, shownOverlay_.Ghost}) {
        if (r.Empty()) continue;
        CopyRect(pictures_.Image1, ura, r);
        shown_[count++] = r;
    }
    return {shown_.data(), count};
}

}  // namespace trevalo
