#include "app/qt_bridge.h"

#include <QBitmap>

namespace trevalo {

namespace {

QRgb ToQRgb(Pixel p) { return qRgb(RedOf(p), GreenOf(p), BlueOf(p)); }

}  // namespace

QImage ToQImage(const Surface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        const Pixel* src = surface.Row(y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x) dst[x] = ToQRgb(src[x]);
    }
    return image;
}

QImage ToQImage(const Surface& surface, Pixel transparent)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        const Pixel* src = surface.Row(y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x) dst[x] = src[x] == transparent ? qRgba(0, 0, 0, 0) : ToQRgb(src[x]);
    }
    return image;
}

QCursor ToCursor(const CursorImage& cursor)
{
    // Two bitmaps: the first holds the black pixels, the second every pixel that is drawn at all.
    const int size = static_cast<int>(cursor.Rows.size());
    QImage shape(size, size, QImage::Format_MonoLSB), mask(size, size, QImage::Format_MonoLSB);
    shape.fill(0);
    mask.fill(0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const char c = cursor.Rows[y][x];
            shape.setPixel(x, y, c == 'K' ? 1 : 0);
            mask.setPixel(x, y, c == '.' ? 0 : 1);
        }
    return QCursor(QBitmap::fromImage(shape), QBitmap::fromImage(mask), cursor.HotX, cursor.HotY);
}

}  // namespace trevalo
