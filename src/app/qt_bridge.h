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
// The cursor with each of its pixels `zoom` logical pixels square, drawn at the device pixel ratio
// `ratio` (whole, as the program's factors are): crisp at every scale, with the hot spot on the same
// pixel. A colour picture rather than two bitmaps, which Qt's Wayland platform shows too. Qt's X
// platform takes the hot spot in device pixels and its Wayland platform in logical ones; `hotSpot`
// says which this platform takes.
enum class HotSpotIn { LogicalPixels, DevicePixels };
QCursor ToCursor(const CursorImage& cursor, int zoom = 1, qreal ratio = 1,
                 HotSpotIn hotSpot = HotSpotIn::LogicalPixels);

// Converts the rectangle `area` of the surface into the image (32 bits a pixel, as ToQImage makes
// them), with its top-left corner at `at`, with or without a transparent colour; nothing else of the
// image is touched.
void ConvertInto(QImage& image, QPoint at, const Surface& surface, const QRect& area,
                 const Pixel* transparent = nullptr);

}  // namespace trevalo
