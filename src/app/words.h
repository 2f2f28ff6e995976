#pragma once
// The words the window says about the scene, for those who cannot see it or tell its colours apart,
// in the user's language.
#include <QString>

#include "files/palette_file.h"
#include "studio/studio.h"

namespace trevalo {

// A preset's name, as a swatch is named: "Red".
QString ColorName(int color);
// A colour of the scene's: a preset's face by the preset's name, any other by the nearest of some thirty
// named colours and its code ("Dark teal #004040").
QString ColorName(FaceColor face);
// Why a file's colour lines were not read, naming the line; and why a palette file gave no colours.
QString ColorLinesFaultText(ColorFault fault, int line);
QString PaletteFileFaultText(const PaletteFileResult& result);
// The hovered cell and what stands there: "x:27 y:17 level 1: red cube", or "…: empty".
// A colour of `colors` that is a preset's face is named as the preset, any other by ColorName's words.
QString CellDescription(const HoveredCell& cell, const Palette& colors);

}  // namespace trevalo
