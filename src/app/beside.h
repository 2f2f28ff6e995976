#pragma once
// Where a window of help goes beside the main one: on the side of the screen with the most room, no
// larger than that room, so that the main window stays in sight.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace trevalo {

struct BesidePlace {
    std::optional<QPoint> At;  // the frame's corner; none where the window system places it
    QSize Size;                // inside the frame
};

// A window that would be `wanted` large inside a frame of `frame`, beside `window` on a screen whose
// free area is `available` (all in the desktop's logical pixels). It goes left or right of the window,
// whichever has more room (right on a tie), level with its top as far as the screen allows. Where that
// room is narrower than `narrowest`, it is left to the window system. Either way it is no larger than
// the room it gets, and never larger than the screen.
BesidePlace PlaceBeside(const QRect& window, const QRect& available, QSize wanted, const QMargins& frame,
                        int narrowest);

// Shows `sheet`, a window of its own, `wanted` large beside `main` as PlaceBeside says, with room kept
// for the window manager's frame: on X, where a program may place its windows; elsewhere (Wayland)
// only its size is chosen.
void ShowBeside(QWidget* sheet, QWidget* main, QSize wanted);

}  // namespace trevalo
