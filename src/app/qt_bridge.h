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

}  // namespace trevalo
