#pragma once
// Drawing every block of the grid, cell by cell, back to front.
#include "render/pictures.h"
#include "scene/grid.h"

namespace trevalo {

// The sprite of a cell, or nullptr where nothing is drawn for it.
const SpriteRef* SpriteFor(const Pictures& pictures, int kind, int colorIndex);

// Every block of the working range into target, on top of what target holds.
void DrawScene(const CellGrid& cells, const Pictures& pictures, Surface& target);

}  // namespace trevalo
