#include "studio/scene_view.h"

#include <algorithm>

#include "render/floor.h"
#include "scene/edit.h"

namespace trevalo {

SceneView::SceneView(Pictures& pictures, int width, int height)
    : pictures_(pictures), width_(width), height_(height),
      picks_(pictures.Image2.Width(), CanvasWidth, CanvasHeight, {CanvasViewX, CanvasViewY}), cache_(pictures)
{}

namespace {

// Where the camera's corner may lie along an axis: inside the world, or the world centred in a view
// larger than it.
int Kept(int at, int view, int world)
{
    return view >= world ? -((view - world + 1) / 2) : std::clamp(at, 0, world - view);
}

}  // namespace

void SceneView::Resize(int width, int height, int x, int y)
{
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    cameraX_ = Kept(x, width_, CanvasWidth);
    cameraY_ = Kept(y, height_, CanvasHeight);
    pictures_.Image1 = Surface(width_, height_);
    pictures_.ura = Surface(width_, height_);
    pictures_.bg = Surface(width_, height_);
    TileViewFloorIn(pictures_, Origin(), Area());
    cache_.Resized();
}

bool SceneView::MoveCamera(int x, int y)
{
    x = Kept(x, width_, CanvasWidth);
    y = Kept(y, height_, CanvasHeight);
    if (x == cameraX_ && y == cameraY_) return false;
    const ScreenPoint before = Origin();
    cameraX_ = x, cameraY_ = y;
    // The floor moves along with the view; only what comes into it is tiled.
    for (const Rect& exposed : Scroll(pictures_.bg, Origin().X - before.X, Origin().Y - before.Y))
        TileViewFloorIn(pictures_, Origin(), exposed);
    return true;
}

void SceneView::MarksChanged(const Mirror& mirror, int level)
{
    if (mirror.On()) axes_.Make(pictures_, mirror, level, Origin());
    else axes_.Clear();
    cache_.OutlineChanged();
}

std::span<const Rect> SceneView::Refresh(const CellGrid& cells, const EditState& state, int hx, int hy, ViewMarks marks,
                                         const Mirror* mirror)
{
    // Left undrawn, the cache's picture no longer matches the grid, so the next refresh is a whole one.
    if (!shown_) return {};
    ghostImages_.clear();
    if (mirror && mirror->On()) {
        marks.Axes = &axes_;
        // The ghost's images, where a click would place them; a paste is not mirrored.
        if (hx != NoCell && !marks.Paste)
            for (const Placement& image : MirrorImages(*mirror, {hx, hy, state.PlaceKind}))
                if (FootprintInWorkingRange(image.X, image.Y, state.CurrentZ, image.Kind) &&
                    FootprintFits(cells, image.X, image.Y, state.CurrentZ, image.Kind))
                    ghostImages_.push_back(image);
        marks.Images = ghostImages_;
    }
    return cache_.RefreshView(cells, state, hx, hy, marks, Origin());
}

}  // namespace trevalo
