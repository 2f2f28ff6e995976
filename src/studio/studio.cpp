#include "studio/studio.h"

#include <algorithm>

#include "color/tint.h"
#include "render/compositor.h"
#include "render/floor.h"
#include "render/frame.h"
#include "render/overlay.h"
#include "render/palette.h"

namespace trevalo {

Studio::Studio(StudioObserver* observer) : observer_(observer) {}

void Studio::ViewChanged() const
{
    if (observer_) observer_->ViewChanged();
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
    // The floor is drawn twice, with no hovered cell in between; the second scheme is the one the user
    // first sees, while Tag still names the first.
    const FloorScheme& first = *FloorSchemeAt(0);
    const FloorScheme& second = *FloorSchemeAt(1);
    DrawFloor(first.Hue, first.SatDelta, first.ValDelta);
    state_.HoverX = NoCell;
    state_.HoverY = NoCell;
    DrawFloor(second.Hue, second.SatDelta, second.ValDelta);
    // The empty scene into the back buffer; the view shows the bare floor.
    DrawScene();
    ViewChanged();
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

void Studio::DrawScene() { trevalo::DrawScene(*cells_, pictures_, pictures_.ura); }

void Studio::RefreshView(int hx, int hy)
{
    Surface& ura = pictures_.ura;
    const Surface& Image1 = pictures_.Image1;
    // The floor with all blocks depends only on bg, the grid and the sprites; while none of them has
    // changed, the last full redraw is reused. It holds exactly the pixels a full redraw gives.
    const ComposedKey key{cells_->Generation(), floorGeneration_, spriteGeneration_};
    if (key == composedKey_ && composed_.Width() == ura.Width()) {
        BitBlt(ura, 0, 0, Image1.Width(), Image1.Height(), composed_, 0, 0, RasterOp::Copy);
    } else {
        BitBlt(ura, 0, 0, Image1.Width(), Image1.Height(), pictures_.bg, 0, 0, RasterOp::Copy);
        DrawScene();
        composed_ = ura;
        composedKey_ = key;
    }
    if (hx != NoCell) DrawOverlay(pictures_, state_, hx, hy);
    BitBlt(pictures_.Image1, 0, 0, Image1.Width(), Image1.Height(), ura, 0, 0, RasterOp::Copy);
    ViewChanged();
}

void Studio::Refresh() { RefreshView(state_.HoverX, state_.HoverY); }

void Studio::ShowViewWithoutOverlay() { RefreshView(NoCell, 0); }

FloorCell Studio::HoverAt(int viewX, int viewY)
{
    const FloorCell cell = PickCell(viewX, viewY, TileWidth());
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
        ViewChanged();  // the bare floor, for a moment
        state_.Tag = (state_.Tag + 1) % FloorSchemeCount;
    }
    Refresh();
}

}  // namespace trevalo
