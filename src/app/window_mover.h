#pragma once
// The frameless window's moves and resizes by hand, and where the pointer truly is. Qt's idea of the window's place
// and of the pointer's position is not always the window system's, so this object watches the mouse
// events of the window system itself, of the labels that drag the window, of the pen button and of the
// outline around the view.
//
// A move of the window is in one of three states:
// - Still: nothing moves the window. A left press on a label starts a move: SystemMove where the window
//   system's own move can be trusted and starts, Following elsewhere and where there is none.
// - Following: every move over a label with the left button held puts the window where the pointer's
//   travel since the press takes it. It ends at the left button's release, at a move seen without the
//   left button held (its release went elsewhere), and at any other press. So a pointer with no button
//   held never moves the window, whatever was lost on the way.
// - SystemMove: the window system moves the window and has the release. It ends at the next event of a
//   press or release; at the first move after the press, the release that Wayland compositors keep (and
//   until which Qt reports the button held) is given to the label, and the move goes on buttonless.
// - Resizing: a left press on a grip of the frame started a resize that the window system could not
//   take (bare X has no window manager to do it); every move with the left button held moves the
//   grip's edges with the pointer, in whole art pixels, and it ends as Following does. Where the window
//   system resizes, the state is SystemMove.
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

class QMouseEvent;
class QWidget;
class QWindow;

namespace trevalo {

class WindowMover : public QObject {
public:
    enum class State { Still, Following, SystemMove, Resizing };

    struct Parts {
        QWidget* Window = nullptr;                // the form
        QWidget* View = nullptr;                  // the picture whose pixels the pointer picks
        QWidget* Outline = nullptr;               // the frame around the view, which hands its events on to it
        QWidget* Title = nullptr;                 // a left press here starts a move
        QWidget* Coordinates = nullptr;           // so does one here
        QWidget* PenButton = nullptr;             // its release anywhere opens the menu there
        std::function<void(QPoint)> PenReleased;  // in the pen button's pixels
        std::function<void(Qt::MouseButton)> TitlePressed;  // a press on either label
        std::function<qreal()> Zoom;                        // widget pixels per art pixel of the view
        std::function<QPointF()> ViewOffset = {};           // where the view's picture starts in its widget
        // The window's edges that a left press on each grip moves.
        std::vector<std::pair<QWidget*, Qt::Edges>> Grips = {};
        // The size the window takes for a size that the pointer asks for: whole art pixels, no smaller
        // than the smallest window.
        std::function<QSize(QSize)> FitSize = {};
        // Starts the window system's own move and says whether it did; by default, where Qt's idea of
        // the window's place is the pointer's.
        std::function<bool()> StartSystemMove = {};
        // The same for a resize by those edges.
        std::function<bool(Qt::Edges)> StartSystemResize = {};
    };
    explicit WindowMover(const Parts& parts);

    // Once the window system's window exists: its own events are watched too.
    void WatchWindow(QWindow* window);
    // A left press on a label: the window moves with the pointer until the button is released.
    void StartMove();
    // A left press on a grip: the window's edges follow the pointer until the button is released.
    void StartResize(Qt::Edges edges);
    State Current() const { return state_; }
    // Where the window's corner lies on the screen, as the pointer's last position says.
    QPoint WindowOrigin() const { return windowOrigin_; }
    // At a scale of 2 or more, Qt rounds a pointer position to whole window pixels for the widgets, so
    // the last device pixels of an art pixel count as the next one. The window system's own event, seen
    // first, keeps the fraction: the art pixel under the pointer, to the device pixel, for a position in
    // the view as the widget got it; `given` itself when no such event came first (a test's own event).
    QPoint PointerInView(QPoint given) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool WindowEvent(QWindow* window, QMouseEvent& mouse);
    bool LabelEvent(const QMouseEvent& mouse);
    // A mouse event on the outline whose position lies inside the view goes to the view; true when it
    // did.
    bool ForwardToView(const QMouseEvent& mouse);
    void NotePointer(const QObject* watched, const QMouseEvent& mouse);
    bool StartTrustedSystemMove();
    bool GripEvent(Qt::Edges edges, const QMouseEvent& mouse);

    Parts parts_;
    State state_ = State::Still;
    QPointF exactPointer_{-1e9, -1e9};  // in the window, as the window system gave it
    QPoint pointer_;                    // on the screen, at the last event on a label or the pen
    QPoint windowOrigin_;               // the window's corner that pointer_ gives
    QPoint moveFrom_;                   // while Following: the corner and the pointer at the press
    QPoint movePointerFrom_;
    QRect resizeFrom_;  // while Resizing: the window's place at the press, and the edges that move
    Qt::Edges resizeEdges_;
};

}  // namespace trevalo
