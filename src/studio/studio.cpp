/*
 * Carries out what the user does in the editor: it changes the editing state, redraws the view and
 * prepares pictures for export. An action changes the state or the camera first, then remakes the
 * outline and the mirror's axes if they depend on it, and usually ends in Refresh, which gives the
 * observer the rectangles that changed. Where a method shares its name with a drawing function
 * called through trevalo::, it adds what the cache or the observer must hear. An export is drawn
 * into a job first and encoded later from that job alone.
 */
#include "studio/studio.h"

#include <algorithm>

#include "color/tint.h"
#include "render/compositor.h"
#include "render/floor.h"
#include "render/frame.h"
#include "render/palette.h"

namespace trevalo {

Studio::Studio(StudioObserver* observer) : observer_(observer) {}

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
    // The state comes first: the sprites are tinted from its presets, and the palette is drawn
    // from it.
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
    // The cached view was drawn with the old sprites, so it must hear of the new ones.
    view_.Cache().SpritesChanged();
}

void Studio::DrawPalette(int selectedKind)
{
    trevalo::DrawPalette(pictures_, state_, cells_->Colors(), selectedKind);
    if (observer_) observer_->PaletteChanged();
}

void Studio::DrawFloor(int hue, int satDelta, int valDelta)
{
    // The origin lines the floor up with the camera, wherever that has moved.
    trevalo::DrawFloor(pictures_, hue, satDelta, valDelta, view_.Origin());
    view_.Cache().FloorChanged();
}

bool Studio::DrawFloorScheme(int scheme)
{
    const FloorScheme* s = FloorSchemeAt(scheme);
    if (!s) return false;
    DrawFloor(s->Hue, s->SatDelta, s->ValDelta);
    return true;
}

// Without `marks`, the modes' marks, the mirror's axes and the ghost's images are left out. A
// hidden view is neither drawn nor reported.
void Studio::RefreshView(int hx, int hy, bool marks)
{
    if (!view_.Shown()) return;
    ViewChanged(
        view_.Refresh(*cells_, state_, hx, hy, marks ? modes_.Marks() : ViewMarks{}, marks ? &mirror_ : nullptr));
}

void Studio::DrawSwatches()
{
    Surface* swatches = pictures_.Find("Image6");
    if (!swatches) return;
    // The picture is copied before its first recolouring, with width 0 meaning not yet copied.
    // Each later drawing starts from that copy, not from swatches already recoloured.
    if (builtInSwatches_.Width() == 0) builtInSwatches_ = *swatches;
    trevalo::DrawSwatches(*swatches, builtInSwatches_, Colors());
}

void Studio::Refresh()
{
    if (cells_->Colors().Serial() != shownColors_) ColorsChanged();
    RefreshView(state_.HoverX, state_.HoverY);
}

void Studio::ResizeView(int width, int height) { ResizeView(width, height, view_.Camera().X, view_.Camera().Y); }

void Studio::ResizeView(int width, int height, int x, int y)
{
    view_.Resize(width, height, x, y);
    // The mirror's axes were made for the old origin, so they are remade before the refresh draws
    // them.
    UpdateOutline();
    Refresh();
}

void Studio::DrawFrameOf(Surface& into, int width, int height, int x, int y) const
{
    DrawFrame(pictures_, into, width, height, x, y);
}

bool Studio::MoveCamera(int x, int y)
{
    if (!view_.MoveCamera(x, y)) return false;
    UpdateOutline();
    Refresh();
    return true;
}

// Moves the camera no further than needed, and not at all for a cell already in view. MoveCamera
// then keeps the result within the world.
bool Studio::BringCellIntoView(int x, int y)
{
    // The cell's floor tile, and the block standing on it at the current level.
    const int tileWidth = pictures_.Image2.Width();
    const ScreenPoint floor = BoxPosition(x, y, 0, tileWidth), top = BoxPosition(x, y, state_.CurrentZ, tileWidth);
    const Rect cam = view_.Camera();
    // BoxPosition counts from the first view's corner; adding CanvasViewX and CanvasViewY gives
    // canvas pixels, as the camera uses.
    const int left = floor.X + CanvasViewX, right = left + tileWidth;
    const int upper = std::min(floor.Y, top.Y) + CanvasViewY,
              lower = std::max(floor.Y, top.Y) + CanvasViewY + pictures_.Image2.Height();
    int camX = cam.X, camY = cam.Y;
    // With the camera at 100 and 400 wide, a tile from 480 to 540 ends past 500, so the camera
    // goes to 540 - 400 = 140.
    if (left < camX) camX = left;
    else if (right > camX + cam.W) camX = right - cam.W;
    if (upper < camY) camY = upper;
    else if (lower > camY + cam.H) camY = lower - cam.H;
    return MoveCamera(camX, camY);
}

// The hovered cell stays in the state, so the next Refresh brings the highlight back.
void Studio::ShowViewWithoutOverlay() { RefreshView(NoCell, 0, false); }

FloorCell Studio::HoverAt(int viewX, int viewY)
{
    const FloorCell cell = view_.CellAt(viewX, viewY);
    HoverCell(cell.X, cell.Y);
    return cell;
}

void Studio::HoverCell(int x, int y)
{
    state_.HoverX = x;
    state_.HoverY = y;
    // Off the floor the modes are not asked, but the refresh still runs, so that the old highlight
    // goes.
    if (state_.HasHover() && modes_.Hover(x, y)) UpdateOutline();
    Refresh();
}

void Studio::ChooseKind(int kind)
{
    state_.PlaceKind = kind;
    DrawPalette(kind);
}

void Studio::ChooseFaceBlock() { state_.PlaceKind = BlockKind::FaceLeft; }

void Studio::ChooseColor(std::optional<int> color)
{
    // No colour, or one the palette lacks, leaves the current colour as it is; the palette is
    // redrawn either way.
    if (color && Colors().Has(*color)) state_.CurrentColor = *color;
    DrawPalette(state_.PlaceKind);
}

void Studio::PressPalette(int y)
{
    if (const std::optional<int> kind = KindBandAt(y)) ChooseKind(*kind);
}

void Studio::PressSwatch(int x, int y, PressModifiers modifiers)
{
    const std::optional<int> color = SwatchAt(x, y);
    // Recolouring the selection leaves the current colour alone. A press that misses the swatches
    // goes on to ChooseColor as no colour.
    if (modifiers.Ctrl && color && Selection()) RecolorSelection(*color);
    else ChooseColor(color);
}

void Studio::StepLevel(int step) { SetLevel(state_.CurrentZ + step); }

// Levels past either end stop at the end. The outline is remade if it was made for another level,
// the mirror's axes only if the level really changed. Nothing is refreshed here.
void Studio::SetLevel(int level)
{
    const int before = state_.CurrentZ;
    state_.CurrentZ = std::clamp(level, LowestLevel, HighestLevel);
    if (((Selection() || BoxDragging() != BoxDrag::None) && !modes_.OutlineIsFor(state_.CurrentZ)) ||
        (mirror_.On() && state_.CurrentZ != before))
        UpdateOutline();
}

namespace {

// What a cell shows: the shape of its block, and its colour where that counts.
HoveredCell::Shape ShapeOf(const CellGrid& cells, const TBlockCell& cell)
{
    using Shape = HoveredCell::Shape;
    const auto ramp = [](int kind) {
        return kind == BlockKind::RampRight ? Shape::RampRisingLeft : Shape::RampRisingRight;
    };
    if (cell.Kind == BlockKind::FaceLeft || cell.Kind == BlockKind::FaceRight) return Shape::FaceBlock;
    if (cell.Kind == BlockKind::RampRight || cell.Kind == BlockKind::RampLeft) return ramp(cell.Kind);
    if (cell.Kind == BlockKind::SlabCube) {
        // A slab's cell, or the full column of a ramp: the other cells of its block say which.
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = -1; dy <= 0; ++dy) {
                // The group's cell is the corner with the lowest x and highest y: for group (5, 7)
                // the cells looked at are (5, 6), (5, 7), (6, 6) and (6, 7).
                const int cx = cell.GroupX + dx, cy = cell.GroupY + dy;
                if (!CellGrid::InWorkingRange(cx, cy, cell.GroupZ)) continue;
                const TBlockCell& other = cells.At(cx, cy, cell.GroupZ);
                // A neighbouring block's ramp can lie in this square too, so the whole group must
                // match.
                if (other.GroupX == cell.GroupX && other.GroupY == cell.GroupY && other.GroupZ == cell.GroupZ &&
                    (other.Kind == BlockKind::RampRight || other.Kind == BlockKind::RampLeft))
                    return ramp(other.Kind);
            }
        return Shape::Slab;
    }
    if (cell.Kind >= BlockKind::Cube && cell.Kind <= BlockKind::LastCubeKind) return Shape::Cube;
    return Shape::Empty;
}

}  // namespace

std::optional<HoveredCell> Studio::Hovered() const
{
    if (!state_.HasHover()) return std::nullopt;
    const TBlockCell& cell = cells_->At(state_.HoverX, state_.HoverY, state_.CurrentZ);
    HoveredCell hovered{state_.HoverX + CoordinateOffsetX, state_.HoverY + CoordinateOffsetY, state_.CurrentZ,
                        ShapeOf(*cells_, cell), std::nullopt};
    // The colour stays empty for an empty cell, a face block, or an index the palette no longer
    // has.
    if (hovered.What != HoveredCell::Shape::Empty && hovered.What != HoveredCell::Shape::FaceBlock &&
        Colors().Has(cell.ColorIndex))
        hovered.Color = cell.ColorIndex;
    return hovered;
}

void Studio::SetUpperLevels(UpperLevels upper)
{
    view_.SetUpperLevels(upper);
    Refresh();
}

void Studio::StepUpperLevels()
{
    switch (Upper()) {
    case UpperLevels::Shown: SetUpperLevels(UpperLevels::Faint); break;
    case UpperLevels::Faint: SetUpperLevels(UpperLevels::Hidden); break;
    case UpperLevels::Hidden: SetUpperLevels(UpperLevels::Shown); break;
    }
}

void Studio::NextFloorScheme()
{
    // Tag is always a scheme of the table, so the view follows in any case.
    if (!ShowFloorScheme(state_.Tag)) Refresh();
}

bool Studio::ShowFloorScheme(int scheme)
{
    if (!DrawFloorScheme(scheme)) return false;
    ViewChanged({0, 0, pictures_.Image1.Width(), pictures_.Image1.Height()});  // the bare floor, for a moment
    // Tag names the scheme to show next, and the last one wraps to 0. After start-up it is still 0
    // while scheme 1 is on screen, so the first step shows scheme 0.
    state_.Tag = (scheme + 1) % FloorSchemeCount;
    Refresh();
    return true;
}

std::vector<std::uint8_t> Studio::Picture(const PictureFormat& format, int scale, bool withOverlay)
{
    if (withOverlay) Refresh();
    else ShowViewWithoutOverlay();
    return Encode(format, {pictures_.Image1, nullptr, scale});
}

Studio::ExportJob Studio::PrepareExport(const PictureFormat& format, ExportOptions options) const
{
    if (!format.KeepsTransparency) options.Transparent = false;
    options = ShownRegion(options);
    ExportJob job;
    // Only the address is kept, so the format must outlive the job.
    job.Format = &format;
    // Drawn at 1x, which is small whatever the options; the size is known from it.
    std::optional<ExportPicture> picture = DrawExport(*cells_, pictures_, options, &exportScratch_);
    if (!picture) {
        job.Why = Exported::Failure::NothingToCrop;
        return job;
    }
    // Set before the limit is checked, so that a picture refused as too large still tells its
    // size.
    job.Size = {0, 0, picture->Width(), picture->Height()};
    if (!FitsPictureLimit(job.Size.W, job.Size.H)) {
        job.Why = Exported::Failure::TooLarge;
        return job;
    }
    job.Picture = std::move(*picture);
    return job;
}

Studio::ExportJob Studio::PrepareThumbnail(const PictureFormat& format, int size) const
{
    // At least 1, as the size divides below.
    size = std::max(size, 1);
    ExportJob job = PrepareExport(format, {true, true, ThumbnailMargin, 1, {}});
    // When there is nothing to crop, the default options are tried instead; other failures are
    // returned as they are.
    if (job.Why == Exported::Failure::NothingToCrop) job = PrepareExport(format, {});
    if (job.Why != Exported::Failure::None) return job;
    const int w = job.Picture.Pixels.Width(), h = job.Picture.Pixels.Height();
    // Whole factors only: for size 128, 60 × 40 is enlarged by min(2, 3) = 2 to 120 × 80, while
    // 300 × 200 is shrunk by max(3, 2) = 3, rounded up so that it fits.
    if (w <= size && h <= size) job.Picture.Scale = std::min(size / w, size / h);
    else job.Picture = ShrunkPicture(job.Picture, std::max((w + size - 1) / size, (h + size - 1) / size));
    job.Size = {0, 0, job.Picture.Width(), job.Picture.Height()};
    // Checked again, since a large `size` can enlarge the picture past the limit it met at 1x.
    if (!FitsPictureLimit(job.Size.W, job.Size.H)) job.Why = Exported::Failure::TooLarge;
    return job;
}

bool Studio::ExportJob::Write(const EncodeSink& sink) const
{
    // Points into this job's own picture; null when the picture has no coverage.
    const Surface* coverage = Picture.Coverage ? &*Picture.Coverage : nullptr;
    return Format->Write({Picture.Pixels, coverage, Picture.Scale}, sink);
}

Studio::Exported Studio::Export(const PictureFormat& format, ExportOptions options) const
{
    const ExportJob job = PrepareExport(format, options);
    Exported out;
    out.Why = job.Why;
    out.Size = job.Size;
    if (job.Why != Exported::Failure::None) return out;
    if (!job.Write(IntoMemory(out.Bytes))) {
        // A failed write may have left part of the picture behind, which is dropped.
        out.Bytes.clear();
        out.Why = Exported::Failure::NoMemory;
    }
    return out;
}

std::optional<Rect> Studio::ExportSize(const ExportOptions& options) const
{
    // Goes through ShownRegion as PrepareExport does, so both work on the same region.
    return trevalo::ExportSize(*cells_, pictures_, ShownRegion(options), &exportScratch_);
}

ExportOptions Studio::ShownRegion(ExportOptions options) const
{
    // A region the caller chose, or the whole scene, is kept. Otherwise a view moved or resized
    // from the default exports what its camera shows.
    if (!options.Whole && !options.Region && !(view_.Camera() == SceneView::DefaultCamera()))
        options.Region = view_.Camera();
    return options;
}

}  // namespace trevalo
