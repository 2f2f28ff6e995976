#include "app/window_mover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace trevalo {

namespace {

bool IsMouse(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
}

}  // namespace

WindowMover::WindowMover(const Parts& parts) : QObject(parts.Window), parts_(parts)
{
    for (QWidget* watched : {parts_.Title, parts_.Coordinates, parts_.PenButton, parts_.Outline})
        watched->installEventFilter(this);
    for (const auto& [grip, edges] : parts_.Grips) grip->installEventFilter(this);
}

void WindowMover::WatchWindow(QWindow* window)
{
    if (window) window->installEventFilter(this);
}

bool WindowMover::StartTrustedSystemMove()
{
    // The window manager moves the window where Qt knows where the window is: Qt tells it the pointer's
    // screen position as it maps it, and a stale mapping makes the window jump.
    QWindow* window = parts_.Window->windowHandle();
    const bool mapsTruly = window && window->mapToGlobal(QPoint(0, 0)) == windowOrigin_;
    return mapsTruly && window->startSystemMove();
}

void WindowMover::StartMove()
{
    // Elsewhere, and where there is no window manager, the window follows the pointer here.
    if (parts_.StartSystemMove ? parts_.StartSystemMove() : StartTrustedSystemMove()) {
        state_ = State::SystemMove;
        return;
    }
    state_ = State::Following;
    moveFrom_ = windowOrigin_;
    movePointerFrom_ = pointer_;
}

void WindowMover::StartResize(Qt::Edges edges)
{
    QWindow* window = parts_.Window->windowHandle();
    const bool system =
        parts_.StartSystemResize ? parts_.StartSystemResize(edges) : window && window->startSystemResize(edges);
    if (system) {
        state_ = State::SystemMove;
        return;
    }
    state_ = State::Resizing;
    resizeFrom_ = parts_.Window->geometry();
    resizeEdges_ = edges;
    movePointerFrom_ = pointer_;
}

bool WindowMover::GripEvent(Qt::Edges edges, const QMouseEvent& m)
{
    switch (m.type()) {
    case QEvent::MouseButtonPress:
        if (m.button() == Qt::LeftButton) StartResize(edges);
        else if (state_ == State::Resizing) state_ = State::Still;
        return true;
    case QEvent::MouseMove: {
        if (state_ == State::Resizing && !(m.buttons() & Qt::LeftButton)) state_ = State::Still;
        if (state_ != State::Resizing) return false;
        // The edges that move follow the pointer; the others stay where they were.
        const QPoint moved = pointer_ - movePointerFrom_;
        QRect asked = resizeFrom_;
        if (resizeEdges_ & Qt::LeftEdge) asked.setLeft(asked.left() + moved.x());
        if (resizeEdges_ & Qt::RightEdge) asked.setRight(asked.right() + moved.x());
        if (resizeEdges_ & Qt::TopEdge) asked.setTop(asked.top() + moved.y());
        if (resizeEdges_ & Qt::BottomEdge) asked.setBottom(asked.bottom() + moved.y());
        const QSize size = parts_.FitSize ? parts_.FitSize(asked.size()) : asked.size();
        QRect taken(resizeFrom_.topLeft(), size);
        if (resizeEdges_ & Qt::LeftEdge) taken.moveRight(resizeFrom_.right());
        if (resizeEdges_ & Qt::TopEdge) taken.moveBottom(resizeFrom_.bottom());
        if (taken != parts_.Window->geometry()) parts_.Window->setGeometry(taken);
        return true;
    }
    default:
        if (m.button() == Qt::LeftButton && state_ == State::Resizing) state_ = State::Still;
        return false;
    }
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsMouse(event->type())) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (auto* window = qobject_cast<QWindow*>(watched)) return WindowEvent(window, *mouse);
    if (watched == parts_.Outline) return ForwardToView(*mouse);
    NotePointer(watched, *mouse);
    for (const auto& [grip, edges] : parts_.Grips)
        if (watched == grip) return GripEvent(edges, *mouse);
    if (watched == parts_.PenButton) {
        if (event->type() == QEvent::MouseMove) return false;
        // A press of any button belongs to the pen button, so that its release comes back here.
        if (event->type() == QEvent::MouseButtonPress) return mouse->button() != Qt::LeftButton;
        parts_.PenReleased(QPoint(qFloor(mouse->position().x()), qFloor(mouse->position().y())));
        return false;
    }
    return LabelEvent(*mouse);
}

bool WindowMover::WindowEvent(QWindow* window, QMouseEvent& m)
{
    exactPointer_ = m.position();
    if (m.type() != QEvent::MouseMove) {
        // A press ends a move by hand, whose release was lost; a press or release ends the system's.
        // The press that starts a resize by hand comes here first, and the grip starts it after.
        if (m.type() == QEvent::MouseButtonPress || state_ == State::SystemMove) state_ = State::Still;
        return false;
    }
    if ((state_ == State::Following || state_ == State::Resizing) && !(m.buttons() & Qt::LeftButton))
        state_ = State::Still;
    if (state_ != State::SystemMove) return false;
    // The compositor's move kept the release of the press that started it, and until a release Qt
    // gives every move to the label that was pressed. The release comes here, at the first move after
    // the press, and the pointer then moves with no button held.
    state_ = State::Still;
    const Qt::MouseButtons held = m.buttons() & ~Qt::LeftButton;
    QMouseEvent release(QEvent::MouseButtonRelease, m.position(), m.scenePosition(), m.globalPosition(), Qt::LeftButton,
                        held, m.modifiers());
    QCoreApplication::sendEvent(window, &release);
    if (held == m.buttons()) return false;
    QMouseEvent plain(QEvent::MouseMove, m.position(), m.scenePosition(), m.globalPosition(), Qt::NoButton, held,
                      m.modifiers());
    QCoreApplication::sendEvent(window, &plain);
    return true;
}

bool WindowMover::LabelEvent(const QMouseEvent& m)
{
    switch (m.type()) {
    case QEvent::MouseButtonPress:
        if (state_ == State::Following) state_ = State::Still;
        parts_.TitlePressed(m.button());
        return true;
    case QEvent::MouseMove:
        // Only with the left button held: a move without it means its release went elsewhere.
        if (state_ == State::Following && !(m.buttons() & Qt::LeftButton)) state_ = State::Still;
        if (state_ != State::Following) return false;
        parts_.Window->move(moveFrom_ + pointer_ - movePointerFrom_);
        return true;
    default:
        if (m.button() == Qt::LeftButton && state_ == State::Following) state_ = State::Still;
        return false;
    }
}

void WindowMover::NotePointer(const QObject* watched, const QMouseEvent& mouse)
{
    pointer_ = mouse.globalPosition().toPoint();
    const QPoint inWindow = static_cast<const QWidget*>(watched)->mapTo(parts_.Window, mouse.position().toPoint());
    windowOrigin_ = pointer_ - inWindow;
}

QPoint WindowMover::PointerInView(QPoint given) const
{
    // The same event's position as the window system gave it, when it is the one rounded to a widget
    // pixel of the picture pixel `given`.
    // In the picture's pixels; the widget's position may lie half a widget pixel further on.
    const qreal scale = parts_.Zoom();
    const QPointF offset = parts_.ViewOffset ? parts_.ViewOffset() : QPointF();
    const QPointF exact = (exactPointer_ - QPointF(parts_.View->pos()) - offset) / scale;
    const qreal slack = 0.5 / scale;
    const auto same = [slack](qreal e, int g) { return e >= g - slack - 1e-9 && e <= g + 1 - slack + 1e-9; };
    if (!same(exact.x(), given.x()) || !same(exact.y(), given.y())) return given;
    return {qFloor(exact.x() + 1e-9), qFloor(exact.y() + 1e-9)};
}

bool WindowMover::ForwardToView(const QMouseEvent& mouse)
{
    // In the view's widget pixels: the window system's own position when this event is the one it gave.
    QWidget* view = parts_.View;
    QPointF inView = mouse.position() + QPointF(parts_.Outline->pos() - view->pos());
    const QPointF exact = exactPointer_ - QPointF(view->pos());
    if (qAbs(exact.x() - inView.x()) <= 0.5 && qAbs(exact.y() - inView.y()) <= 0.5) inView = exact;
    if (!view->rect().contains(QPoint(qFloor(inView.x()), qFloor(inView.y())))) return false;
    QMouseEvent forwarded(mouse.type(), inView, mouse.globalPosition(), mouse.button(), mouse.buttons(),
                          mouse.modifiers());
    QApplication::sendEvent(view, &forwarded);
    return true;
}

}  // namespace trevalo
