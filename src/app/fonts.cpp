/*
 * Builds fonts sized in pixels, not points, so text keeps its proportion to the pixel-art layout
 * whatever the screen's DPI.
 */
#include "app/fonts.h"

#include <QLabel>

namespace trevalo {

QFont UiFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetTextColor(QLabel* label, const QColor& color)
{
    // Starts from the label's own palette, so its other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
}

QFont CoordinateFont(int zoom)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // At zoom 2 this gives 20 pixels.
    font.setPixelSize(CoordinatePixelSize * zoom);
    font.setStretch(QFont::Condensed);  // where the family is not found by that name
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace trevalo
