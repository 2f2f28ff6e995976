#pragma once
// Pixel art is enlarged by whole factors only. Qt rounds the screen's own factor (from its DPI) by the
// rounding policy; the factors a user or a desktop sets in the environment (QT_SCALE_FACTOR, and
// QT_SCREEN_SCALE_FACTORS, which KDE Plasma sets for a fractional scale) Qt applies as they are. These
// round them the same way, before the application object exists: 1.25 to 1, 1.5 to 2, 1.75 to 2, 2.5
// to 3.
#include <QByteArray>

namespace trevalo {

// The value with every factor in it rounded to a whole one, at least 1; "1.5" or "1.5;2" or
// "DP-1=1.25;HDMI-1=1.75", as Qt reads them. Anything that is not a number is left as it is.
QByteArray WholeScaleFactors(const QByteArray& value);

// Rounds both variables in the environment, where they are set.
void UseWholeScaleFactors();

}  // namespace trevalo
