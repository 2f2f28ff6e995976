#pragma once
// The window's drawn frame.
#include "render/pictures.h"

namespace trevalo {

// Corners copied, edges stretched from a thin strip, the inside white.
void DrawFrame(const Pictures& pictures, Surface& Target);

}  // namespace trevalo
