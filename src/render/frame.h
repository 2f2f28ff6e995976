#pragma once
// The window's drawn frame.
#include "render/pictures.h"

namespace trevalo {

// Corners copied, edges stretched from a thin strip, the inside white.
void DrawFrame(const Pictures& pictures, Surface& Target);
// The same frame for a window of width × height pixels, into a target whose pixel (0, 0) is the
// window's (x, y): a part of the frame, pixel for pixel what the whole frame has there.
void DrawFrame(const Pictures& pictures, Surface& Target, int width, int height, int x, int y);

}  // namespace trevalo
