#pragma once
// A pointer move delivered to a widget as the window system would deliver it. (QTest's own mouseMove
// moves the cursor and produces nothing when the cursor is already at that spot of the screen.)
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A view pixel over floor cell (x, y) on level 1: inside its highlight diamond, whose box lies at the
// projection.
inline QPoint Over(int x, int y) { return {60 + 6 * (x - y), 133 + 3 * (x + y)}; }

inline void MoveTo(QWidget* w, int x, int y, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A click as the window system delivers it when no other button is held, whatever QTest last pressed.
inline void ClickAlone(QWidget* w, Qt::MouseButton button, QPoint at)
{
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}
