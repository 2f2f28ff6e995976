#pragma once
// Drawing every block of the grid, cell by cell, back to front.
#include "render/pictures.h"
#include "scene/projection.h"
#include "scene/grid.h"

namespace trevalo {

// Every block of the working range into target, on top of what target holds, with the view's pixel
// (0, 0) at `origin` of target (the view's own place by default).
void DrawScene(const CellGrid& cells, const Pictures& pictures, Surface& target, ScreenPoint origin = {});

// The same, but only inside clip: every cell whose box meets it, in the same order, clipped to it.
// Gives there exactly the pixels DrawScene gives.
void DrawSceneIn(const CellGrid& cells, const Pictures& pictures, Surface& target, const Rect& clip);

// Where cell (x, y, z) draws in the view when it holds kind; empty for a kind that draws nothing.
Rect CellBox(const Pictures& pictures, int x, int y, int z, const TBlockCell& cell);

}  // namespace trevalo
