#pragma once
// The view: its size, the rectangle of the world it shows (the camera), which floor cell lies under each
// of its pixels, the cache of what it last drew, the marks it draws over the scene besides the cell
// highlight (the mirror's axes and the ghost's mirror images) and how it draws the levels above the
// current one. The session keeps the scene and what the user is doing; it reaches the view only through
// this object.
#include <span>
#include <vector>

#include "render/export.h"
#include "render/pictures.h"
#include "render/selection.h"
#include "scene/grid.h"
#include "scene/mirror.h"
#include "scene/projection.h"
#include "studio/view_cache.h"

namespace trevalo {

class SceneView {
public:
    // A view of that many pixels (the window's art pixels); the default is the one the window starts with.
    explicit SceneView(Pictures& pictures, int width = ViewWidth, int height = ViewHeight);
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    // The view made width × height pixels (at least 1 × 1): its surfaces are made anew at that size and
    // the floor drawn in bg, and the camera keeps its corner where it can. The caller remakes the marks
    // (MarksChanged) and refreshes, which draws the whole view.
    void Resize(int width, int height) { Resize(width, height, cameraX_, cameraY_); }
    // The same, with the camera's corner at (x, y), kept as MoveCamera keeps it.
    void Resize(int width, int height, int x, int y);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Area() const { return {0, 0, width_, height_}; }
    // The world's rectangle the view shows, in pixels of the canvas that holds the whole floor at every
    // level (the whole scene's export): view pixel (0, 0) is the camera's top-left corner. It starts at
    // (CanvasViewX, CanvasViewY), the window's first view.
    Rect Camera() const { return {cameraX_, cameraY_, width_, height_}; }
    static constexpr Rect DefaultCamera() { return {CanvasViewX, CanvasViewY, ViewWidth, ViewHeight}; }
    // The camera's top-left corner moved to (x, y), kept where the view lies inside the world (along an
    // axis where the world is smaller than the view, the world is centred in it, any odd pixel to the
    // left or top); bg is the floor there. False when the camera did not move. The caller remakes the
    // marks (MarksChanged) and refreshes.
    bool MoveCamera(int x, int y);
    // Where the first view's pixel (0, 0) lies in this view: what the drawing adds to every position.
    ScreenPoint Origin() const { return {CanvasViewX - cameraX_, CanvasViewY - cameraY_}; }
    // The floor cell under view pixel (x, y), or NoCell in both.
    FloorCell CellAt(int viewX, int viewY) const { return picks_.At(viewX + cameraX_, viewY + cameraY_); }

    // While false, nothing is drawn, and the first refresh once it is true again draws the whole view.
    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    // What the cache must hear of: a new floor, new sprites, a new outline.
    ViewCache& Cache() { return cache_; }
    // Cells an edit wrote, whose boxes the cached picture redraws where the view shows them.
    void CellsChanged(const CellGrid& cells, const std::vector<ChangedCell>& changed, std::uint64_t generationBefore,
                      bool complete = false)
    {
        cache_.CellsChanged(cells, changed, generationBefore, Origin(), complete);
    }
    void SetUpperLevels(UpperLevels upper) { cache_.SetUpperLevels(upper); }
    UpperLevels Upper() const { return cache_.Upper(); }

    // The selection's outline or the mirror changed: the mirror's axes are made anew at this level (none
    // when it is off), and the next refresh draws the outline and the axes where they were and are.
    void MarksChanged(const Mirror& mirror, int level);

    // The floor, the blocks, the highlight and ghost of (hx, hy) (nothing for NoCell) with `marks` over
    // them; with a mirror, also its axes and the ghost's images where a click there would place them.
    // The rectangles of Image1 that changed, valid until the next refresh; none while not shown.
    std::span<const Rect> Refresh(const CellGrid& cells, const EditState& state, int hx, int hy, ViewMarks marks,
                                  const Mirror* mirror);

private:
    Pictures& pictures_;
    int width_, height_;
    int cameraX_ = CanvasViewX, cameraY_ = CanvasViewY;
    PickTable picks_;  // for every pixel of the world and a margin around it, made once
    ViewCache cache_;
    MirrorLines axes_;                    // the mirror's axes at the current level
    std::vector<Placement> ghostImages_;  // the ghost's images that fit, for the refresh under way
    bool shown_ = true;
};

}  // namespace trevalo
