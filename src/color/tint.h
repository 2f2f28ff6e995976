#pragma once
// Recolouring of sprites in HSV space.
#include <array>

#include "gfx/surface.h"
#include "scene/edit_state.h"

namespace trevalo {

// The six block colours, as shifts from the red base sprites: red, orange-yellow, blue, green,
// light grey, dark grey.
constexpr std::array<ColorPreset, 6> DefaultColorPresets{{
    {0, 0, 0},
    {40, 45, 10},
    {226, 0, 0},
    {120, -10, -70},
    {0, -255, 0},
    {0, -255, -200},
}};

// The grey of the palette previews that are not selected.
constexpr ColorPreset GreyPreview{0, -255, -30};

// One pixel through the tint; black stays black.
Pixel TintPixel(Pixel c, const ColorPreset& shift);

// Writes the tinted source into the top-left corner of blocktemp, as wide and high as the source.
// The rest of blocktemp keeps what it held.
void TintSprite(Surface& blocktemp, const Surface& source, const ColorPreset& shift);

}  // namespace trevalo
