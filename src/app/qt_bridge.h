#pragma once
// The one bridge between core pictures and Qt.
#include <QCursor>
#include <QImage>

#include "assets/catalogue.h"
#include "gfx/surface.h"

namespace trevalo {

// The surface as an opaque 32-bit image.
QImage ToQImage(const Surface& surface);
// The same, with every pixel of the given colour fully transparent.
QImage ToQImage(const Surface& surface, Pixel transparent);
QCursor ToCursor(const CursorImage& cursor);

// Brings the rectangle `area` of an image made by ToQImage (of the same size) up to date with the
// surface, with or without a transparent colour; nothing outside it is touched.
void ConvertInto(QImage& image, const Surface& surface, const QRect& area, const Pixel* transparent = nullptr);

}  // namespace trevalo
