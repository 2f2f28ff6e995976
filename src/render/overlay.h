#pragma once
// The highlight of the hovered cell and the ghost of the block a left click would place, blended over
// the composed view.
#include "render/pictures.h"
#include "scene/grid.h"

namespace trevalo {

// Round to nearest, ties to the even integer.
int RoundHalfEven(double v);

// Opacity-weighted blend of Source into Target wherever Mask is pure black, rounding half to even.
// Used by the hover overlay and the palette previews.
void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity);

// Highlight and ghost for the hovered cell (hx, hy) into ura, with the kind, level and colour of state.
void DrawOverlay(Pictures& pictures, const EditState& state, int hx, int hy);

}  // namespace trevalo
