#pragma once
// Recolouring of sprites in HSV space.
#include <array>

#include "gfx/surface.h"
#include "scene/edit_state.h"
#include "scene/palette.h"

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

// The colour of the cube's main face in the red base sprite, which a colour of the palette names.
constexpr Pixel BaseFace = 0x4040EE;  // (238, 64, 64)

// One pixel through the tint; black stays black.
Pixel TintPixel(Pixel c, const ColorPreset& shift);

// Writes the tinted source into the top-left corner of blocktemp, as wide and high as the source.
// The rest of blocktemp keeps what it held.
void TintSprite(Surface& blocktemp, const Surface& source, const ColorPreset& shift);

// The tint that makes a palette colour: a preset's face gives the preset; any other face the tint that
// turns BaseFace into the colour nearest to it in squared RGB distance, of equally near ones the one with
// the smallest |SatDelta| + |ValDelta|, then the lowest HueShift.
ColorPreset TintForFace(FaceColor face);

}  // namespace trevalo
