#pragma once
// Driving the real program through a real X server: xdotool for the pointer and keys, Qt's own grab for
// the screen, and waits instead of single looks.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QtTest>
#include <functional>

namespace trevalo::testing {

inline QString Xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline void MouseTo(QPoint p) { Xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())}); }

// A left-button drag from `from`, `steps` moves of `step` a little apart, as a hand makes it: a window
// manager's or a compositor's resize starts a moment after the press and follows the moves after it.
inline void DragInSteps(QPoint from, QPoint step, int steps)
{
    MouseTo(from);
    QTest::qWait(200);
    Xdotool({"mousedown", "1"});
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(40);
        MouseTo(from + step * i);
    }
    QTest::qWait(200);
    Xdotool({"mouseup", "1"});
}

// Whether the condition holds within the time, tried every 50 ms. Every look at the screen or the window
// list goes through here or through Holds: a search that walks the window tree while another window is
// being destroyed can come back short, and a window is drawn some time after it is mapped.
inline bool WaitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (condition()) return true;
        QTest::qWait(50);
    }
    return condition();
}

// Whether the condition holds at every look over the whole time: for what must not happen.
inline bool Holds(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (!condition()) return false;
        QTest::qWait(50);
    } while (clock.elapsed() < ms);
    return condition();
}

// The whole X screen.
inline QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// The picture of a part of the screen once it has stopped changing: two grabs 200 ms apart alike.
inline QImage Settled(const QRect& area, int ms)
{
    QImage last = Screen().copy(area), now;
    WaitFor(
        [&] {
            QTest::qWait(200);
            now = Screen().copy(area);
            const bool same = now == last;
            last = now;
            return same;
        },
        ms);
    return last;
}

}  // namespace trevalo::testing
