#pragma once
// The cursor the X server shows, read through XFixes; kept apart from the tests, whose Qt names Xlib's
// macros would clash with.
#include <QImage>
#include <QPoint>

namespace trevalo::testing {

// The cursor shown now, as the server holds it, with its hot spot in `hot`; null when there is no
// server or no cursor.
QImage ShownCursor(QPoint* hot);

}  // namespace trevalo::testing
