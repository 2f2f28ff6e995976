// The window's moves by hand, driven through every order of presses, moves with and without the button
// held, releases that arrive and releases that are lost, and moves that the window system makes itself.
#include <QLabel>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <vector>

#include "app/window_mover.h"

using namespace trevalo;

class MoverTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noButtonlessMoveEverMovesTheWindow();
    void aDragFollowsThePointerUntilTheRelease();
    void aCompositorsMoveHandsTheKeptReleaseToTheLabel();

private:
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    // A mouse event to the window, as the window system gives it, at `screen` on the screen.
    void Send(QEvent::Type type, QPoint screen, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF at = QPointF(screen - window->pos());
        QMouseEvent event(type, at, at, QPointF(screen), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }
    QPoint OverTitle() const { return window->pos() + title->geometry().center(); }
    QPoint OverView() const { return window->pos() + view->geometry().center(); }
    std::vector<Step> Steps();

    std::unique_ptr<QWidget> window;
    QWidget* view = nullptr;
    QWidget* outline = nullptr;
    QLabel* title = nullptr;
    QLabel* coordinates = nullptr;
    QToolButton* pen = nullptr;
    WindowMover* mover = nullptr;
    bool systemMoves = false;  // whether the window system's own move starts
    int titleReleases = 0;     // the left releases the title got
    QPoint pointer;            // on the screen
};

namespace {

// Counts the left releases a widget gets.
class ReleaseCounter : public QObject {
public:
    explicit ReleaseCounter(int& count, QObject* parent) : QObject(parent), count_(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ++count_;
        return false;
    }

private:
    int& count_;
};

}  // namespace

void MoverTest::init()
{
    window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::Window);
    window->setFixedSize(321, 233);
    outline = new QWidget(window.get());
    outline->setGeometry(67, 55, 242, 162);
    view = new QWidget(window.get());
    view->setGeometry(68, 56, 240, 160);
    title = new QLabel("Trevalo 1.0.0", window.get());
    title->setGeometry(24, 3, 249, 16);
    coordinates = new QLabel("x:0  y:0  z:1", window.get());
    coordinates->setGeometry(232, 35, 76, 16);
    pen = new QToolButton(window.get());
    pen->setGeometry(280, 2, 17, 17);
    WindowMover::Parts parts;
    parts.Window = window.get();
    parts.View = view;
    parts.Outline = outline;
    parts.Title = title;
    parts.Coordinates = coordinates;
    parts.PenButton = pen;
    parts.PenReleased = [](QPoint) {};
    parts.TitlePressed = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) mover->StartMove();
    };
    parts.Zoom = [] { return 1; };
    parts.StartSystemMove = [this] { return systemMoves; };
    mover = new WindowMover(parts);
    titleReleases = 0;
    systemMoves = false;
    title->installEventFilter(new ReleaseCounter(titleReleases, title));
    window->move(100, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    mover->WatchWindow(window->windowHandle());
    pointer = OverTitle();
}

void MoverTest::cleanup() { window.reset(); }

std::vector<MoverTest::Step> MoverTest::Steps()
{
    const auto onTitle = [this] { pointer = OverTitle(); };
    return {
        {"a left press on the title",
         [this, onTitle] {
             onTitle(), systemMoves = false, Send(QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
         }},
        {"a left press on the title that the system moves",
         [this, onTitle] {
             onTitle(), systemMoves = true, Send(QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
         }},
        {"a move with the left button held",
         [this] { pointer += QPoint(7, 3), Send(QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton); }},
        {"a move over the title with no button",
         [this, onTitle] { onTitle(), Send(QEvent::MouseMove, pointer + QPoint(5, 0), Qt::NoButton, Qt::NoButton); }},
        {"the left release", [this] { Send(QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton); }},
        {"a left click on the view",
         [this] {
             pointer = OverView();
             Send(QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
             Send(QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
         }},
        {"a move over the view with no button",
         [this] { pointer = OverView(), Send(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton); }},
    };
}

void MoverTest::noButtonlessMoveEverMovesTheWindow()
{
    // Every order of four steps, each from a still window; a release left out is a release lost.
    const std::vector<Step> steps = Steps();
    const int n = int(steps.size());
    for (int code = 0; code < n * n * n * n; ++code) {
        QString done;
        for (int i = 0, c = code; i < 4; ++i, c /= n) {
            const Step& step = steps[c % n];
            done += QString(" / ") + step.name;
            const QPoint before = window->pos();
            step.act();
            const bool buttonless = QString(step.name).contains("no button");
            if (buttonless) QVERIFY2(window->pos() == before, qPrintable("moved by" + done));
            if (buttonless || QString(step.name).contains("click"))
                QVERIFY2(mover->Current() != WindowMover::State::Following, qPrintable("still following after" + done));
        }
        // Back to rest: the button up, the window where it was.
        Send(QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(mover->Current(), WindowMover::State::Still);
        window->move(100, 100);
    }
}

void MoverTest::aDragFollowsThePointerUntilTheRelease()
{
    Send(QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(mover->Current(), WindowMover::State::Following);
    for (int i = 1; i <= 3; ++i) {
        Send(QEvent::MouseMove, pointer + QPoint(10 * i, 4 * i), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window->pos(), QPoint(100 + 10 * i, 100 + 4 * i));
    }
    Send(QEvent::MouseButtonRelease, pointer + QPoint(30, 12), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(mover->Current(), WindowMover::State::Still);
    QCOMPARE(titleReleases, 1);
    Send(QEvent::MouseMove, OverTitle() + QPoint(9, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window->pos(), QPoint(130, 112));
}

void MoverTest::aCompositorsMoveHandsTheKeptReleaseToTheLabel()
{
    // The compositor kept the release, and Qt reports the button held at the next move: the title gets
    // the release then, and the move goes on with no button.
    systemMoves = true;
    Send(QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(mover->Current(), WindowMover::State::SystemMove);
    Send(QEvent::MouseMove, pointer + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(titleReleases, 1);
    QCOMPARE(mover->Current(), WindowMover::State::Still);
    QCOMPARE(window->pos(), QPoint(100, 100));  // the compositor moves it, not this
    Send(QEvent::MouseMove, pointer + QPoint(50, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window->pos(), QPoint(100, 100));
}

QTEST_MAIN(MoverTest)
#include "mover_test.moc"
