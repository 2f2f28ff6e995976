#pragma once
#include <QFont>

namespace trevalo {

constexpr int LabelPixelSize = 11;
constexpr int SplashLabelPixelSize = 10;

// The interface font at a pixel size; DejaVu Sans where the designed faces are not installed.
QFont UiFont(int pixelSize, bool bold);

// The coordinate text: DejaVu Sans Condensed, so the widest text fits its label whole.
constexpr int CoordinatePixelSize = 10;
QFont CoordinateFont();

}  // namespace trevalo
