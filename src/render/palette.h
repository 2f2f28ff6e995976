#pragma once
// The kind palette and the colour swatches beneath it.
#include <optional>

#include "render/pictures.h"
#include "scene/grid.h"

namespace trevalo {

// The four previews into the palette's back buffer, the chosen kind in the chosen colour and the
// others in grey, then the part that fits into the visible panel pre.
void DrawPalette(Pictures& pictures, const EditState& state, const Palette& colors, int SelectedKind);

// The kind band of the palette under a pointer row, or none (between the bands and below them).
std::optional<int> KindBandAt(int y);
// The colour swatch under a pointer position, or none.
std::optional<int> SwatchAt(int x, int y);
// Where a kind's band lies in the palette (the whole width), and a swatch in the swatches, with the
// picture's pixels around it; the places that a focus mark goes around.
Rect KindBandArea(int kind);
Rect SwatchArea(int color);

// The six swatches in the first six colours of `colors`: a preset's face in the preset's own swatch of
// `original` (the built-in picture), any other colour as a square of its face, and a place without a
// colour white.
void DrawSwatches(Surface& swatches, const Surface& original, const Palette& colors);

// The eighteen coloured block sprites, by tinting each red base sprite with every preset in turn.
void BuildTintedSprites(Pictures& pictures, const std::array<ColorPreset, ColorCount>& presets);

}  // namespace trevalo
