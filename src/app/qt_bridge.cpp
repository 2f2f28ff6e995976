/*
 * Copies core pictures into Qt's 32-bit images and builds mouse cursors from rows of characters.
 * Both ToQImage forms make an image of the surface's size and leave the clipping and the colour
 * order to ConvertInto, while ToCursor paints its picture itself.
 */
#include "app/qt_bridge.h"

#include <QPixmap>
#include <algorithm>

namespace trevalo {

void ConvertInto(QImage& image, QPoint at, const Surface& surface, const QRect& area, const Pixel* transparent)
{
    // Added to a surface position, this gives the image position: with `at` x 10 and an area
    // starting at x 4, surface column 4 lands in column 10.
    const QPoint shift = at - area.topLeft();
    // Clipped to both pictures in surface coordinates, so no row pointer leaves either; an empty
    // result runs no loop.
    const QRect r =
        area.intersected(image.rect().translated(-shift)).intersected(QRect(0, 0, surface.Width(), surface.Height()));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const Pixel* __restrict src = surface.Row(y) + r.left();
        auto* __restrict dst =
            reinterpret_cast<QRgb*>(image.bits() + static_cast<qsizetype>(y + shift.y()) * image.bytesPerLine()) +
            r.left() + shift.x();
        const int n = r.width();
        // Red and blue change places, and the pixel becomes opaque: a loop the compiler vectorises.
        for (int x = 0; x < n; ++x)
            dst[x] = 0xFF000000u | ((src[x] & 0xFFu) << 16) | (src[x] & 0xFF00u) | ((src[x] >> 16) & 0xFFu);
        if (transparent)
            for (int x = 0; x < n; ++x)
                if (src[x] == *transparent) dst[x] = 0;
    }
}

QImage ToQImage(const Surface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    ConvertInto(image, {0, 0}, surface, image.rect());
    return image;
}

QImage ToQImage(const Surface& surface, Pixel transparent)
{
    // This format keeps the alpha that ConvertInto clears.
    QImage image(surface.Width(), surface.Height(), QImage::Format_ARGB32);
    ConvertInto(image, {0, 0}, surface, image.rect(), &transparent);
    return image;
}

QCursor ToCursor(const CursorImage& cursor, int zoom, qreal ratio, HotSpotIn hotSpot)
{
    const int k = std::max(1, qRound(zoom * ratio));
    // The row count serves as the width too, so each row needs at least that many characters.
    const int size = static_cast<int>(cursor.Rows.size());
    QImage picture(size * k, size * k, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const char c = cursor.Rows[y / k][x / k];
            picture.setPixel(x, y, c == 'K' ? qRgb(0, 0, 0) : c == 'W' ? qRgb(255, 255, 255) : qRgba(0, 0, 0, 0));
        }
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(ratio);
    // At zoom 2 and ratio 2, a hot spot at 5 becomes 20 in device pixels or 10 in logical ones.
    const int hot = hotSpot == HotSpotIn::DevicePixels ? k : zoom;
    return QCursor(pixmap, cursor.HotX * hot, cursor.HotY * hot);
}

}  // namespace trevalo
