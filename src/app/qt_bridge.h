#pragma once
// The one bridge between core pictures and Qt.
#include <QCursor>
#include <QImage>

#include "assets/catalogue.h"
#include "render/surface.h"

namespace trevalo {

// The surface as an opaque 32-bit image.
QImage ToQImage(const Surface& surface);
// The same, with every pixel of the given colour fully transparent.
QImage ToQImage(const Surface& surface, Pixel transparent);
// The surface as it was, read back from an image (any format).
Surface FromQImage(const QImage& image);

QCursor ToCursor(const CursorImage& cursor);

}  // namespace trevalo
