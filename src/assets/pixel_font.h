#pragma once
// A small seven-pixel-high font for the lettering in the built-in pictures.
#include <string>

#include "gfx/surface.h"

namespace trevalo {

// Width in pixels of text in the font at scale 1, with one blank column between letters.
int TextWidth(const std::string& text);
// Draws text with its top-left corner at (x, y); every font pixel becomes a scale × scale square.
void DrawText(Surface& target, int x, int y, const std::string& text, Pixel color, int scale = 1);

}  // namespace trevalo
