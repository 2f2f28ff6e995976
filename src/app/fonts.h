#pragma once
#include <QColor>
#include <QFont>

class QLabel;

namespace trevalo {

constexpr int LabelPixelSize = 11;
constexpr int SplashLabelPixelSize = 10;

// The interface font at a pixel size; DejaVu Sans where the designed faces are not installed.
QFont UiFont(int pixelSize, bool bold);

// A label's text colour on a transparent background; a palette, not a style sheet, which would make
// every change of the text go through the style sheet machinery.
void SetTextColor(QLabel* label, const QColor& color);

// The coordinate text: DejaVu Sans Condensed, so the widest text fits its label whole.
constexpr int CoordinatePixelSize = 10;
QFont CoordinateFont(int zoom = 1);

}  // namespace trevalo
