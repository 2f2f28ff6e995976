// The real program on Wayland, with Qt's own Wayland platform, under a real compositor. The compositor
// places windows itself, so the tests find the view on the screen by its picture.
// - Weston's headless backend has no input devices; its screenshooter shows the start-up picture at each
//   output scale.
// - Weston's X11 backend shows its output as a window on the test's X server and takes that server's
//   pointer and keys as its own input devices: xdotool drives the program through the compositor, and
//   the X screen shows what the compositor draws, its cursor included.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "files/scene_file.h"
#include "pictures.h"
#include "scene/grid.h"
#include "render/export.h"
#include "scene/projection.h"
#include "studio/scene_view.h"
#include "x_driver.h"

using trevalo::testing::DragInSteps;
using trevalo::testing::FarCubes;
using trevalo::testing::MouseTo;
using trevalo::testing::Screen;
using trevalo::testing::Settled;
using trevalo::testing::TwoCubes;
using trevalo::testing::WaitFor;
using trevalo::testing::WriteFile;
using trevalo::testing::Xdotool;

namespace {

const QByteArray OneCube = "# Trevalo version 1.0.1\r\n# Size=2\r\n2,0,1,2,0,1,1,1,0\r\n";

// Where `part` lies in `whole`, pixel for pixel; nothing when it does not. Both are compared as 32-bit
// pixels, row by row.
std::optional<QPoint> Find(const QImage& wholeImage, const QImage& partImage)
{
    const QImage whole = wholeImage.convertToFormat(QImage::Format_RGB32);
    const QImage part = partImage.convertToFormat(QImage::Format_RGB32);
    const size_t row = static_cast<size_t>(part.width()) * 4;
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            int same = 0;
            while (same < part.height() &&
                   std::memcmp(whole.constScanLine(y + same) + x * 4, part.constScanLine(same), row) == 0)
                ++same;
            if (same == part.height()) return QPoint(x, y);
        }
    return std::nullopt;
}

// trevalo-render's view of the scene at that scale, with the cell under a view pixel hovered when one
// is given.
QImage Rendered(const QString& scene, int scale, std::optional<QPoint> pointer = std::nullopt)
{
    QStringList options{"--scale", QString::number(scale)};
    if (pointer) {
        const trevalo::FloorCell cell = trevalo::PickCell(pointer->x(), pointer->y());
        options << "--hover" << QString("%1,%2").arg(cell.X).arg(cell.Y);
    }
    return trevalo::testing::RenderedBy(TREVALO_RENDER_BINARY, scene, options);
}

// A Weston of its own, with its own runtime folder and socket, ended with the test.
class Weston {
public:
    // `onX`: the backend shows its output on the test's X server, which it then needs.
    Weston(const QStringList& options, bool onX) : onX_(onX)
    {
        QFile::setPermissions(run.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", run.path());
        QProcessEnvironment own = env;
        if (!onX) own.remove("DISPLAY");
        process.setProcessEnvironment(own);
        process.setWorkingDirectory(run.path());
        process.start("weston", options + QStringList{"--use-pixman", "--socket=trevalo-test", "--idle-time=0"});
    }
    ~Weston()
    {
        process.terminate();
        if (!process.waitForFinished(10000)) process.kill();
        process.waitForFinished(5000);
    }
    // Whether the compositor is up and takes clients, and shows its window on X when it has one (whose
    // class, not its name, xdotool finds).
    bool Ready()
    {
        const bool up = process.waitForStarted(10000) &&
                        WaitFor([&] { return QFileInfo::exists(run.filePath("trevalo-test")); }, 10000) &&
                        (!onX_ || WaitFor(
                                      [] {
                                          return !Xdotool({"search", "--class", "^weston"}).isEmpty();
                                      },
                                      10000));
        if (up && onX_) {
            // The backend moves its pointer by the X pointer's motion from one event to the next, from
            // where the pointer entered its window. A window mapped under the X pointer may be told of
            // no entry, and its first motion then moves nothing, so the two pointers stand apart.
            // Out to both far corners, where each is stopped at the edge, and back: they stand together.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            MouseTo(screen.topLeft());
            MouseTo(screen.bottomRight());
            MouseTo(screen.topLeft());
        }
        return up;
    }
    // The environment of a Wayland client, with no X server to fall back on, and its own state and
    // settings folders.
    QProcessEnvironment Client(const QString& name) const
    {
        QProcessEnvironment client = env;
        client.remove("DISPLAY");
        client.insert("WAYLAND_DISPLAY", "trevalo-test");
        client.insert("QT_QPA_PLATFORM", "wayland");
        client.insert("XDG_STATE_HOME", run.filePath(name + "/state"));
        client.insert("XDG_CONFIG_HOME", run.filePath(name + "/config"));
        client.insert("SDL_AUDIODRIVER", "dummy");
        return client;
    }
    QString Path(const QString& name) const { return run.filePath(name); }

private:
    QTemporaryDir run;
    QProcessEnvironment env;
    bool onX_;
    QProcess process;
};

// A client of the compositor, ended with the test.
class Client {
public:
    Client(const QString& binary, const QStringList& args, const QProcessEnvironment& env)
    {
        process.setProcessEnvironment(env);
        process.start(binary, args);
    }
    ~Client()
    {
        process.terminate();
        if (!process.waitForFinished(10000)) process.kill();
        process.waitForFinished(5000);
    }
    bool Started() { return process.waitForStarted(10000); }
    // What it has written to its standard error so far: with WAYLAND_DEBUG set, its side of the protocol.
    QByteArray Log()
    {
        log += process.readAllStandardError();
        return log;
    }

private:
    QProcess process;
    QByteArray log;
};

// Whether the protocol log shows a surface given a picture of that size, after one of size `after`.
bool ShownInOrder(const QByteArray& log, QSize after, QSize size)
{
    const auto created = [&](QSize s) {
        return QRegularExpression(
                   QString(R"(create_buffer\(new id wl_buffer@(\d+), \d+, %1, %2,)").arg(s.width()).arg(s.height()))
            .match(QString::fromLatin1(log));
    };
    const QRegularExpressionMatch first = created(after), second = created(size);
    return first.hasMatch() && second.hasMatch() && first.capturedStart() < second.capturedStart() &&
           log.contains("attach(wl_buffer@" + second.captured(1).toLatin1() + ",");
}

// The size of the last picture the protocol log shows the program giving a surface at least as large as
// the smallest window: the window's size after a resize; invalid before one.
QSize LastWindowSize(const QByteArray& log)
{
    QSize last;
    QRegularExpressionMatchIterator it =
        QRegularExpression(R"(create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),)")
            .globalMatch(QString::fromLatin1(log));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
        if (size.width() >= 321 && size.height() >= 233) last = size;
    }
    return last;
}

// The bounding box of the pixels that differ between two pictures of the same area, outside `ignored`.
QRect Changed(const QImage& before, const QImage& after, const QRect& ignored = {})
{
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !ignored.contains(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Whether the screen shows the cursor enlarged k times with its hot spot at `pointer`.
bool CursorShownAt(const QImage& screen, QPoint pointer, const trevalo::CursorImage& cursor, int k)
{
    const QImage art = trevalo::testing::CursorEnlarged(cursor, k);
    const QPoint corner = pointer - QPoint(cursor.HotX, cursor.HotY) * k;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            if (qAlpha(art.pixel(x, y)) == 0) continue;
            const QPoint at = corner + QPoint(x, y);
            if (!screen.rect().contains(at) || (screen.pixel(at) & 0xffffff) != (art.pixel(x, y) & 0xffffff))
                return false;
        }
    return true;
}

// A left-button drag from `from` to `to` in ten moves, through the compositor. Weston starts a window's
// move only once the press has reached the window and its answer has come back: on a busy machine (a
// sanitizer's build) moves sent at once may come before it, and the window stays where it was.
void DragThroughTheCompositor(QPoint from, QPoint to)
{
    MouseTo(from);
    Xdotool({"mousedown", "1"});
    QTest::qWait(200);
    for (int i = 1; i <= 10; ++i) MouseTo(from + (to - from) * i / 10);
    Xdotool({"mouseup", "1"});
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheSamePictureAsOnX_data();
    void startsWithTheSamePictureAsOnX();
    void pointerAndKeysReachItThroughTheCompositor();
    void theCursorIsCrispOnAnOutputAtTwo();
    void blocksCopiedInOneProgramPasteInAnother();
    void aCtrlDragFillsABox();
    void theWheelAndAMiddleDragMoveTheView();
    void theWindowResizesByItsFrameFillsTheScreenAndZoomsTheView();
    void aMirroredClickPlacesTwoBlocks();
    void keysAloneBuildASceneThroughTheCompositor();
};

void WaylandTest::startsWithTheSamePictureAsOnX_data()
{
    QTest::addColumn<int>("scale");
    // A Wayland output's scale is whole by protocol.
    QTest::newRow("an output at 1") << 1;
    QTest::newRow("an output at 2") << 2;
    QTest::newRow("an output at 3") << 3;
}

void WaylandTest::startsWithTheSamePictureAsOnX()
{
    QFETCH(int, scale);
    QTemporaryDir files;
    const QString scene = WriteFile(files, "two.tr1", TwoCubes);
    QVERIFY(!scene.isEmpty());
    // --debug lets the screenshooter in.
    Weston weston(
        {"--backend=headless-backend.so", "--width=1100", "--height=800", QString("--scale=%1").arg(scale), "--debug"},
        false);
    QVERIFY(weston.Ready());
    Client program(TREVALO_BINARY, {scene}, weston.Client("program"));
    QVERIFY(program.Started());

    // The compositor's screen, shot again until the view shows the scene, as trevalo-render draws it.
    const QImage view = Rendered(scene, scale);
    QVERIFY(!view.isNull());
    QImage screen;
    std::optional<QPoint> at;
    const bool found = WaitFor(
        [&] {
            const QDir run(weston.Path({}));
            for (const QString& old : run.entryList({"*.png"})) QFile::remove(run.filePath(old));
            QProcess shooter;
            shooter.setProcessEnvironment(weston.Client("shooter"));
            shooter.setWorkingDirectory(run.path());
            shooter.start("weston-screenshooter", {});
            if (!shooter.waitForFinished(10000)) return false;
            const QStringList shots = run.entryList({"*.png"});
            if (shots.isEmpty()) return false;
            screen = QImage(run.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
            return (at = Find(screen, view)).has_value();
        },
        30000);
    QVERIFY2(found, "the view never showed the scene");
    // The window around it is the layout enlarged by the output's scale, every picture crisp.
    const QString differing = trevalo::testing::DifferingSidePicture(screen, *at - QPoint(68, 56) * scale, scale);
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
}

void WaylandTest::pointerAndKeysReachItThroughTheCompositor()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString two = WriteFile(files, "two.tr1", TwoCubes);
    const QString one = WriteFile(files, "one.tr1", OneCube);
    const QString bad = WriteFile(files, "bad.tr1", "# Trevalo version 1.0.1\r\n1,2,3\r\n");
    QVERIFY(!two.isEmpty() && !one.isEmpty() && !bad.isEmpty());
    // The output fills the 1024 × 768 X screen from its corner, so screen and output pixels are one.
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    const QRect desk(0, 32, 1024, 736);  // below the shell's panel, whose clock changes
    const auto desktop = [&] { return Screen().copy(desk).convertToFormat(QImage::Format_RGB32); };
    const QPoint panel(512, 2);  // no window is placed over the panel, and the pointer there is above the desk
    MouseTo(panel);

    QProcessEnvironment env = weston.Client("program");
    env.insert("WAYLAND_DEBUG", "1");
    env.insert("SDL_AUDIODRIVER", "disk");  // each sound's samples, written to a file
    env.insert("SDL_DISKAUDIOFILE", weston.Path("sound.raw"));
    Client program(TREVALO_BINARY, {two}, env);
    QVERIFY(program.Started());

    // The splash, drawn after the window: the protocol log shows it, since on a busy machine it may be
    // up too briefly for a look at the screen to catch it. Then the window, with the scene it was given.
    QVERIFY2(WaitFor([&] { return ShownInOrder(program.Log(), QSize(321, 233), QSize(260, 118)); }, 20000),
             "the splash never showed");
    const QImage view1 = Rendered(two, 1);
    QVERIFY(!view1.isNull());
    std::optional<QPoint> at;
    QVERIFY2(WaitFor([&] { return (at = Find(Screen(), view1)).has_value(); }, 20000), "the view never showed");
    QPoint window = *at - QPoint(68, 56);
    QCOMPARE(trevalo::testing::DifferingSidePicture(Screen(), window, 1), QString());
    // Where the window stands now, waited for: the view's picture at a window corner.
    const auto standsAt = [&](QPoint corner, const QImage& view, int k) {
        return WaitFor([&] { return Find(Screen(), view) == corner + QPoint(68, 56) * k; }, 10000);
    };

    // A pointer that enters a surface is told where it is, but moves only with the next motion, as a
    // hand makes it: so every hover comes in two steps. With `leave`, the pointer then goes straight to
    // the panel, leaving the hover as it was and the view clear of the cursor the compositor draws.
    const auto hover = [&](QPoint p, bool leave = false) {
        MouseTo(p + QPoint(1, 1));
        MouseTo(p);
        if (leave) MouseTo(panel);
    };
    // The title, then the coordinate text, drag the window through the compositor's own move, to the
    // pixel.
    const auto drag = [&](QPoint grip, QPoint to, const QImage& view) {
        DragThroughTheCompositor(window + grip, to + grip);
        MouseTo(panel);
        const bool moved = standsAt(to, view, 1);
        if (moved) window = to;
        return moved;
    };
    QVERIFY2(drag(QPoint(100, 10), QPoint(40, 300), view1), "the title");
    QVERIFY2(drag(QPoint(240, 43), QPoint(60, 80), view1), "the coordinate text");
    // The compositor kept the release that ended its move; the view follows the pointer all the same.
    const QPoint inView(150, 40);
    hover(window + QPoint(68, 56) + inView, true);
    const QImage hovered = Rendered(two, 1, inView);
    QVERIFY2(standsAt(window, hovered, 1), "the view after a move");

    // The zoom keys reach it through the compositor's keyboard. The compositor draws the pencil over the
    // view, enlarged alike, its hot spot at the pointer. Ctrl+Minus brings the window back.
    Xdotool({"key", "ctrl+plus"});
    QVERIFY2(standsAt(window, Rendered(two, 2, inView), 2), "Ctrl+Plus");
    QCOMPARE(trevalo::testing::DifferingSidePicture(Screen(), window, 2), QString());
    QPoint pointer = window + (QPoint(68, 56) + inView) * 2;
    hover(pointer);
    QVERIFY2(WaitFor([&] { return CursorShownAt(Screen(), pointer, trevalo::Cursor6(), 2); }, 5000),
             "the pencil at zoom 2");
    MouseTo(panel);
    Xdotool({"key", "ctrl+minus"});
    QVERIFY2(standsAt(window, hovered, 1), "Ctrl+Minus");
    pointer = window + QPoint(68, 56) + inView;
    hover(pointer);
    QVERIFY2(WaitFor([&] { return CursorShownAt(Screen(), pointer, trevalo::Cursor6(), 1); }, 5000), "the pencil");

    // The menu opens at the release point, beside the button, and Esc closes it.
    MouseTo(window + QPoint(288, 10));
    QImage before = Settled(desk, 3000);
    Xdotool({"click", "1"});
    // The button itself looks pressed while its menu is open.
    const QRect button = QRect(window + QPoint(280, 2), QSize(17, 17)).translated(-desk.topLeft());
    QRect menu;
    QVERIFY2(WaitFor([&] { return (menu = Changed(before, desktop(), button)).width() > 60; }, 5000), "the menu");
    QCOMPARE(menu.topLeft() + desk.topLeft(), window + QPoint(288, 10));
    Xdotool({"key", "Escape"});
    QVERIFY2(WaitFor([&] { return desktop() == before; }, 5000), "Esc on the menu");

    // The open dialog comes up, where the compositor puts it, and Esc closes it.
    MouseTo(window + QPoint(111, 42));
    before = Settled(desk, 3000);
    Xdotool({"click", "1"});
    QVERIFY2(WaitFor([&] { return Changed(before, desktop()).width() > 300; }, 10000), "the open dialog");
    QTest::qWait(500);  // the dialog takes the keyboard once it is shown
    Xdotool({"key", "Escape"});
    // All is as it was, but for the button's own look, which the pointer left for the dialog.
    const QRect openButton = QRect(window + QPoint(96, 32), QSize(30, 20)).translated(-desk.topLeft());
    QVERIFY2(WaitFor([&] { return Changed(before, desktop(), openButton).isEmpty(); }, 5000), "Esc on the open dialog");

    // A file dragged from another program and dropped on the view. The other program stands where the
    // compositor puts it, and the window steps aside if it is in the way. `dropped` judges the outcome
    // while that program still runs, against the screen just before the drag.
    const auto dropFrom = [&](const QString& file, const QImage& shown, const std::function<bool()>& dropped) {
        QImage face(64, 64, QImage::Format_RGB32);
        face.fill(qRgb(255, 0, 255));
        // The compositor fades out the window of the last drop's program for a while after it ended.
        if (!WaitFor([&] { return !Find(Screen(), face); }, 10000)) return false;
        Client source(DRAG_SOURCE_BINARY, {file}, weston.Client("source"));
        if (!source.Started()) return false;
        std::optional<QPoint> from;
        if (!WaitFor([&] { return (from = Find(Screen(), face)).has_value(); }, 10000)) return false;
        const QRect sourceArea = QRect(*from, face.size()).adjusted(-20, -20, 20, 20);
        for (const QPoint corner : {QPoint(40, 60), QPoint(660, 60), QPoint(40, 500), QPoint(660, 500)})
            if (!QRect(corner, QSize(321, 233)).intersects(sourceArea)) {
                if (corner != window && !drag(QPoint(100, 10), corner, shown)) return false;
                break;
            }
        MouseTo(panel);
        before = Settled(desk, 3000);
        const QPoint grip = *from + QPoint(32, 32), target = window + QPoint(68 + 120, 56 + 80);
        MouseTo(grip);
        Xdotool({"mousedown", "1"});
        for (int i = 1; i <= 10; ++i) MouseTo(grip + (target - grip) * i / 10);
        QTest::qWait(300);
        Xdotool({"mouseup", "1"});
        MouseTo(panel);
        return dropped();
    };
    // A bad file is reported in a message box, which Return closes; the load left the scene empty.
    const auto view = [&] { return QRect(window + QPoint(68, 56), QSize(240, 160)); };
    QVERIFY2(dropFrom(bad, hovered,
                      [&] {
                          const auto shown = [&] {
                              const QRect box = Changed(before, desktop(), view().translated(-desk.topLeft()));
                              return box.width() > 100 && box.height() > 60;
                          };
                          if (!WaitFor(shown, 10000)) return false;
                          QTest::qWait(500);  // the box takes the keyboard once it is shown
                          Xdotool({"key", "Return"});
                          return WaitFor([&] { return !shown(); }, 5000);
                      }),
             "a bad file's message box");
    const QString empty = WriteFile(files, "empty.tr1", "# Trevalo version 1.0.1\r\n# Size=1\r\n");
    hover(view().topLeft() + inView, true);
    const QImage emptied = Rendered(empty, 1, inView);
    QVERIFY2(standsAt(window, emptied, 1), "the scene after the bad file");
    // A scene file opens.
    QVERIFY2(dropFrom(one, emptied,
                      [&] {
                          hover(view().topLeft() + inView, true);
                          return standsAt(window, Rendered(one, 1, inView), 1);
                      }),
             "the dropped scene");

    // A click places a block and sounds. The sound device is closed a moment after each sound, and
    // opened again, writing a new file, for the next.
    QTest::qWait(1000);
    QFile::remove(weston.Path("sound.raw"));
    MouseTo(window + QPoint(68 + 60, 56 + 133));
    Xdotool({"click", "1"});
    QVERIFY2(WaitFor(
                 [&] {
                     QFile sound(weston.Path("sound.raw"));
                     return sound.open(QIODevice::ReadOnly) && sound.readAll().count('\0') < sound.size();
                 },
                 5000),
             "the click's sound");
}

void WaylandTest::theCursorIsCrispOnAnOutputAtTwo()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString two = WriteFile(files, "two.tr1", TwoCubes);
    QVERIFY(!two.isEmpty());
    // An output 512 × 384 at scale 2 fills the 1024 × 768 X screen.
    Weston weston({"--backend=x11-backend.so", "--width=512", "--height=384", "--scale=2"}, true);
    QVERIFY(weston.Ready());
    MouseTo(QPoint(512, 2));
    Client program(TREVALO_BINARY, {two}, weston.Client("program"));
    QVERIFY(program.Started());
    const QImage view = Rendered(two, 2);
    std::optional<QPoint> at;
    QVERIFY2(WaitFor([&] { return (at = Find(Screen(), view)).has_value(); }, 20000), "the view never showed");
    // The pencil's pixels are 2 × 2 squares of device pixels, with its hot spot on the same art pixel.
    const QPoint pointer = *at + QPoint(150, 40) * 2;
    MouseTo(pointer + QPoint(2, 2));
    MouseTo(pointer);
    QVERIFY2(WaitFor([&] { return CursorShownAt(Screen(), pointer, trevalo::Cursor6(), 2); }, 5000), "the pencil");
}

void WaylandTest::blocksCopiedInOneProgramPasteInAnother()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString two = WriteFile(files, "two.tr1", TwoCubes);
    const QString empty = WriteFile(files, "empty.tr1", "# Trevalo version 1.0.1\r\n# Size=1\r\n");
    QVERIFY(!two.isEmpty() && !empty.isEmpty());
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    const QPoint panel(512, 2);
    MouseTo(panel);
    // Each program's window, found by its view and then dragged by its title to a place of its own.
    const auto place = [&](const QImage& view, QPoint to) {
        std::optional<QPoint> at;
        if (!WaitFor([&] { return (at = Find(Screen(), view)).has_value(); }, 20000)) return false;
        const QPoint from = *at - QPoint(68, 56) + QPoint(100, 10);
        DragThroughTheCompositor(from, to + QPoint(100, 10));
        MouseTo(panel);
        return WaitFor([&] { return Find(Screen(), view) == to + QPoint(68, 56); }, 10000);
    };
    Client copier(TREVALO_BINARY, {two}, weston.Client("copier"));
    QVERIFY(copier.Started());
    const QPoint a(40, 60), b(660, 420);
    QVERIFY2(place(Rendered(two, 1), a), "the copying window");
    Client paster(TREVALO_BINARY, {}, weston.Client("paster"));
    QVERIFY(paster.Started());
    QVERIFY2(place(Rendered(empty, 1), b), "the pasting window");

    // Ctrl+A and Ctrl+C in the first; in the second, Ctrl+V over a cell and a click there.
    MouseTo(a + QPoint(150, 226));  // the frame's foot: a click there only gives the window the keyboard
    Xdotool({"click", "1"});
    QTest::qWait(300);
    Xdotool({"key", "ctrl+a"});
    Xdotool({"key", "ctrl+c"});
    MouseTo(b + QPoint(150, 226));
    Xdotool({"click", "1"});
    const QPoint inView(150, 40);
    MouseTo(b + QPoint(68, 56) + inView + QPoint(1, 1));
    MouseTo(b + QPoint(68, 56) + inView);
    QTest::qWait(300);
    Xdotool({"key", "ctrl+v"});
    QTest::qWait(300);
    Xdotool({"click", "1"});
    MouseTo(panel);
    // The two cubes land with their corner on the hovered cell, at the current level, blue and red as
    // they were: a click of its own would have placed one red cube.
    const trevalo::FloorCell c = trevalo::PickCell(inView.x(), inView.y());
    const QString pasted = WriteFile(files, "pasted.tr1",
                                     QString("# Trevalo version 1.0.1\r\n# Size=3\r\n"
                                             "%1,%2,1,%1,%2,1,1,1,2\r\n%3,%2,1,%3,%2,1,1,1,0\r\n")
                                         .arg(c.X)
                                         .arg(c.Y)
                                         .arg(c.X + 2)
                                         .toLatin1());
    const QImage wanted = Rendered(pasted, 1, inView);
    QVERIFY2(WaitFor([&] { return Find(Screen(), wanted) == b + QPoint(68, 56); }, 10000), "the pasted cubes");
}

// Where the view of a window just started with `scene` shows, once it has shown; the window is then
// given the keyboard by a click on its frame's foot.
std::optional<QPoint> ViewWithTheKeyboard(const QString& scene)
{
    std::optional<QPoint> at;
    if (!WaitFor([&] { return (at = Find(Screen(), Rendered(scene, 1))).has_value(); }, 20000)) return std::nullopt;
    MouseTo(*at - QPoint(68, 56) + QPoint(150, 226));
    Xdotool({"click", "1"});
    QTest::qWait(300);
    return at;
}

void WaylandTest::aCtrlDragFillsABox()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString empty = WriteFile(files, "empty.tr1", "# Trevalo version 1.0.1\r\n");
    QByteArray cubes = "# Trevalo version 1.0.1\r\n";
    for (int x = 0; x <= 3; ++x)
        for (int y = 0; y <= 2; ++y) cubes += QString("%1,%2,1,%1,%2,1,1,1,0\r\n").arg(x).arg(y).toLatin1();
    const QString filled = WriteFile(files, "filled.tr1", cubes);
    QVERIFY(!empty.isEmpty() && !filled.isEmpty());
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    const QPoint panel(512, 2);
    MouseTo(panel);
    Client program(TREVALO_BINARY, {empty}, weston.Client("program"));
    QVERIFY(program.Started());
    const std::optional<QPoint> at = ViewWithTheKeyboard(empty);
    QVERIFY2(at, "the view never showed");
    const QPoint view = *at;
    // A view pixel over floor cell (x, y), inside its highlight.
    const auto over = [](int x, int y) { return QPoint(60 + 6 * (x - y), 133 + 3 * (x + y)); };
    MouseTo(view + over(0, 0) + QPoint(1, 1));
    MouseTo(view + over(0, 0));
    Xdotool({"keydown", "ctrl"});
    Xdotool({"mousedown", "1"});
    MouseTo(view + over(0, 0) + QPoint(1, 0));
    MouseTo(view + over(3, 2));
    Xdotool({"mouseup", "1"});
    Xdotool({"keyup", "ctrl"});
    MouseTo(panel);
    const QImage wanted = Rendered(filled, 1, over(3, 2));
    QVERIFY2(WaitFor([&] { return Find(Screen(), wanted) == view; }, 10000), "the filled box");
}

// Through the compositor too, the wheel and a middle-button drag move the view, which then shows the
// world's rectangle trevalo-render draws for it, with the pointer's cell highlighted.
void WaylandTest::theWheelAndAMiddleDragMoveTheView()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString scene = WriteFile(files, "far.tr1", FarCubes);
    QVERIFY(!scene.isEmpty());
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    const QPoint panel(512, 2);
    MouseTo(panel);
    Client program(TREVALO_BINARY, {scene}, weston.Client("program"));
    QVERIFY(program.Started());
    const std::optional<QPoint> at = ViewWithTheKeyboard(scene);
    QVERIFY2(at, "the view never showed");
    const QPoint view = *at, pointer(120, 100);
    const trevalo::Rect first = trevalo::SceneView::DefaultCamera();  // the view the program starts with
    int cameraX = first.X, cameraY = first.Y;
    const auto shows = [&] {
        const trevalo::FloorCell cell =
            trevalo::PickCell(pointer.x() + cameraX - first.X, pointer.y() + cameraY - first.Y);
        const QString region = QString("%1,%2,%3,%4").arg(cameraX).arg(cameraY).arg(first.W).arg(first.H);
        const QImage wanted = trevalo::testing::RenderedBy(
            TREVALO_RENDER_BINARY, scene, {"--region", region, "--hover", QString("%1,%2").arg(cell.X).arg(cell.Y)});
        return WaitFor([&] { return Find(Screen(), wanted) == view; }, 10000);
    };
    MouseTo(view + pointer + QPoint(1, 1));
    MouseTo(view + pointer);
    for (int i = 0; i < 3; ++i) Xdotool({"click", "5"});
    cameraY += 48;
    MouseTo(panel);  // the compositor draws the pointer into its output: away from the view
    QVERIFY2(shows(), "the view after the wheel");
    MouseTo(view + pointer);
    Xdotool({"mousedown", "2"});
    MouseTo(view + pointer + QPoint(-1, 0));
    MouseTo(view + pointer + QPoint(-40, -20));
    Xdotool({"mouseup", "2"});
    MouseTo(view + pointer);
    MouseTo(panel);
    cameraX += 40;
    cameraY += 20;
    QVERIFY2(shows(), "the view after the drag");
}

void WaylandTest::theWindowResizesByItsFrameFillsTheScreenAndZoomsTheView()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString scene = WriteFile(files, "far.tr1", FarCubes);
    QVERIFY(!scene.isEmpty());
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    const QPoint panel(512, 2);
    MouseTo(panel);
    QProcessEnvironment env = weston.Client("program");
    env.insert("WAYLAND_DEBUG", "1");  // the sizes of its pictures, in the protocol's log
    Client program(TREVALO_BINARY, {scene}, env);
    QVERIFY(program.Started());
    const std::optional<QPoint> at = ViewWithTheKeyboard(scene);
    QVERIFY2(at, "the view never showed");
    const QPoint view = *at, pointer(200, 150);
    const trevalo::Rect first = trevalo::SceneView::DefaultCamera();
    // Where the view looks, at what factor, in a window of what size: worked out from the rule.
    QPoint camera(first.X, first.Y);
    int factor = 1;
    QSize window(321, 233);
    // The view's picture: as many of the world's pixels as the room holds, in its middle; found on the
    // screen where the room's corner is, or anywhere when that is not known.
    const auto shows = [&](std::optional<QPoint> roomAt) {
        const QSize room = window - QSize(81, 73);
        const QSize size(std::min(room.width() / factor, trevalo::CanvasWidth),
                         std::min(room.height() / factor, trevalo::CanvasHeight));
        camera.setX(std::clamp(camera.x(), 0, trevalo::CanvasWidth - size.width()));
        camera.setY(std::clamp(camera.y(), 0, trevalo::CanvasHeight - size.height()));
        const QPoint offset((room.width() - size.width() * factor) / 2, (room.height() - size.height() * factor) / 2);
        const QPoint pixel((pointer.x() - offset.x()) / factor, (pointer.y() - offset.y()) / factor);
        const trevalo::FloorCell cell =
            trevalo::PickCell(camera.x() + pixel.x() - first.X, camera.y() + pixel.y() - first.Y);
        const QString region =
            QString("%1,%2,%3,%4").arg(camera.x()).arg(camera.y()).arg(size.width()).arg(size.height());
        const QImage wanted = trevalo::testing::RenderedBy(TREVALO_RENDER_BINARY, scene,
                                                           {"--region", region, "--scale", QString::number(factor),
                                                            "--hover", QString("%1,%2").arg(cell.X).arg(cell.Y)});
        return !wanted.isNull() && WaitFor(
                                       [&] {
                                           const std::optional<QPoint> found = Find(Screen(), wanted);
                                           return found && (!roomAt || *found == *roomAt + offset);
                                       },
                                       10000);
    };
    const auto hover = [&](QPoint roomAt) {
        MouseTo(roomAt + pointer + QPoint(1, 1));
        MouseTo(roomAt + pointer);
        QTest::qWait(100);
        MouseTo(panel);  // the compositor draws the pointer into its output: away from the view
    };

    // The frame's bottom-right corner dragged 200 pixels right and 120 down: the compositor's resize.
    const QPoint corner = view - QPoint(68, 56) + QPoint(320, 232);
    MouseTo(corner + QPoint(0, -1));
    DragInSteps(corner, {20, 12}, 10);
    // The compositor's own idea of the drag's start decides the last few pixels: the size is the one
    // the window's last picture has, once it stays.
    QSize seen;
    QVERIFY2(WaitFor(
                 [&] {
                     const QSize last = LastWindowSize(program.Log());
                     const bool settled = last == seen && last.width() > 321 + 150 && last.height() > 233 + 100;
                     seen = last;
                     QTest::qWait(300);
                     return settled;
                 },
                 10000),
             qPrintable(QString("the window's last picture is %1 x %2").arg(seen.width()).arg(seen.height())));
    window = seen;
    hover(view);
    QVERIFY2(shows(view), "the larger view is not the world's rectangle it should show");

    // Ctrl and the wheel away from the user: twice the size, the world's pixel under the pointer kept.
    const QPoint under = camera + pointer;
    MouseTo(view + pointer + QPoint(1, 1));
    MouseTo(view + pointer);
    Xdotool({"keydown", "ctrl"});
    Xdotool({"click", "4"});
    Xdotool({"keyup", "ctrl"});
    MouseTo(panel);
    factor = 2;
    camera = under - QPoint(pointer.x() / 2, pointer.y() / 2);
    QVERIFY2(shows(view), "the zoomed view is not the world's rectangle it should show");

    // F11: the compositor gives the window its whole output, and gives it back.
    Xdotool({"key", "F11"});
    QVERIFY2(WaitFor([&] { return LastWindowSize(program.Log()) == QSize(1024, 768); }, 10000),
             "the window never filled the output");
    window = QSize(1024, 768);
    const QPoint full(68, 56);  // the output is Weston's window, at the X screen's corner
    hover(full);
    QVERIFY2(shows(full), "the view filling the output is not the world's rectangle it should show");
    Xdotool({"key", "F11"});
    QVERIFY2(WaitFor([&] { return LastWindowSize(program.Log()) == seen; }, 10000),
             "the window never came back from the full output");
    window = seen;
    hover(view);
    QVERIFY2(shows(std::nullopt), "the view back from the full output is not where it was");
}

void WaylandTest::aMirroredClickPlacesTwoBlocks()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString empty = WriteFile(files, "empty.tr1", "# Trevalo version 1.0.1\r\n");
    const QString two =
        WriteFile(files, "two.tr1", "# Trevalo version 1.0.1\r\n-2,0,1,-2,0,1,1,1,0\r\n2,0,1,2,0,1,1,1,0\r\n");
    QVERIFY(!empty.isEmpty() && !two.isEmpty());
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    const QPoint panel(512, 2);
    MouseTo(panel);
    Client program(TREVALO_BINARY, {empty}, weston.Client("program"));
    QVERIFY(program.Started());
    const std::optional<QPoint> at = ViewWithTheKeyboard(empty);
    QVERIFY2(at, "the view never showed");
    const QPoint view = *at;
    const auto over = [](int x, int y) { return QPoint(60 + 6 * (x - y), 133 + 3 * (x + y)); };
    const auto hover = [&](int x, int y) {
        MouseTo(view + over(x, y) + QPoint(1, 1));
        MouseTo(view + over(x, y));
        QTest::qWait(100);
    };
    hover(0, 0);
    Xdotool({"key", "m"});  // an axis across x through column 0
    hover(2, 0);
    Xdotool({"click", "1"});  // a cube at (2, 0) and its image at (-2, 0)
    hover(0, 1);
    Xdotool({"key", "m"});  // between columns 0 and 1
    Xdotool({"key", "m"});  // and off
    hover(2, 0);
    MouseTo(panel);
    const QImage wanted = Rendered(two, 1, over(2, 0));
    QVERIFY2(WaitFor([&] { return Find(Screen(), wanted) == view; }, 10000), "the two cubes");
}

// A scene built with keys alone through the compositor, saved with Ctrl+S, and shown as
// trevalo-render draws the saved file, with the keyboard's cursor where the keys left it.
void WaylandTest::keysAloneBuildASceneThroughTheCompositor()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X server for Weston's window");
    QTemporaryDir files;
    const QString scene = WriteFile(files, "keys.tr1", "# Trevalo version 1.0.1\r\n");
    QVERIFY(!scene.isEmpty());
    Weston weston({"--backend=x11-backend.so", "--width=1024", "--height=768"}, true);
    QVERIFY(weston.Ready());
    MouseTo(QPoint(512, 2));
    Client program(TREVALO_BINARY, {scene}, weston.Client("program"));
    QVERIFY(program.Started());
    const std::optional<QPoint> at = ViewWithTheKeyboard(scene);  // a click beside the view, and no more
    QVERIFY2(at, "the view never showed");
    const trevalo::FloorCell first = trevalo::PickCell(120, 80);
    const int x = first.X, y = first.Y;
    // A red cube at (x, y), an orange ramp at (x + 2, y), and a Face Block at (x, y + 2) that is
    // removed again.
    for (const char* k : {"shift+Right", "space", "shift+Right", "shift+Right", "3", "c", "space", "shift+Down",
                          "shift+Down", "shift+Left", "shift+Left", "5", "space", "BackSpace", "ctrl+s"})
        Xdotool({"key", k});
    std::unique_ptr<trevalo::CellGrid> saved = trevalo::CellGrid::Create();
    const auto cells = [&] {
        QFile f(scene);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        saved->ClearWorkingRange();
        if (!trevalo::ReadSceneText(f.readAll().toStdString(), *saved).Valid) return -1;
        int count = 0;
        trevalo::ForEachWorkingCell(
            [&](int cx, int cy, int cz) { count += saved->At(cx, cy, cz).Kind != trevalo::BlockKind::Empty; });
        return count;
    };
    QVERIFY2(WaitFor([&] { return cells() == 5; }, 10000), "the scene saved is not a cube and a ramp");
    QCOMPARE(saved->At(x, y, 1), (trevalo::TBlockCell{x, y, 1, true, trevalo::BlockKind::Cube, 0}));
    QCOMPARE(saved->At(x + 3, y, 1), (trevalo::TBlockCell{x + 2, y, 1, false, trevalo::BlockKind::RampRight, 1}));
    const QImage wanted = trevalo::testing::RenderedBy(
        TREVALO_RENDER_BINARY, scene, {"--hover", QString("%1,%2").arg(x).arg(y + 2), "--kind", "30", "--color", "1"});
    QVERIFY(!wanted.isNull());
    QVERIFY2(WaitFor([&] { return Find(Screen(), wanted) == at; }, 10000), "the view is not the scene built");
}

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
