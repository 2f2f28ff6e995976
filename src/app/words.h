#pragma once
// The words the window says about the scene, for those who cannot see it or tell its colours apart,
// in the user's language.
#include <QString>

#include "studio/studio.h"

namespace trevalo {

// A colour's name, as a swatch is named: "Red".
QString ColorName(int color);
// The hovered cell and what stands there: "x:27 y:17 level 1: red cube", or "…: empty".
QString CellDescription(const HoveredCell& cell);

}  // namespace trevalo
