#include "app/beside.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace trevalo {

BesidePlace PlaceBeside(const QRect& window, const QRect& available, QSize wanted, const QMargins& frame, int narrowest)
{
    const int frameWide = frame.left() + frame.right(), frameHigh = frame.top() + frame.bottom();
    const int left = std::max(0, window.left() - available.left());
    const int right = std::max(0, available.right() - window.right());
    const int room = std::max(left, right);
    const int high = std::max(1, std::min(wanted.height(), available.height() - frameHigh));
    if (room < narrowest)
        return {std::nullopt, {std::max(1, std::min(wanted.width(), available.width() - frameWide)), high}};
    const int wide = std::max(1, std::min(wanted.width(), room - frameWide));
    const int x = right >= left ? window.right() + 1 : window.left() - wide - frameWide;
    const int y = std::clamp(window.top(), available.top(), available.bottom() + 1 - high - frameHigh);
    return {QPoint(x, y), {wide, high}};
}

namespace {

// Under about this many pixels beside the window a sheet is too narrow to read.
constexpr int NarrowestBeside = 300;
// The window manager's frame is known only once the sheet is up, and then a window manager may put a
// framed window that the program moves or resizes the frame's width further on (openbox does). So the
// sheet is placed once, before it is shown, with room for a frame this large, which also keeps a sheet
// placed by its inside, as some window managers place one, clear of the window.
constexpr QMargins FrameAllowance(8, 40, 8, 8);

}  // namespace

void ShowBeside(QWidget* sheet, QWidget* main, QSize wanted)
{
    if (const QScreen* screen = main->screen()) {
        const bool placeable = QGuiApplication::platformName() == "xcb";
        const BesidePlace place =
            PlaceBeside(main->frameGeometry(), screen->availableGeometry(), wanted, FrameAllowance,
                        placeable ? NarrowestBeside : std::numeric_limits<int>::max());
        sheet->resize(place.Size);
        if (place.At) sheet->move(*place.At);
    }
    sheet->show();
}

}  // namespace trevalo
