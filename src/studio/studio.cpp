#include "studio/studio.h"

#include <algorithm>

#include "color/tint.h"
#include "render/compositor.h"
#include "render/floor.h"
#include "render/frame.h"
#include "render/overlay.h"
#include "render/palette.h"

namespace trevalo {

Studio::Studio(StudioObserver* observer) : observer_(observer), picks_(pictures_.Image2.Width()) {}

void Studio::ViewChanged(std::span<const Rect> areas) const
{
    if (observer_) observer_->ViewChanged(areas);
}

void Studio::SetStartupState()
{
    state_.Tag = 0;
    state_.PlaceKind = BlockKind::Cube;
    state_.CurrentZ = LowestLevel;
    state_.CurrentColor = 0;
    state_.ColorPresets = DefaultColorPresets;
}

void Studio::StartUp(const std::function<void()>& between)
{
    SetStartupState();
    BuildTintedSprites();
    DrawPalette(BlockKind::Cube);
    DrawFrame(pictures_, pictures_.Image3);
    if (between) between();
    // The start-up goes through two floor schemes with no hovered cell; the second is the one the user
    // first sees, while Tag still names the first. The first never reaches the screen, and the second
    // covers every pixel it would have drawn, so only the second is drawn.
    const FloorScheme& second = *FloorSchemeAt(1);
    state_.HoverX = NoCell;
    state_.HoverY = NoCell;
    DrawFloor(second.Hue, second.SatDelta, second.ValDelta);
    // The view shows the bare floor.
    ViewChanged({0, 0, pictures_.Image1.Width(), pictures_.Image1.Height()});
}

void Studio::BuildTintedSprites()
{
    trevalo::BuildTintedSprites(pictures_, state_.ColorPresets);
    ++spriteGeneration_;
}

void Studio::DrawPalette(int selectedKind)
{
    trevalo::DrawPalette(pictures_, state_, selectedKind);
    if (observer_) observer_->PaletteChanged();
}

void Studio::DrawFloor(int hue, int satDelta, int valDelta)
{
    trevalo::DrawFloor(pictures_, hue, satDelta, valDelta);
    ++floorGeneration_;
}

bool Studio::DrawFloorScheme(int scheme)
{
    const FloorScheme* s = FloorSchemeAt(scheme);
    if (!s) return false;
    DrawFloor(s->Hue, s->SatDelta, s->ValDelta);
    return true;
}

void Studio::RefreshView(int hx, int hy)
{
    Surface& ura = pictures_.ura;
    const Rect view{0, 0, pictures_.Image1.Width(), pictures_.Image1.Height()};
    // The floor with all blocks depends only on bg, the grid and the sprites; while none of them has
    // changed, it is kept, and ura differs from it only where the last overlay lies.
    const ComposedKey key{cells_->Generation(), floorGeneration_, spriteGeneration_};
    std::array<Rect, 3> dirty{};  // what ura gets back from composed_, and Image1 from ura
    if (!(key == composedKey_) || composed_.Width() != ura.Width()) {
        CopyRect(ura, pictures_.bg, view);
        trevalo::DrawScene(*cells_, pictures_, ura);
        composed_ = ura;
        composedKey_ = key;
        dirty = {view};
    } else if (!uraIsComposedPlusOverlay_) {
        CopyRect(ura, composed_, view);
        dirty = {view};
    } else {
        dirty = {shownOverlay_.Highlight, shownOverlay_.Ghost, changedBox_};
        for (const Rect& r : dirty) CopyRect(ura, composed_, r);
    }
    changedBox_ = {};
    shownOverlay_ = hx == NoCell ? OverlayArea{} : overlay_.Draw(pictures_, state_, hx, hy);
    uraIsComposedPlusOverlay_ = true;
    std::array<Rect, 5> shown;
    std::size_t count = 0;
    for (const Rect& r : {dirty[0], dirty[1], dirty[2], shownOverlay_.Highlight, shownOverlay_.Ghost}) {
        if (r.Empty()) continue;
        CopyRect(pictures_.Image1, ura, r);
        shown[count++] = r;
    }
    ViewChanged(std::span<const Rect>(shown.data(), count));
}

constexpr std::size_t ManyChangedCells = 512;

void Studio::RedrawChanged(const std::vector<ChangedCell>& changed, std::uint64_t generationBefore)
{
    const ComposedKey before{generationBefore, floorGeneration_, spriteGeneration_};
    if (!(before == composedKey_) || changed.empty()) return;  // the next refresh redraws everything anyway
    // So many cells (an undone NEW or load) that their boxes cover the view: a full redraw is cheaper
    // than working them out.
    if (changed.size() > ManyChangedCells) return;
    Rect box;
    for (const ChangedCell& c : changed) {
        box = box.United(CellBox(pictures_, c.X, c.Y, c.Z, c.Before));
        box = box.United(CellBox(pictures_, c.X, c.Y, c.Z, cells_->At(c.X, c.Y, c.Z)));
    }
    box = box.Intersected({0, 0, composed_.Width(), composed_.Height()});
    CopyRect(composed_, pictures_.bg, box);
    DrawSceneIn(*cells_, pictures_, composed_, box);
    composedKey_.Grid = cells_->Generation();
    changedBox_ = changedBox_.United(box);
}

void Studio::Refresh() { RefreshView(state_.HoverX, state_.HoverY); }

void Studio::ShowViewWithoutOverlay() { RefreshView(NoCell, 0); }

FloorCell Studio::HoverAt(int viewX, int viewY)
{
    const FloorCell cell = picks_.At(viewX, viewY);
    HoverCell(cell.X, cell.Y);
    return cell;
}

void Studio::HoverCell(int x, int y)
{
    state_.HoverX = x;
    state_.HoverY = y;
    Refresh();
}

void Studio::ChooseKind(int kind)
{
    state_.PlaceKind = kind;
    DrawPalette(kind);
}

void Studio::ChooseFaceBlock() { state_.PlaceKind = BlockKind::FaceLeft; }

void Studio::ChooseColor(std::optional<int> colour)
{
    if (colour && *colour >= 0 && *colour < ColorCount) state_.CurrentColor = *colour;
    DrawPalette(state_.PlaceKind);
}

void Studio::StepLevel(int step) { state_.CurrentZ = std::clamp(state_.CurrentZ + step, LowestLevel, HighestLevel); }

void Studio::NextFloorScheme()
{
    if (DrawFloorScheme(state_.Tag)) {
        ViewChanged({0, 0, pictures_.Image1.Width(), pictures_.Image1.Height()});  // the bare floor, for a moment
        state_.Tag = (state_.Tag + 1) % FloorSchemeCount;
    }
    Refresh();
}

}  // namespace trevalo
