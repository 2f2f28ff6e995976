/*
 * Copies the X server's current cursor into a QImage over a connection opened and closed within
 * each call.
 */
#include "shown_cursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace trevalo::testing {

QImage ShownCursor(QPoint* hot)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    QImage picture;
    if (XFixesCursorImage* cursor = XFixesGetCursorImage(display)) {
        picture = QImage(cursor->width, cursor->height, QImage::Format_ARGB32);
        // XFixes gives each pixel as an unsigned long, 8 bytes on 64-bit Linux, so rows cannot be
        // copied whole.
        for (int y = 0; y < cursor->height; ++y)
            for (int x = 0; x < cursor->width; ++x)
                picture.setPixel(x, y, static_cast<QRgb>(cursor->pixels[y * cursor->width + x]));
        *hot = QPoint(cursor->xhot, cursor->yhot);
        XFree(cursor);
    }
    XCloseDisplay(display);
    return picture;
}

}  // namespace trevalo::testing
