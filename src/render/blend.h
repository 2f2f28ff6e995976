#pragma once
// The masked, opacity-weighted blend of a picture into a surface: the one computation of the program that
// rounds to nearest. Used by the hover overlay and the palette previews.
#include "gfx/surface.h"

namespace trevalo {

// Round to nearest, ties to the even integer.
int RoundHalfEven(double v);

// Opacity-weighted blend of Source into Target wherever Mask is pure black, rounding half to even.
void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity);

}  // namespace trevalo
