// Starts the real program under Xvfb, drives it with xdotool and reads the screen back. The suite runs
// twice: on a bare X server and under a window manager (TREVALO_E2E_WM names it), where the window
// manager places, maps and moves windows as on a user's desktop.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "app/fonts.h"
#include "assets/catalogue.h"
#include "pictures.h"
#include "files/scene_file.h"
#include "scene/grid.h"
#include "render/export.h"
#include "scene/projection.h"
#include "studio/scene_view.h"
#include "shown_cursor.h"
#include "studio/studio.h"
#include "x_driver.h"

using trevalo::testing::DifferingSidePicture;
using trevalo::testing::DragInSteps;
using trevalo::testing::FarCubes;
using trevalo::testing::Holds;
using trevalo::testing::MouseTo;
using trevalo::testing::Screen;
using trevalo::testing::Settled;
using trevalo::testing::TwoCubes;
using trevalo::testing::WaitFor;
using trevalo::testing::Xdotool;

namespace {

// The first visible window whose title matches the pattern, or an empty id. One search: it may miss a
// window that is there, so callers wait with it.
QString FindWindowMatching(const QString& pattern)
{
    return Xdotool({"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
}

// The same for a title that is exactly the given one.
QString FindWindow(const QString& title) { return FindWindowMatching("^" + title + "$"); }

// The window whose title matches the pattern, waited for; empty if it never showed within the time.
QString AwaitWindowMatching(const QString& pattern, int ms)
{
    QString id;
    WaitFor([&] { return !(id = FindWindowMatching(pattern)).isEmpty(); }, ms);
    return id;
}

// The same for a title that is exactly the given one.
QString AwaitWindow(const QString& title, int ms) { return AwaitWindowMatching("^" + title + "$", ms); }

// Whether the thing looked for has been missing for 300 ms in a row within the time: one search that finds
// nothing is no proof that a window has gone.
bool AwaitAbsent(const std::function<bool()>& present, int ms)
{
    QElapsedTimer clock, absent;
    clock.start();
    bool missing = false;
    while (clock.elapsed() < ms) {
        if (present()) missing = false;
        else if (!missing) missing = true, absent.start();
        else if (absent.elapsed() >= 300) return true;
        QTest::qWait(50);
    }
    return false;
}

// Whether no window's title has matched the pattern for a while within the time.
bool AwaitGoneMatching(const QString& pattern, int ms)
{
    return AwaitAbsent([&] { return !FindWindowMatching(pattern).isEmpty(); }, ms);
}

bool AwaitGone(const QString& title, int ms) { return AwaitGoneMatching("^" + title + "$", ms); }

// One read of a window's frame on the screen; an invalid rectangle when xdotool gave no whole answer.
QRect ReadGeometry(const QString& id)
{
    const QString out = Xdotool({"getwindowgeometry", "--shell", id});
    QRect r;
    int fields = 0;
    for (const QString& line : out.split('\n')) {
        const int value = line.section('=', 1).toInt();
        if (line.startsWith("X=")) r.moveLeft(value), ++fields;
        if (line.startsWith("Y=")) r.moveTop(value), ++fields;
        if (line.startsWith("WIDTH=")) r.setWidth(value), ++fields;
        if (line.startsWith("HEIGHT=")) r.setHeight(value), ++fields;
    }
    return fields == 4 ? r : QRect();
}

// The main window: titled "Trevalo" like the program's message boxes, and told from them by its shape,
// 321 × 233 at any whole scale. One search, like FindWindow, among the windows of one process.
QString FindMainWindow(qint64 pid)
{
    const QStringList ids =
        Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", "^Trevalo$"})
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QRect r = ReadGeometry(id);
        if (r.isValid() && r.width() * 233 == r.height() * 321) return id;
    }
    return {};
}

// A window's frame, read again until xdotool answers whole (for up to 5 s); invalid if it never did.
QRect WindowGeometry(const QString& id)
{
    QRect r;
    WaitFor([&] { return (r = ReadGeometry(id)).isValid(); }, 5000);
    return r;
}

QPoint WindowPosition(const QString& id) { return WindowGeometry(id).topLeft(); }

// A view pixel over floor cell (x, y) on level 1, inside its highlight.
QPoint Over(int x, int y) { return {60 + 6 * (x - y), 133 + 3 * (x + y)}; }

// Ctrl and the left button held at view pixel `from`, then the pointer to `to`: a fill's drag under
// way, left for the caller to end.
void HoldCtrlDrag(QPoint from, QPoint to)
{
    MouseTo(from);
    Xdotool({"keydown", "ctrl"});
    Xdotool({"mousedown", "1"});
    MouseTo(from + QPoint(1, 0));
    MouseTo(to);
}

// Waits until the window stands at the place; the place it was last seen at goes to `seen`.
bool AwaitPosition(const QString& id, QPoint place, QPoint* seen = nullptr, int ms = 5000)
{
    QPoint at;
    const bool there = WaitFor([&] { return (at = WindowPosition(id)) == place; }, ms);
    if (seen) *seen = at;
    return there;
}

QRgb Color(int r, int g, int b) { return qRgb(r, g, b); }

// Waits, with the pointer at `at`, until the server shows that cursor enlarged k times with its hot spot
// on the same pixel; what it showed last when it never did.
QString AwaitCursor(QPoint at, const trevalo::CursorImage& cursor, int k)
{
    MouseTo(at);
    const QImage wanted = trevalo::testing::CursorEnlarged(cursor, k);
    QPoint hot;
    QImage shown;
    if (WaitFor(
            [&] {
                return (shown = trevalo::testing::ShownCursor(&hot)) == wanted &&
                       hot == QPoint(cursor.HotX, cursor.HotY) * k;
            },
            5000))
        return {};
    return QString("a %1x%2 cursor with its hot spot at %3,%4")
        .arg(shown.width())
        .arg(shown.height())
        .arg(hot.x())
        .arg(hot.y());
}

bool UnderWindowManager() { return qEnvironmentVariableIsSet("TREVALO_E2E_WM"); }

// Under a window manager, waits until the window has the keyboard focus: keys sent before then go
// elsewhere, and a busy machine gives it late. A bare X server sends keys to the window under the pointer.
bool AwaitFocus(const QString& id, int ms)
{
    return !UnderWindowManager() || WaitFor([&] { return Xdotool({"getactivewindow"}) == id; }, ms);
}

// With the left button held, the pointer to `to`; whether the window then stands at `expected`. A window
// manager's move starts from the first pointer motion it sees after taking the pointer: on a busy
// machine it may take it after this motion, so while the window has not followed, the pointer is
// nudged a pixel away and back, as any hand would move it.
bool DragFollows(const QString& id, QPoint to, QPoint expected, int ms)
{
    MouseTo(to);
    QElapsedTimer sinceNudge;
    sinceNudge.start();
    return WaitFor(
        [&] {
            if (WindowPosition(id) == expected) return true;
            if (sinceNudge.elapsed() >= 500) {
                MouseTo(to + QPoint(1, 0));
                MouseTo(to);
                sinceNudge.restart();
            }
            return false;
        },
        ms);
}

// The program as built, or as installed from the package when TREVALO_INSTALLED names it.
QString Binary() { return qEnvironmentVariable("TREVALO_INSTALLED", TREVALO_BINARY); }

// trevalo-render's picture of a scene file, beside the program that is tested.
QImage Rendered(const QString& scene, const QStringList& options = {})
{
    const QString renderer = qEnvironmentVariableIsSet("TREVALO_INSTALLED")
                                 ? QFileInfo(Binary()).dir().filePath("trevalo-render")
                                 : QString(TREVALO_RENDER_BINARY);
    return trevalo::testing::RenderedBy(renderer, scene, options);
}

// One run of the real program, from its start until the splash has gone. Each run has its own state and
// settings folders, so nothing one run leaves there reaches another.
class Program {
public:
    // `sharedHome`, when given, is a home that runs share, as one user's starts do. `wrapper`, when
    // given, is a command the program runs under, such as strace; the program is then its child.
    explicit Program(const QStringList& args = {}, QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                     const QString& folder = {}, const QString& sharedHome = {}, const QStringList& wrapper = {})
        : homePath(sharedHome.isEmpty() ? home.path() : sharedHome), wrapped(!wrapper.isEmpty())
    {
        env.insert("XDG_STATE_HOME", homePath + "/state");
        env.insert("XDG_CONFIG_HOME", homePath + "/config");
        process.setProcessEnvironment(env);
        if (!folder.isEmpty()) process.setWorkingDirectory(folder);
        if (wrapped) process.start(wrapper.first(), wrapper.mid(1) + QStringList{Binary()} + args);
        else process.start(Binary(), args);
    }
    // The program's own process.
    qint64 Pid() const
    {
        if (!wrapped) return process.processId();
        QProcess children;
        children.start("pgrep", {"-P", QString::number(process.processId())});
        children.waitForFinished(5000);
        return children.readAllStandardOutput().trimmed().toLongLong();
    }
    // SIGTERM ends the program at once, whatever it shows, keeping an unsaved scene in its own home.
    ~Program()
    {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
    // Where the program keeps its recovery copies.
    QString StateFolder() const { return homePath + "/state/trevalo"; }
    // Waits for the splash to come and go, then for the main window; false if any of it never happened.
    bool Ready()
    {
        if (!process.waitForStarted(10000)) return false;
        const QString splash = AwaitWindow("subform", 10000);
        if (splash.isEmpty()) return false;
        if (SplashScale > 0) {
            // Its picture, less the words over it, which are type rather than pixel art.
            const QRect words(QPoint(8, 58) * SplashScale, QSize(120, 20) * SplashScale);
            const auto unworded = [&](QImage picture) {
                QPainter(&picture).fillRect(words, Qt::black);
                return picture;
            };
            const QImage wanted =
                unworded(trevalo::testing::Enlarged(trevalo::ToQImage(trevalo::SplashPicture()), SplashScale));
            // The splash is up for about a second. A grab that differs counts only when the splash stood
            // before and after it (a fresh window may be undrawn, a closing one half gone); three such and
            // no match is a fault, while a splash gone before that was seen too briefly to judge.
            int differing = 0;
            bool matched = false;
            WaitFor(
                [&] {
                    const QRect at = ReadGeometry(splash);
                    const bool before = FindWindow("subform") == splash;
                    matched =
                        at.isValid() && unworded(Screen().copy(at).convertToFormat(QImage::Format_RGB32)) == wanted;
                    if (!matched && before && FindWindow("subform") == splash) ++differing;
                    return matched || differing >= 3;
                },
                5000);
            SplashCrisp = matched || differing < 3;
            if (!matched && differing < 3) qWarning("the splash closed before it could be judged");
        }
        if (!AwaitGone("subform", 10000)) return false;
        WaitFor([&] { return !(main = FindMainWindow(Pid())).isEmpty(); }, 10000);
        if (main.isEmpty()) return false;
        // Where the window stands once two reads 200 ms apart agree.
        QRect last = WindowGeometry(main);
        return WaitFor(
            [&] {
                QTest::qWait(200);
                const QRect now = WindowGeometry(main);
                const bool same = now.isValid() && now == last;
                last = now;
                return same;
            },
            10000);
    }
    // Whether the main window has the keyboard focus, waited for (see AwaitFocus).
    bool Focused() const { return AwaitFocus(main, 10000); }
    // The program's visible windows other than the main one: menus, dialogs, message boxes.
    QStringList Others() const
    {
        QStringList ids =
            Xdotool({"search", "--onlyvisible", "--pid", QString::number(Pid())}).split('\n', Qt::SkipEmptyParts);
        ids.removeAll(main);
        for (auto it = ids.begin(); it != ids.end();) {
            const QRect r = WindowGeometry(*it);
            it = r.width() > 1 && r.height() > 1 ? it + 1 : ids.erase(it);  // Qt's hidden helper windows
        }
        return ids;
    }
    QTemporaryDir home;
    QString homePath;
    bool wrapped;
    QProcess process;
    QString main;
    // When set before Ready, the splash is checked to show its picture enlarged by this factor.
    int SplashScale = 0;
    bool SplashCrisp = false;
};

// A file of that name and content in the folder; its path, or empty when it could not be written.
QString WriteScene(const QTemporaryDir& folder, const QString& name, const QByteArray& text)
{
    const QString path = folder.filePath(name);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() ? path : QString();
}

// The blocks of a scene file, once it holds `count` cells, waited for: a save is written by the
// program while the test looks.
std::unique_ptr<trevalo::CellGrid> SavedBlocks(const QString& scene, int count)
{
    std::unique_ptr<trevalo::CellGrid> saved = trevalo::CellGrid::Create();
    const bool found = WaitFor(
        [&] {
            QFile f(scene);
            if (!f.open(QIODevice::ReadOnly)) return false;
            saved->ClearWorkingRange();
            if (!trevalo::ReadSceneText(f.readAll().toStdString(), *saved).Valid) return false;
            int cells = 0;
            trevalo::ForEachWorkingCell(
                [&](int x, int y, int z) { cells += saved->At(x, y, z).Kind != trevalo::BlockKind::Empty; });
            return cells == count;
        },
        10000);
    return found ? std::move(saved) : nullptr;
}

// The cell lines of a scene file or recovery copy: its blocks, field for field, without its comments.
QByteArrayList CellLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArrayList cells;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#')) cells << line.trimmed();
    return cells;
}

// The recovery copies in a state folder.
QStringList Copies(const QString& folder)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({"*.tr1"}, QDir::Files)) paths << folder + "/" + name;
    return paths;
}

// Waits until the folder holds exactly one copy, with that many cell lines; its path, or empty.
QString AwaitCopy(const QString& folder, int cells, int ms)
{
    QString copy;
    WaitFor(
        [&] {
            const QStringList all = Copies(folder);
            return all.size() == 1 && CellLines(copy = all.first()).size() == cells;
        },
        ms);
    return Copies(folder).size() == 1 && CellLines(copy).size() == cells ? copy : QString();
}

// The program's one window besides the main one, once it is up: the offer of a scene left by a run that
// did not end normally, a question, a dialog of its own. Its id, or empty.
QString AwaitOtherWindow(const Program& program)
{
    QString other;
    WaitFor([&] { return program.Others().size() == 1 && !(other = program.Others().first()).isEmpty(); }, 10000);
    return program.Others().size() == 1 ? other : QString();
}

// Return on the offer takes its default answer, Restore; true once the offer has gone.
bool RestoreOffered(const Program& program, const QString& offer)
{
    MouseTo(WindowGeometry(offer).center());
    if (!AwaitFocus(offer, 10000)) return false;
    Xdotool({"key", "Return"});
    return AwaitAbsent([&] { return !program.Others().isEmpty(); }, 10000);
}

// Left clicks on view pixels, each placing a cube on the floor cell under it.
void PlaceCubes(const QString& main, const QList<QPoint>& at)
{
    const QPoint view = WindowPosition(main) + QPoint(68, 56);
    for (const QPoint p : at) {
        MouseTo(view + p);
        Xdotool({"click", "1"});
    }
}

}  // namespace

class EndToEnd : public QObject {
    Q_OBJECT
private slots:
    void startUpPickDragAndClose();
    void freshStartsPlaceMenuAndDragExactly();
    void coordinateTextShowsTheLevelWhole();
    void undoBringsBackWhatNewCleared();
    void opensTheSceneItIsGiven_data();
    void opensTheSceneItIsGiven();
    void reportsAMalformedSceneItIsGiven();
    void replacingUnsavedWorkAsksFirst();
    void savingOverAFileAsksFirst_data();
    void savingOverAFileAsksFirst();
    void aKilledSceneIsOfferedAtTheNextStart();
    void aCopyKilledBeforeItWasInPlaceIsOfferedAtTheNextStart();
    void signalsKeepTheSceneAndEndAtOnce_data();
    void signalsKeepTheSceneAndEndAtOnce();
    void twoProgramsNeverOfferEachOthersScene();
    void twoProgramsOnOneFileLoseNothing();
    void ctrlShiftCPutsThePictureOnTheClipboard();
    void blocksCopiedInOneProgramPasteInAnother();
    void zoomKeysEnlargeByWholeFactorsAndAreRemembered();
    void aCtrlDragFillsABox();
    void aDragADialogInterruptsEndsWithNothingFilled();
    void theKeysSheetOpensBesideTheWindow();
    void aMirroredClickPlacesTwoBlocks();
    void theLevelsAboveAreHiddenAndFollowTheLevel();
    void keysAloneBuildSaveAndShowAScene();
    void theWheelAndAMiddleDragMoveTheViewOverTheWorld();
    void theWindowResizesFillsTheScreenAndZoomsTheViewAtThePointer();
    void kdesDialogsThroughThePortalOpenSaveAndExport();
    void aTypedColourCodeIsSavedAndShownAgain();
};

void EndToEnd::startUpPickDragAndClose()
{
    Program run;
    QProcess& program = run.process;
    QVERIFY(program.waitForStarted(10000));

    // The splash comes up over the main window and leaves after about 1.2 s.
    const QString splash = AwaitWindow("subform", 10000);
    QVERIFY(!splash.isEmpty());
    const QString main = AwaitWindow("Trevalo", 5000);
    QVERIFY(!main.isEmpty());
    const QPoint splashAt = WindowPosition(splash);
    QVERIFY(WaitFor(
        [&] {
            const QImage shot = Screen();
            return shot.pixel(splashAt + QPoint(0, 0)) == Color(0, 0, 0) &&
                   shot.pixel(splashAt + QPoint(2, 60)) == Color(0xFF, 0x11, 0x11);
        },
        5000));
    QVERIFY(AwaitGone("subform", 5000));

    // Centred on the 1024 × 768 screen, with the frame, floor and palette drawn.
    QPoint at;
    QVERIFY2(WaitFor(
                 [&] {
                     at = WindowPosition(main);
                     return qAbs(at.x() - (1024 - 321) / 2) <= 1 && qAbs(at.y() - (768 - 233) / 2) <= 1;
                 },
                 5000),
             qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
    QImage shot;
    QVERIFY(WaitFor(
        [&] {
            shot = Screen();
            return shot.pixel(at + QPoint(160, 10)) == Color(0xE5, 0x16, 0x16) &&
                   shot.pixel(at + QPoint(68 + 58, 56 + 132)) == Color(28, 188, 28) &&
                   shot.pixel(at + QPoint(67, 55)) == Color(0, 0, 0);  // the outline around the view
        },
        5000));

    // A real pointer move over cell (0, 0): highlight and ghost appear in the view.
    const QPoint view = at + QPoint(68, 56);
    const QImage bareFloor = shot;
    const auto pointAt = [&](int x, int y) { MouseTo(view + QPoint(x, y)); };
    const auto viewPixel = [&](int x, int y) { return Screen().pixel(view + QPoint(x, y)); };
    pointAt(60, 133);
    QVERIFY(WaitFor([&] { return viewPixel(58, 136) == Color(184, 80, 80); }, 5000));

    // A left click places a red cube on (0, 0, 1): its top row is the cube's own red, the ghost over it
    // blends red into red.
    QVERIFY(WaitFor([&] { return viewPixel(58, 122) != Color(238, 64, 64); }, 5000));
    Xdotool({"click", "1"});
    QVERIFY(WaitFor([&] { return viewPixel(58, 122) == Color(238, 64, 64); }, 5000));

    // The pad's 3 (with Num Lock on) moves it one cell towards +x: its shaded side now lies at (70, 135).
    QVERIFY(WaitFor([&] { return viewPixel(70, 135) == bareFloor.pixel(view + QPoint(70, 135)); }, 5000));
    QVERIFY(AwaitFocus(main, 10000));
    Xdotool({"key", "Num_Lock"});
    Xdotool({"key", "KP_3"});
    QVERIFY(WaitFor([&] { return viewPixel(70, 135) == Color(0x78, 0x0F, 0x0F); }, 5000));
    Xdotool({"key", "Num_Lock"});

    // A right click on the moved block removes it; over a gap pixel the view is the bare floor again.
    pointAt(65, 135);
    Xdotool({"click", "3"});
    pointAt(62, 137);
    QVERIFY(WaitFor([&] { return viewPixel(70, 135) == bareFloor.pixel(view + QPoint(70, 135)); }, 5000));
    QVERIFY(WaitFor([&] { return viewPixel(58, 122) == bareFloor.pixel(view + QPoint(58, 122)); }, 5000));

    // The title label drags the window.
    MouseTo(at + QPoint(100, 10));
    Xdotool({"mousedown", "1"});
    MouseTo(at + QPoint(140, 40));
    const QPoint moved = at + QPoint(50, 40);
    QVERIFY(DragFollows(main, at + QPoint(150, 50), moved, 5000));
    Xdotool({"mouseup", "1"});
    QVERIFY(Holds([&] { return WindowPosition(main) == moved; }, 300));

    // The close button ends the program.
    MouseTo(moved + QPoint(307, 10));
    Xdotool({"click", "1"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void EndToEnd::freshStartsPlaceMenuAndDragExactly()
{
    // A window manager that maps the window while the program is still placing it makes Qt lose track
    // of where the window is, on some starts only: so several fresh starts.
    const int starts = UnderWindowManager() ? 5 : 1;
    for (int start = 0; start < starts; ++start) {
        Program program;
        QVERIFY(program.Ready());
        const QPoint at((1024 - 321) / 2, (768 - 233) / 2);
        QPoint seen;
        QVERIFY2(AwaitPosition(program.main, at, &seen), qPrintable(QString("at %1,%2").arg(seen.x()).arg(seen.y())));

        // The pen button's menu opens at the release point, beside the button.
        MouseTo(at + QPoint(288, 10));
        Xdotool({"click", "1"});
        QStringList menus;
        QVERIFY(WaitFor([&] { return !(menus = program.Others()).isEmpty(); }, 5000));
        QVERIFY(AwaitPosition(menus.first(), at + QPoint(288, 10)));
        Xdotool({"key", "Escape"});
        QVERIFY(AwaitAbsent([&] { return !program.Others().isEmpty(); }, 5000));

        // The right and middle buttons on a label do nothing.
        for (const char* button : {"3", "2"}) {
            MouseTo(at + QPoint(100, 10));
            Xdotool({"mousedown", button});
            MouseTo(at + QPoint(60, 30));
            Xdotool({"mouseup", button});
            QVERIFY(Holds([&] { return WindowPosition(program.main) == at; }, 300));
        }

        // The left button on the title, then on the coordinate text: the window follows the pointer
        // exactly at every step and stays where it was released.
        QPoint window = at;
        for (const QPoint grip : {QPoint(100, 10), QPoint(240, 43)}) {
            const QPoint from = window + grip;
            MouseTo(from);
            Xdotool({"mousedown", "1"});
            const QPoint step = grip.y() < 20 ? QPoint(-10, -5) : QPoint(12, 7);
            for (int i = 1; i <= 10; ++i) {
                const QPoint expected = window + step * i;
                QVERIFY2(DragFollows(program.main, from + step * i, expected, 5000),
                         qPrintable(QString("start %1, step %2: window at %3,%4, expected %5,%6")
                                        .arg(start)
                                        .arg(i)
                                        .arg(WindowPosition(program.main).x())
                                        .arg(WindowPosition(program.main).y())
                                        .arg(expected.x())
                                        .arg(expected.y())));
            }
            Xdotool({"mouseup", "1"});
            window += step * 10;
            QVERIFY(AwaitPosition(program.main, window));
            QVERIFY(Holds([&] { return WindowPosition(program.main) == window; }, 300));
        }
        // And the menu still opens beside the button after the move.
        MouseTo(window + QPoint(288, 10));
        Xdotool({"click", "1"});
        QVERIFY(WaitFor([&] { return !(menus = program.Others()).isEmpty(); }, 5000));
        QVERIFY(AwaitPosition(menus.first(), window + QPoint(288, 10)));
        Xdotool({"key", "Escape"});
        QVERIFY(AwaitAbsent([&] { return !program.Others().isEmpty(); }, 5000));
    }
}

void EndToEnd::coordinateTextShowsTheLevelWhole()
{
    Program program;
    QVERIFY(program.Ready());
    const QPoint at = WindowPosition(program.main);
    // The view pixel over the cell with the longest coordinate text.
    QPoint best;
    std::string text;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) {
            const trevalo::FloorCell cell = trevalo::PickCell(x, y);
            if (cell.X == trevalo::NoCell) continue;
            const std::string t = trevalo::CoordinateText(cell.X, cell.Y, 12);
            if (t.size() > text.size()) text = t, best = {x, y};
        }
    MouseTo(at + QPoint(68, 56) + best);
    QVERIFY(program.Focused());
    for (int i = 0; i < 11; ++i) Xdotool({"key", "Up"});
    // The label on screen shows the whole text, drawn as the label's own font draws it on white.
    QLabel expected(QString::fromStdString(text));
    expected.setFont(trevalo::CoordinateFont());
    trevalo::SetTextColor(&expected, Qt::black);
    expected.setAutoFillBackground(true);
    QPalette white = expected.palette();
    white.setColor(QPalette::Window, Qt::white);
    expected.setPalette(white);
    expected.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    expected.resize(76, 16);
    const QImage wanted = expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage shown;
    QVERIFY2(WaitFor(
                 [&] {
                     return (shown = Screen()
                                         .copy(QRect(at + QPoint(232, 35), QSize(76, 16)))
                                         .convertToFormat(QImage::Format_RGB32)) == wanted;
                 },
                 5000),
             qPrintable(QString::fromStdString(text)));
    // The level's last digit is there: ink in the text's last few columns.
    const int right = QFontMetrics(trevalo::CoordinateFont()).horizontalAdvance(QString::fromStdString(text));
    bool ink = false;
    for (int x = right - 5; x < right; ++x)
        for (int y = 0; y < 16; ++y) ink |= qGray(shown.pixel(x, y)) < 100;
    QVERIFY(ink);
}

void EndToEnd::undoBringsBackWhatNewCleared()
{
    // Three red cubes in a row, opened from a file: NEW then has nothing unsaved to ask about.
    QTemporaryDir folder;
    const QString scene =
        WriteScene(folder, "row.tr1",
                   "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,0\r\n1,-1,1,1,-1,1,1,1,0\r\n2,-2,1,2,-2,1,1,1,0\r\n");
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    const QPoint view = WindowPosition(program.main) + QPoint(68, 56);
    const auto viewPicture = [&] { return Screen().copy(QRect(view, QSize(240, 160))); };
    // The pointer over the first cube.
    MouseTo(view + QPoint(72, 133));
    MouseTo(view + QPoint(60, 133));
    QImage before;
    QVERIFY(WaitFor([&] { return viewPicture().pixel(58 + 24, 122) == Color(238, 64, 64); }, 5000));
    before = Settled(QRect(view, QSize(240, 160)), 5000);
    // NEW, then Ctrl+Z: the view is again what it was before NEW, to the pixel.
    MouseTo(view + QPoint(79 - 68, 42 - 56));
    Xdotool({"click", "1"});
    QVERIFY(WaitFor([&] { return viewPicture().pixel(58 + 24, 122) != Color(238, 64, 64); }, 5000));
    MouseTo(view + QPoint(60, 133));
    QVERIFY(program.Focused());
    Xdotool({"key", "ctrl+z"});
    QVERIFY(WaitFor([&] { return viewPicture() == before; }, 5000));
}

void EndToEnd::opensTheSceneItIsGiven_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<int>("scale");  // the whole factor the pixel art is drawn at
    QTest::newRow("at 1x") << ""
                           << "" << 1;
    QTest::newRow("at 2x, each pixel doubled") << "QT_SCALE_FACTOR"
                                               << "2" << 2;
    QTest::newRow("at 3x, each pixel tripled") << "QT_SCALE_FACTOR"
                                               << "3" << 3;
    // Fractional factors, as desktops set them, round to whole ones as the screen's own factor does.
    QTest::newRow("at 1.25, drawn at 1x") << "QT_SCALE_FACTOR"
                                          << "1.25" << 1;
    QTest::newRow("at 1.5, drawn at 2x") << "QT_SCALE_FACTOR"
                                         << "1.5" << 2;
    QTest::newRow("at 1.75, drawn at 2x") << "QT_SCALE_FACTOR"
                                          << "1.75" << 2;
    QTest::newRow("at 2.5, drawn at 3x") << "QT_SCALE_FACTOR"
                                         << "2.5" << 3;
    QTest::newRow("a screen at 1.5, as KDE Plasma sets it, drawn at 2x") << "QT_SCREEN_SCALE_FACTORS"
                                                                         << "1.5" << 2;
}

void EndToEnd::opensTheSceneItIsGiven()
{
    QFETCH(QString, variable);
    QFETCH(QString, factor);
    QFETCH(int, scale);
    // The scale matrix runs once, under the window manager.
    if (factor.contains('.') && !UnderWindowManager()) QSKIP("fractional factors run under the window manager");
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "two.tr1", TwoCubes);
    QVERIFY(!scene.isEmpty());
    const QImage expected = Rendered(scene, {"--scale", QString::number(scale)});
    QVERIFY(!expected.isNull());
    MouseTo(QPoint(0, 0));  // away from the view: no highlight, no ghost
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!variable.isEmpty()) env.insert(variable, factor);
    Program program({scene}, env);
    program.SplashScale = scale;
    QVERIFY(program.Ready());
    QVERIFY2(program.SplashCrisp, "the splash is its picture enlarged by the same factor");
    // The window is the layout enlarged by the one whole factor, with no margin.
    QVERIFY(WaitFor([&] { return WindowGeometry(program.main).size() == QSize(321, 233) * scale; }, 5000));
    const QRect view(WindowPosition(program.main) + QPoint(68, 56) * scale, QSize(240, 160) * scale);
    QImage shown;
    QVERIFY(WaitFor([&] { return (shown = Screen().copy(view).convertToFormat(QImage::Format_RGB32)) == expected; },
                    10000));
    // The pictures beside the view are their 1× pictures enlarged by the same factor: the kind palette,
    // the swatches, the two tabs, the emblem over the frame, and two strips of the frame itself.
    const QString differing = DifferingSidePicture(Screen(), WindowPosition(program.main), scale);
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
    // Real pointer moves repaint only the overlay's rectangles, which stay as crisp as the rest: the
    // highlight and ghost over cell (0, 0), where the overlay was elsewhere just before.
    const QImage hovered = Rendered(scene, {"--scale", QString::number(scale), "--hover", "0,0"});
    QVERIFY(!hovered.isNull());
    MouseTo(view.topLeft() + QPoint(150, 40) * scale);
    MouseTo(view.topLeft() + QPoint(60, 133) * scale);
    QVERIFY(
        WaitFor([&] { return (shown = Screen().copy(view).convertToFormat(QImage::Format_RGB32)) == hovered; }, 10000));
    // The pointer picks the cell under it to the device pixel: at the view's four corners, the cell of
    // the art pixel there, or none.
    for (const QPoint corner : {QPoint(0, 0), QPoint(240 * scale - 1, 0), QPoint(0, 160 * scale - 1),
                                QPoint(240 * scale - 1, 160 * scale - 1)}) {
        const trevalo::FloorCell cell = trevalo::PickCell(corner.x() / scale, corner.y() / scale);
        QStringList options{"--scale", QString::number(scale)};
        if (cell.X != trevalo::NoCell) options << "--hover" << QString("%1,%2").arg(cell.X).arg(cell.Y);
        const QImage picked = Rendered(scene, options);
        QVERIFY(!picked.isNull());
        MouseTo(view.topLeft() + QPoint(120, 80) * scale);
        MouseTo(view.topLeft() + corner);
        QVERIFY2(
            WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == picked; }, 10000),
            qPrintable(QString("corner %1,%2, cell %3,%4").arg(corner.x()).arg(corner.y()).arg(cell.X).arg(cell.Y)));
    }
    // The pencil over the view and the dropper over the swatches are as crisp as the art beneath them.
    QString cursor = AwaitCursor(view.center(), trevalo::Cursor6(), scale);
    QVERIFY2(cursor.isEmpty(), qPrintable("over the view, " + cursor));
    cursor = AwaitCursor(WindowPosition(program.main) + QPoint(30, 200) * scale, trevalo::Cursor7(), scale);
    QVERIFY2(cursor.isEmpty(), qPrintable("over the swatches, " + cursor));
}

void EndToEnd::reportsAMalformedSceneItIsGiven()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "bad.tr1", "# Trevalo version 1.0.1\r\n1,2,3\r\n");
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    QString box;
    QVERIFY(WaitFor([&] { return !(box = FindWindow("information")).isEmpty(); }, 10000));
    // The box stands over the window, wide enough for the window manager to show its whole title.
    QVERIFY(WaitFor([&] { return WindowGeometry(program.main).contains(WindowGeometry(box).center()); }, 5000));
    QVERIFY(WindowGeometry(box).width() >= 240);
}

void EndToEnd::replacingUnsavedWorkAsksFirst()
{
    // The questions are answered with keys, which only a window manager gives the box.
    if (!UnderWindowManager()) QSKIP("the questions are answered under the window manager");
    QTemporaryDir folder;
    const QString mine = WriteScene(folder, "mine.tr1", "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,0\r\n"),
                  other = WriteScene(folder, "other.tr1", "# Trevalo version 1.0.1\r\n3,3,1,3,3,1,1,1,3\r\n");
    QVERIFY(!mine.isEmpty() && !other.isEmpty());
    Program program({mine});
    QVERIFY(program.Ready());
    const QRect window = WindowGeometry(program.main);
    const QRect view(window.topLeft() + QPoint(68, 56), QSize(240, 160));
    const QPoint rest = window.topLeft() + QPoint(160, 226);  // the frame below the view
    const auto shows = [&](const QImage& picture) {
        return WaitFor([&] { return Screen().copy(view) == picture; }, 5000);
    };
    // A question comes up with the keyboard focus and takes `key`; the window it was, or empty.
    const auto answer = [&](const std::function<void()>& act, const char* key) {
        act();
        QString box;
        if (!WaitFor([&] { return program.Others().size() == 1 && !(box = program.Others().first()).isEmpty(); },
                     10000))
            return QString();
        if (!WaitFor([&] { return Xdotool({"getactivewindow"}) == box; }, 10000)) return QString();
        QTest::qWait(300);
        for (const QString& k : QString(key).split(' ')) Xdotool({"key", k});
        return WaitFor([&] { return !program.Others().contains(box); }, 10000) ? box : QString();
    };
    const auto pressNew = [&] {
        MouseTo(window.topLeft() + QPoint(79, 42));
        Xdotool({"click", "1"});
        MouseTo(rest);
    };
    // One more cube makes the scene unsaved.
    PlaceCubes(program.main, {QPoint(84, 133)});
    MouseTo(rest);
    const QImage unsaved = Settled(view, 5000);

    // NEW: Esc cancels, and nothing changes; Return saves to the scene's own file, with no dialog, and
    // clears; Ctrl+Z brings the scene back.
    QVERIFY2(!answer(pressNew, "Escape").isEmpty(), "NEW's question, cancelled");
    QVERIFY(shows(unsaved));
    QCOMPARE(CellLines(mine).size(), 1);
    QVERIFY2(!answer(pressNew, "Return").isEmpty(), "NEW's question, saved");
    QVERIFY(WaitFor([&] { return CellLines(mine).size() == 2; }, 5000));
    QVERIFY(WaitFor([&] { return Screen().copy(view) != unsaved; }, 5000));
    QVERIFY(program.Focused());
    Xdotool({"key", "ctrl+z"});
    QVERIFY(shows(unsaved));

    // Ctrl+O over unsaved work: Discard, and the open dialog follows (cancelled here).
    PlaceCubes(program.main, {QPoint(96, 133)});
    MouseTo(rest);
    const QImage more = Settled(view, 5000);
    QVERIFY(program.Focused());
    QVERIFY2(!answer([] { Xdotool({"key", "ctrl+o"}); }, "Tab space").isEmpty(), "the open question, discarded");
    QString dialog;
    QVERIFY2(
        WaitFor([&] { return program.Others().size() == 1 && !(dialog = program.Others().first()).isEmpty(); }, 10000),
        "the open dialog after Discard");
    QVERIFY(WaitFor([&] { return Xdotool({"getactivewindow"}) == dialog; }, 10000));
    QTest::qWait(500);
    Xdotool({"key", "Escape"});
    QVERIFY(WaitFor([&] { return program.Others().isEmpty(); }, 10000));
    QVERIFY(shows(more));
    QCOMPARE(CellLines(mine).size(), 2);

    // A scene dropped from another program over unsaved work: Esc leaves the dropped file unread,
    // Return saves and then opens it.
    QProcess source;
    source.start(DRAG_SOURCE_BINARY, {other});
    QString sourceWindow;
    QVERIFY(WaitFor([&] { return !(sourceWindow = FindWindow("drag source")).isEmpty(); }, 10000));
    QRect from;
    QVERIFY(
        WaitFor([&] { return (from = WindowGeometry(sourceWindow)).isValid() && !from.intersects(window); }, 10000));
    const auto drop = [&] {
        MouseTo(from.center());
        Xdotool({"mousedown", "1"});
        for (int i = 1; i <= 10; ++i) MouseTo(from.center() + (view.center() - from.center()) * i / 10);
        QTest::qWait(300);
        Xdotool({"mouseup", "1"});
        MouseTo(rest);
    };
    QVERIFY2(!answer(drop, "Escape").isEmpty(), "the drop's question, cancelled");
    QVERIFY(shows(more));
    QVERIFY2(!answer(drop, "Return").isEmpty(), "the drop's question, saved");
    QVERIFY(WaitFor([&] { return CellLines(mine).size() == 3; }, 5000));
    // The other scene, with the highlight where the pointer last hovered: the cube placed at (3, -3).
    const QImage opened = Rendered(other, {"--hover", "3,-3"});
    QVERIFY(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == opened; }, 5000));
    source.kill();
    source.waitForFinished(5000);
}

void EndToEnd::savingOverAFileAsksFirst_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("Qt's own dialog") << "";
    QTest::newRow("GTK's dialog") << "gtk3";
}

void EndToEnd::savingOverAFileAsksFirst()
{
    // Dialogs take the keyboard focus only where a window manager gives it.
    if (!UnderWindowManager()) QSKIP("dialogs are driven under the window manager");
    QFETCH(QString, theme);
    QTemporaryDir folder;
    const QByteArray old = "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n";
    const QString castle = WriteScene(folder, "castle.tr1", old);
    QVERIFY(!castle.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORMTHEME");
    if (!theme.isEmpty()) env.insert("QT_QPA_PLATFORMTHEME", theme);
    env.insert("HOME", folder.path());  // no recent files or bookmarks from the machine
    Program program({}, env, folder.path());
    QVERIFY(program.Ready());
    const QRect window = WindowGeometry(program.main);

    // Save, type the name without its suffix, Return; then the answer to the one question asked.
    const auto save = [&](const char* answer) {
        MouseTo(window.topLeft() + QPoint(145, 42));
        Xdotool({"click", "1"});
        QStringList dialogs;
        QVERIFY(WaitFor([&] { return !(dialogs = program.Others()).isEmpty(); }, 10000));
        // The dialog comes up over the window.
        QVERIFY(WaitFor([&] { return WindowGeometry(dialogs.first()).intersects(window); }, 5000));
        // The dialog has the focus, and a moment later its name field.
        QVERIFY(WaitFor([&] { return dialogs.contains(Xdotool({"getactivewindow"})); }, 10000));
        QTest::qWait(700);
        Xdotool({"key", "ctrl+a"});
        Xdotool({"type", "--delay", "50", "castle"});
        QTest::qWait(700);
        QString question;
        const auto asked = [&] {
            const QStringList others = program.Others();
            if (others.size() != 1 || others.first() == dialogs.first()) return false;
            question = others.first();
            return true;
        };
        // GTK's name field may take the first Return for its completion of "castle" to "castle.tr1".
        Xdotool({"key", "Return"});
        if (!WaitFor(asked, 3000) && program.Others() == dialogs) Xdotool({"key", "Return"});
        QVERIFY2(WaitFor(asked, 10000), qPrintable(program.Others().join(' ')));
        // The question stands over the window, and has the focus before it is answered: on a busy machine
        // a key sent as soon as it is mapped reaches the window behind it.
        QVERIFY(WaitFor([&] { return window.contains(WindowGeometry(question).center()); }, 5000));
        QVERIFY(WaitFor([&] { return Xdotool({"getactivewindow"}) == question; }, 10000));
        Xdotool({"key", answer});
        if (QByteArray(answer) == "n") {
            // No goes back to the dialog; the user then cancels it.
            QString again;
            const auto dialogAgain = [&] {
                const QStringList others = program.Others();
                return others.size() == 1 && others.first() != question && !(again = others.first()).isEmpty();
            };
            QVERIFY2(WaitFor(dialogAgain, 10000), qPrintable(program.Others().join(' ')));
            QVERIFY(WaitFor([&] { return Xdotool({"getactivewindow"}) == again; }, 10000));
            QTest::qWait(700);
            Xdotool({"key", "Escape"});
        }
        QVERIFY2(AwaitAbsent([&] { return !program.Others().isEmpty(); }, 10000),
                 qPrintable(program.Others().join(' ')));
        QVERIFY(Holds([&] { return program.Others().isEmpty(); }, 500));  // never a second question
    };
    const auto contents = [&] {
        QFile f(castle);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    save("n");
    QVERIFY(Holds([&] { return contents() == old; }, 500));
    save("y");
    QVERIFY(WaitFor([&] { return contents() == "# Trevalo version 1.0.1\r\n# Size=1\r\n"; }, 5000));
    QVERIFY(WaitFor(
        [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"castle.tr1"}; }, 5000));
}

void EndToEnd::aKilledSceneIsOfferedAtTheNextStart()
{
    QTemporaryDir home;
    QByteArrayList killed;
    {
        Program first({}, QProcessEnvironment::systemEnvironment(), {}, home.path());
        QVERIFY(first.Ready());
        PlaceCubes(first.main, {QPoint(60, 133), QPoint(72, 133)});
        QVERIFY(first.Focused());
        Xdotool({"key", "Up"});  // the third a level higher
        PlaceCubes(first.main, {QPoint(84, 121)});
        // Killed once the copy holds the last change.
        const QString copy = AwaitCopy(first.StateFolder(), 3, 20000);
        QVERIFY2(!copy.isEmpty(), qPrintable(Copies(first.StateFolder()).join(' ')));
        killed = CellLines(copy);
        first.process.kill();
        QVERIFY(first.process.waitForFinished(10000));
    }
    Program second({}, QProcessEnvironment::systemEnvironment(), {}, home.path());
    QVERIFY(second.Ready());
    const QString offer = AwaitOtherWindow(second);
    QVERIFY(!offer.isEmpty());
    QVERIFY(WaitFor([&] { return WindowGeometry(second.main).contains(WindowGeometry(offer).center()); }, 5000));
    QVERIFY(RestoreOffered(second, offer));
    // The restored scene is the killed one, field for field: the new window's own copy, which has
    // replaced the old one, holds it.
    QVERIFY(WaitFor(
        [&] {
            return Copies(second.StateFolder()).size() == 1 &&
                   CellLines(Copies(second.StateFolder()).first()) == killed;
        },
        10000));
}

void EndToEnd::aCopyKilledBeforeItWasInPlaceIsOfferedAtTheNextStart()
{
    // Every flush to disk takes three seconds: the copy, written a second after the change, is then
    // whole in its hidden temporary file but not yet in place when the program is killed.
    QTemporaryDir home;
    {
        Program first(
            {}, QProcessEnvironment::systemEnvironment(), {}, home.path(),
            {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e", "inject=fsync:delay_enter=3000000"});
        QVERIFY(first.Ready());
        PlaceCubes(first.main, {QPoint(60, 133)});
        const auto writtenNotInPlace = [&] {
            QDir folder(first.StateFolder());
            const QStringList hidden = folder.entryList({".scene-*.tr1.*"}, QDir::Files | QDir::Hidden);
            if (hidden.size() != 1 || !folder.entryList({"*.tr1"}, QDir::Files).isEmpty()) return false;
            QFile temporary(folder.filePath(hidden.first()));
            return temporary.open(QIODevice::ReadOnly) && temporary.readAll().endsWith("# Recovery end\r\n");
        };
        QVERIFY2(WaitFor(writtenNotInPlace, 10000), qPrintable(QDir(first.StateFolder()).entryList().join(' ')));
        const qint64 pid = first.Pid();
        QVERIFY(pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0);
        QVERIFY(first.process.waitForFinished(15000));
    }
    Program second({}, QProcessEnvironment::systemEnvironment(), {}, home.path());
    QVERIFY(second.Ready());
    const QString offer = AwaitOtherWindow(second);
    QVERIFY2(!offer.isEmpty(), "nothing was offered");
    QVERIFY(RestoreOffered(second, offer));
    QVERIFY(WaitFor(
        [&] {
            const QStringList copies = Copies(second.StateFolder());
            return copies.size() == 1 && CellLines(copies.first()) == QByteArrayList{"0,0,1,0,0,1,1,1,0"};
        },
        10000));
}

void EndToEnd::signalsKeepTheSceneAndEndAtOnce_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("dialogOpen");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("SIGINT, with the save dialog open") << int(SIGINT) << true;
}

void EndToEnd::signalsKeepTheSceneAndEndAtOnce()
{
    QFETCH(int, signal);
    QFETCH(bool, dialogOpen);
    Program program;
    QVERIFY(program.Ready());
    const QPoint window = WindowPosition(program.main);
    PlaceCubes(program.main, {QPoint(60, 133)});
    QVERIFY(WaitFor([&] { return Screen().pixel(window + QPoint(68 + 58, 56 + 122)) == Color(238, 64, 64); }, 5000));
    if (dialogOpen) {
        MouseTo(window + QPoint(145, 42));
        Xdotool({"click", "1"});
        QVERIFY(WaitFor([&] { return !program.Others().isEmpty(); }, 10000));
    }
    // Sooner than the copy's deadline: the signal itself writes it.
    QVERIFY(::kill(pid_t(program.process.processId()), signal) == 0);
    QVERIFY(program.process.waitForFinished(5000));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    const QStringList copies = Copies(program.StateFolder());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(CellLines(copies.first()), QByteArrayList{"0,0,1,0,0,1,1,1,0"});
}

void EndToEnd::twoProgramsNeverOfferEachOthersScene()
{
    QTemporaryDir home;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    Program first({}, env, {}, home.path());
    QVERIFY(first.Ready());
    PlaceCubes(first.main, {QPoint(60, 133)});
    QVERIFY(!AwaitCopy(first.StateFolder(), 1, 20000).isEmpty());
    {
        // A second start beside the living first offers nothing, and ends with nothing unsaved.
        Program second({}, env, {}, home.path());
        QVERIFY(second.Ready());
        QVERIFY(Holds([&] { return second.Others().isEmpty(); }, 1500));
    }
    first.process.kill();
    QVERIFY(first.process.waitForFinished(10000));
    // Now the first's copy is an orphan, and the next start offers it.
    Program third({}, env, {}, home.path());
    QVERIFY(third.Ready());
    QVERIFY(WaitFor([&] { return third.Others().size() == 1; }, 10000));
}

// Two programs on one file: the second to save is asked before it replaces what the first wrote, and
// its scene stays unsaved against the file, so closing it asks too. The one whose save stands closes at once.
void EndToEnd::twoProgramsOnOneFileLoseNothing()
{
    if (!UnderWindowManager()) QSKIP("the questions are answered under the window manager");
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "shared.tr1", TwoCubes);
    QVERIFY(!scene.isEmpty());
    Program first({scene});
    QVERIFY(first.Ready());
    Program second({scene});
    QVERIFY(second.Ready());
    // The second, in front: a cube, and Ctrl+S writes it, as nothing changed the file since it was read.
    Xdotool({"windowactivate", second.main});
    QVERIFY(second.Focused());
    PlaceCubes(second.main, {QPoint(96, 133)});
    Xdotool({"key", "ctrl+s"});
    QVERIFY2(SavedBlocks(scene, 3), "the second program's save did not write its cube");
    const QByteArrayList written = CellLines(scene);

    // The first, in front: a cube of its own, then Ctrl+S asks; Esc cancels and the file stays the second's.
    const auto answer = [&](const Program& program, const char* key) {
        QString box;
        if (!WaitFor([&] { return program.Others().size() == 1 && !(box = program.Others().first()).isEmpty(); },
                     10000))
            return QString();
        if (!AwaitFocus(box, 10000)) return QString();
        QTest::qWait(300);
        Xdotool({"key", key});
        return WaitFor([&] { return !program.Others().contains(box); }, 10000) ? box : QString();
    };
    Xdotool({"windowactivate", first.main});
    QVERIFY(first.Focused());
    PlaceCubes(first.main, {QPoint(84, 133)});
    Xdotool({"key", "ctrl+s"});
    QVERIFY(!AwaitWindow("File Changed", 10000).isEmpty());
    QVERIFY2(!answer(first, "Escape").isEmpty(), "the question before replacing the other program's save");
    QTest::qWait(500);
    QCOMPARE(CellLines(scene), written);
    // Its scene is unsaved against the file: closing asks, and Esc keeps it open with its blocks.
    QVERIFY(first.Focused());
    Xdotool({"key", "ctrl+w"});
    QVERIFY2(!answer(first, "Escape").isEmpty(), "no question before closing a scene the file does not hold");
    QVERIFY(first.process.state() == QProcess::Running);

    // The second's scene is its file's: Ctrl+W closes it at once.
    Xdotool({"windowactivate", second.main});
    QVERIFY(second.Focused());
    Xdotool({"key", "ctrl+w"});
    QVERIFY2(second.process.waitForFinished(10000), "the program whose save stands did not close at once");
    QCOMPARE(CellLines(scene), written);
}

void EndToEnd::ctrlShiftCPutsThePictureOnTheClipboard()
{
    QTemporaryDir folder;
    const QString scene = folder.filePath("two.tr1");
    {
        QFile f(scene);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TwoCubes);
    }
    const QImage expected = Rendered(scene);  // the export with the options as they start: the view
    QVERIFY(!expected.isNull());
    Program program({scene});
    QVERIFY(program.Ready());
    MouseTo(WindowPosition(program.main) + QPoint(100, 10));  // over the title, away from the view
    QVERIFY(program.Focused());
    Xdotool({"key", "ctrl+shift+c"});
    // This test is an X client too: it reads the selection the program now owns.
    QImage copied;
    QVERIFY(WaitFor(
        [&] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            if (!data || !data->hasFormat("image/png")) return false;
            copied = QImage::fromData(data->data("image/png"), "PNG").convertToFormat(QImage::Format_RGB32);
            return copied == expected;
        },
        10000));
}

void EndToEnd::blocksCopiedInOneProgramPasteInAnother()
{
    QTemporaryDir folder;
    const QString scene = folder.filePath("two.tr1"), pasted = folder.filePath("pasted.tr1");
    for (const auto& [path, text] : {std::pair{scene, TwoCubes},
                                     // The two cubes with their corner (0, 0, 1) moved onto (-3, 4, 1).
                                     std::pair{pasted, QByteArray("-3,4,1,-3,4,1,1,1,2\r\n-1,4,1,-1,4,1,1,1,0\r\n")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QCOMPARE(trevalo::PickCell(Over(-3, 4).x(), Over(-3, 4).y()), (trevalo::FloorCell{-3, 4}));
    const QImage expected = Rendered(pasted, {"--hover", "-3,4"});
    QVERIFY(!expected.isNull());

    Program first({scene});
    QVERIFY(first.Ready());
    const QPoint view1 = WindowPosition(first.main) + QPoint(68, 56);
    MouseTo(view1 + Over(0, 0));
    QVERIFY(first.Focused());
    // Shift and a drag from cell (0, 0) to cell (2, 0), then Ctrl+C.
    Xdotool({"keydown", "shift"});
    Xdotool({"mousedown", "1"});
    MouseTo(view1 + Over(0, 0) + QPoint(1, 0));
    MouseTo(view1 + Over(2, 0));
    Xdotool({"mouseup", "1"});
    Xdotool({"keyup", "shift"});
    Xdotool({"key", "ctrl+c"});
    // This test is an X client too: the selection the first program owns holds the two cubes' scene.
    QVERIFY(WaitFor(
        [&] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && data->data("application/x-trevalo-scene") == TwoCubes && data->text() == TwoCubes;
        },
        10000));

    Program second;
    QVERIFY(second.Ready());
    const QRect view2(WindowPosition(second.main) + QPoint(68, 56), QSize(240, 160));
    MouseTo(view2.topLeft() + Over(-3, 4));
    QVERIFY(second.Focused());
    Xdotool({"key", "ctrl+v"});
    MouseTo(view2.topLeft() + Over(-3, 4) + QPoint(1, 0));  // the same cell: the ghost is there
    Xdotool({"click", "1"});
    QImage shown;
    QVERIFY2(WaitFor([&] { return (shown = Screen().copy(view2).convertToFormat(QImage::Format_RGB32)) == expected; },
                     10000),
             "the second program's view is not the two cubes pasted at (-3, 4)");
}

void EndToEnd::zoomKeysEnlargeByWholeFactorsAndAreRemembered()
{
    QTemporaryDir folder, home;
    const QString scene = folder.filePath("two.tr1");
    {
        QFile f(scene);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TwoCubes);
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The view at zoom k is trevalo-render's picture at scale k, hovered over cell (0, 0) by a pointer
    // at its pixel (60, 133), and the window lies on the screen.
    const auto shows = [&](const Program& program, int k) {
        if (!WaitFor([&] { return WindowGeometry(program.main).size() == QSize(321, 233) * k; }, 10000)) return false;
        const QRect window = WindowGeometry(program.main);
        if (!screen.contains(window)) return false;
        const QRect view(window.topLeft() + QPoint(68, 56) * k, QSize(240, 160) * k);
        MouseTo(view.topLeft() + QPoint(150, 40) * k);
        MouseTo(view.topLeft() + QPoint(60, 133) * k);
        const QImage expected = Rendered(scene, {"--scale", QString::number(k), "--hover", "0,0"});
        if (!WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000))
            return false;
        // The pictures beside the view are enlarged alike.
        const QString differing = DifferingSidePicture(Screen(), window.topLeft(), k);
        if (!differing.isEmpty()) qWarning("%s differs at zoom %d", qPrintable(differing), k);
        // And so is the pencil.
        const QString cursor = AwaitCursor(view.topLeft() + QPoint(60, 133) * k, trevalo::Cursor6(), k);
        if (!cursor.isEmpty()) qWarning("%s at zoom %d", qPrintable(cursor), k);
        return differing.isEmpty() && cursor.isEmpty();
    };
    {
        Program program({scene}, env, {}, home.path());
        QVERIFY(program.Ready());
        QVERIFY(shows(program, 1));
        QVERIFY(program.Focused());
        Xdotool({"key", "ctrl+plus"});
        QVERIFY2(shows(program, 2), "Ctrl+Plus");
        Xdotool({"key", "ctrl+equal"});
        QVERIFY2(shows(program, 3), "Ctrl+=");  // 963 × 699: as large as a 1024 × 768 screen holds
        Xdotool({"key", "ctrl+plus"});
        QVERIFY2(Holds([&] { return WindowGeometry(program.main).size() == QSize(963, 699); }, 1000),
                 "past the screen");
        Xdotool({"key", "ctrl+minus"});
        QVERIFY2(shows(program, 2), "Ctrl+Minus");
    }
    // The next start is zoomed as this one ended; Ctrl+0 goes back to the desktop's size.
    Program again({scene}, env, {}, home.path());
    QVERIFY(again.Ready());
    QVERIFY2(shows(again, 2), "after a restart");
    QVERIFY(again.Focused());
    Xdotool({"key", "ctrl+0"});
    QVERIFY2(shows(again, 1), "Ctrl+0");
}

void EndToEnd::aCtrlDragFillsABox()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "fill.tr1", "# Trevalo version 1.0.1\r\n");
    QVERIFY(!scene.isEmpty());
    QCOMPARE(trevalo::PickCell(Over(3, 2).x(), Over(3, 2).y()), (trevalo::FloorCell{3, 2}));
    Program program({scene});
    QVERIFY(program.Ready());
    const QRect view(WindowPosition(program.main) + QPoint(68, 56), QSize(240, 160));
    MouseTo(view.topLeft() + Over(0, 0));
    QVERIFY(program.Focused());
    // Ctrl and a drag from cell (0, 0) to cell (3, 2): cubes of the first colour on all 12 cells.
    HoldCtrlDrag(view.topLeft() + Over(0, 0), view.topLeft() + Over(3, 2));
    Xdotool({"mouseup", "1"});
    Xdotool({"keyup", "ctrl"});
    Xdotool({"key", "ctrl+s"});  // into the file it came from, without a dialog
    const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 12);
    QVERIFY2(saved, "the saved file does not hold twelve blocks");
    for (int x = 0; x <= 3; ++x)
        for (int y = 0; y <= 2; ++y)
            QCOMPARE(saved->At(x, y, 1), (trevalo::TBlockCell{x, y, 1, true, trevalo::BlockKind::Cube, 0}));
    // The view shows what trevalo-render draws of the saved file, hovered where the drag ended.
    const QImage expected = Rendered(scene, {"--hover", "3,2"});
    QVERIFY(!expected.isNull());
    QVERIFY2(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000),
             "the view is not the filled box");
}

// Ctrl and a drag, and the save dialog called up with Ctrl+Shift+S while both are held: the dialog takes
// the release. Once it is cancelled, nothing was filled, no outline follows the pointer, and the first
// click places a cube.
void EndToEnd::aDragADialogInterruptsEndsWithNothingFilled()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "kept.tr1", "# Trevalo version 1.0.1\r\n");
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    const QRect view(WindowPosition(program.main) + QPoint(68, 56), QSize(240, 160));
    MouseTo(view.topLeft() + Over(0, 0));
    QVERIFY(program.Focused());
    HoldCtrlDrag(view.topLeft() + Over(0, 0), view.topLeft() + Over(3, 2));
    Xdotool({"key", "ctrl+shift+s"});
    QStringList dialogs;
    QVERIFY2(WaitFor([&] { return !(dialogs = program.Others()).isEmpty(); }, 10000), "the save dialog");
    Xdotool({"mouseup", "1"});
    Xdotool({"keyup", "ctrl"});
    QVERIFY(AwaitFocus(dialogs.first(), 10000));
    QTest::qWait(500);
    Xdotool({"key", "Escape"});
    QVERIFY2(WaitFor([&] { return program.Others().isEmpty(); }, 10000), "the dialog did not go");
    QVERIFY(program.Focused());
    // The pointer over (6, 1): the view is the empty scene hovered there, with no outline.
    MouseTo(view.topLeft() + Over(6, 1) + QPoint(1, 0));
    MouseTo(view.topLeft() + Over(6, 1));
    const QImage hovered = Rendered(scene, {"--hover", "6,1"});
    QVERIFY(!hovered.isNull());
    QVERIFY2(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == hovered; }, 10000),
             "an outline or a fill in the view after the dialog");
    Xdotool({"click", "1"});
    Xdotool({"key", "ctrl+s"});
    const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 1);
    QVERIFY2(saved, "the first click after the dialog did not place one cube");
    QCOMPARE(saved->At(6, 1, 1), (trevalo::TBlockCell{6, 1, 1, true, trevalo::BlockKind::Cube, 0}));
}

// F1's sheet of keys: beside the window, frame and all on the screen, and an ordinary window that the
// window manager keeps over nothing.
void EndToEnd::theKeysSheetOpensBesideTheWindow()
{
    Program program(QStringList{});
    QVERIFY(program.Ready());
    QVERIFY(program.Focused());
    const QRect window = WindowGeometry(program.main);
    Xdotool({"key", "F1"});
    QStringList others;
    QVERIFY2(WaitFor([&] { return (others = program.Others()).size() == 1; }, 10000), "no keys sheet");
    const QString sheet = others.first();
    const auto property = [&](const char* name) {
        QProcess xprop;
        xprop.start("xprop", {"-id", sheet, name});
        xprop.waitForFinished(10000);
        return QString::fromUtf8(xprop.readAllStandardOutput());
    };
    // The frame the window manager draws around it: _NET_FRAME_EXTENTS is left, right, top, bottom.
    const auto framed = [&] {
        const QRect r = ReadGeometry(sheet);
        const QString extents = property("_NET_FRAME_EXTENTS");
        const QStringList e = extents.mid(extents.indexOf('=') + 1).split(',', Qt::SkipEmptyParts);
        if (!extents.contains('=') || e.size() != 4) return r;
        return r.adjusted(-e[0].toInt(), -e[2].toInt(), e[1].toInt(), e[3].toInt());
    };
    const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size());
    QRect seen;
    QVERIFY2(WaitFor(
                 [&] {
                     seen = framed();
                     return seen.isValid() && !seen.intersects(window) && screen.contains(seen);
                 },
                 10000),
             qPrintable(QString("the sheet's frame at %1,%2 %3 x %4 beside the window at %5,%6")
                            .arg(seen.x())
                            .arg(seen.y())
                            .arg(seen.width())
                            .arg(seen.height())
                            .arg(window.x())
                            .arg(window.y())));
    QVERIFY2(!property("WM_TRANSIENT_FOR").contains("window id"), "the sheet is kept over the window");
    // It stays where it was put.
    QVERIFY(Holds([&] { return framed() == seen; }, 1000));
}

void EndToEnd::aMirroredClickPlacesTwoBlocks()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "mirror.tr1", "# Trevalo version 1.0.1\r\n");
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    const QRect view(WindowPosition(program.main) + QPoint(68, 56), QSize(240, 160));
    const auto hover = [&](int x, int y) {
        MouseTo(view.topLeft() + Over(x, y) + QPoint(1, 0));
        MouseTo(view.topLeft() + Over(x, y));
    };
    hover(0, 0);
    QVERIFY(program.Focused());
    Xdotool({"key", "m"});  // an axis across x through column 0
    hover(2, 0);
    Xdotool({"click", "1"});  // a cube at (2, 0) and its image at (-2, 0)
    hover(0, 1);
    Xdotool({"key", "m"});  // the same column: between 0 and 1
    Xdotool({"key", "m"});  // and off
    hover(2, 0);
    Xdotool({"key", "ctrl+s"});
    const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 2);
    QVERIFY2(saved, "the saved file does not hold two blocks");
    for (const int x : {-2, 2})
        QCOMPARE(saved->At(x, 0, 1), (trevalo::TBlockCell{x, 0, 1, true, trevalo::BlockKind::Cube, 0}));
    const QImage expected = Rendered(scene, {"--hover", "2,0"});
    QVERIFY(!expected.isNull());
    QVERIFY2(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000),
             "the view is not the two cubes, with the mirror off");
}

// H twice hides the levels above the current one; Up moves the cut with the level. A tower three levels
// high shows both: the view is trevalo-render's --top at the level shown, with the same hover.
void EndToEnd::theLevelsAboveAreHiddenAndFollowTheLevel()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "tower.tr1",
                                     "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,0\r\n0,0,2,0,0,2,1,1,3\r\n"
                                     "0,0,3,0,0,3,1,1,5\r\n1,0,1,1,0,1,1,1,1\r\n");
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    const QRect view(WindowPosition(program.main) + QPoint(68, 56), QSize(240, 160));
    MouseTo(view.topLeft() + Over(2, 0) + QPoint(1, 0));
    MouseTo(view.topLeft() + Over(2, 0));
    QVERIFY(program.Focused());
    const auto shows = [&](const QStringList& options) {
        const QImage expected = Rendered(scene, options);
        return !expected.isNull() &&
               WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000);
    };
    QVERIFY2(shows({"--hover", "2,0"}), "the tower is not shown whole at first");
    Xdotool({"key", "h"});  // faint
    Xdotool({"key", "h"});  // hidden
    QVERIFY2(shows({"--top", "1", "--hover", "2,0"}), "the levels above the first are not hidden");
    Xdotool({"key", "Up"});
    QVERIFY2(shows({"--top", "2", "--hover", "2,0"}), "the second level does not show after Up");
}

// A scene built with keys alone: the keyboard's cursor, the kinds' digits, C for the colour, Space to
// place and Backspace to remove; then saved with Ctrl+Shift+S through the file dialog (Ctrl+S to the
// scene it opened on a bare server, where dialogs get no focus). The pointer rests on the title.
void EndToEnd::keysAloneBuildSaveAndShowAScene()
{
    QTemporaryDir folder;
    const bool dialog = UnderWindowManager();
    const QString scene =
        dialog ? folder.filePath("keys.tr1") : WriteScene(folder, "keys.tr1", "# Trevalo version 1.0.1\r\n");
    QVERIFY(!scene.isEmpty());
    Program program(dialog ? QStringList{} : QStringList{scene});
    QVERIFY(program.Ready());
    MouseTo(WindowPosition(program.main) + QPoint(150, 10));
    QVERIFY(program.Focused());
    // The first move of the cursor puts it where a pointer at the view's (120, 80) would pick.
    trevalo::Studio reference;
    reference.StartUp();
    const trevalo::FloorCell first = reference.HoverAt(120, 80);
    const int x = first.X, y = first.Y;
    const auto keys = [](const QString& sequence) {
        for (const QString& k : sequence.split(' ')) Xdotool({"key", k});
    };
    keys("shift+Right space");                                                      // a red cube at (x, y)
    keys("shift+Up shift+Up space");                                                // and another at (x, y - 2)
    keys("shift+Down shift+Down shift+Right shift+Right shift+Right 3 c c space");  // a blue ramp at (x + 3, y)
    keys("shift+Down shift+Down shift+Down 5 space");                               // a Face Block at (x + 3, y + 3)
    keys("shift+Left shift+Left shift+Left shift+Up shift+Up shift+Up shift+Up shift+Up BackSpace");
    if (dialog) {
        Xdotool({"key", "ctrl+shift+s"});
        QStringList dialogs;
        QVERIFY(WaitFor([&] { return !(dialogs = program.Others()).isEmpty(); }, 10000));
        QVERIFY(WaitFor([&] { return dialogs.contains(Xdotool({"getactivewindow"})); }, 10000));
        QTest::qWait(700);
        Xdotool({"key", "ctrl+a"});
        Xdotool({"type", "--delay", "20", scene});
        QTest::qWait(300);
        Xdotool({"key", "Return"});
        QVERIFY2(AwaitAbsent([&] { return !program.Others().isEmpty(); }, 10000),
                 qPrintable(program.Others().join(' ')));
    } else {
        Xdotool({"key", "ctrl+s"});
    }
    // The cube, the ramp's four cells and the Face Block's two; the second cube is gone.
    const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 7);
    QVERIFY2(saved, "the saved file does not hold the scene built");
    using trevalo::TBlockCell;
    namespace Kind = trevalo::BlockKind;
    QCOMPARE(saved->At(x, y, 1), (TBlockCell{x, y, 1, true, Kind::Cube, 0}));
    QCOMPARE(saved->At(x, y - 2, 1).Kind, Kind::Empty);
    QCOMPARE(saved->At(x + 3, y, 1), (TBlockCell{x + 3, y, 1, true, Kind::SlabCube, 2}));
    QCOMPARE(saved->At(x + 4, y, 1), (TBlockCell{x + 3, y, 1, false, Kind::RampRight, 2}));
    QCOMPARE(saved->At(x + 3, y + 3, 1).Kind, Kind::FaceLeft);
    QCOMPARE(saved->At(x + 4, y + 3, 1).Kind, Kind::FaceRight);
    // The view is trevalo-render's picture of the file, with the Face Block's ghost where the cursor is.
    const QRect view(WindowPosition(program.main) + QPoint(68, 56), QSize(240, 160));
    const QImage expected =
        Rendered(scene, {"--hover", QString("%1,%2").arg(x).arg(y - 2), "--kind", "30", "--color", "2"});
    QVERIFY(!expected.isNull());
    QVERIFY2(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000),
             "the view is not the scene built, with the cursor where the keys left it");
}

// The view moved by the wheel and by a middle-button drag: after each, the window's view is
// trevalo-render's picture of the rectangle it shows, with the highlight and ghost of the cell under the
// pointer, and a click there places on that cell (as the saved file says).
void EndToEnd::theWheelAndAMiddleDragMoveTheViewOverTheWorld()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "far.tr1", FarCubes);
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    // The view the program starts with, and where it looks as it moves.
    const trevalo::Rect first = trevalo::SceneView::DefaultCamera();
    const QRect view(WindowPosition(program.main) + QPoint(68, 56), QSize(first.W, first.H));
    const QPoint at(120, 100);  // the pointer, in view pixels
    int cameraX = first.X, cameraY = first.Y;
    const auto cellUnder = [&] { return trevalo::PickCell(at.x() + cameraX - first.X, at.y() + cameraY - first.Y); };
    const auto showsTheWorldThere = [&] {
        const trevalo::FloorCell cell = cellUnder();
        const QString region = QString("%1,%2,%3,%4").arg(cameraX).arg(cameraY).arg(first.W).arg(first.H);
        const QImage expected =
            Rendered(scene, {"--region", region, "--hover", QString("%1,%2").arg(cell.X).arg(cell.Y)});
        return !expected.isNull() &&
               WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000);
    };
    MouseTo(view.topLeft() + at);
    QVERIFY(program.Focused());
    // Three notches towards the user: the view moves 48 pixels down the world.
    for (int i = 0; i < 3; ++i) Xdotool({"click", "5"});
    cameraY += 48;
    QVERIFY2(showsTheWorldThere(), "the view after the wheel is not the world's rectangle it should show");
    // A middle-button drag of 40 pixels left and 20 up takes the world along.
    Xdotool({"mousedown", "2"});
    MouseTo(view.topLeft() + at + QPoint(-1, 0));
    MouseTo(view.topLeft() + at + QPoint(-40, -20));
    Xdotool({"mouseup", "2"});
    MouseTo(view.topLeft() + at);
    cameraX += 40;
    cameraY += 20;
    QVERIFY2(showsTheWorldThere(), "the view after the drag is not the world's rectangle it should show");
    // A left click places on the cell under the pointer, as the file then holds.
    const trevalo::FloorCell cell = cellUnder();
    Xdotool({"click", "1"});
    Xdotool({"key", "ctrl+s"});
    const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 3);
    QVERIFY2(saved, "the click and the save did not give the file its third block");
    QCOMPARE(saved->At(cell.X, cell.Y, 1).Kind, trevalo::BlockKind::Cube);
}

void EndToEnd::theWindowResizesFillsTheScreenAndZoomsTheViewAtThePointer()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "far.tr1", FarCubes);
    QVERIFY(!scene.isEmpty());
    Program program({scene});
    QVERIFY(program.Ready());
    QVERIFY(program.Focused());
    // Where the view looks and at what factor, worked out step by step from the rule: the camera keeps
    // its corner inside the world, and a zoom keeps the world's pixel under the pointer.
    const trevalo::Rect first = trevalo::SceneView::DefaultCamera();
    QPoint camera(first.X, first.Y);
    int factor = 1;
    const QPoint pointer(200, 150);  // in the view's room
    // The view's room: the window less its chrome; the picture as many of the world's pixels as it
    // holds, in its middle.
    const auto room = [&] {
        const QRect window = WindowGeometry(program.main);
        return QRect(window.topLeft() + QPoint(68, 56), window.size() - QSize(81, 73));
    };
    const auto pictureSize = [&](const QRect& r) {
        return QSize(std::min(r.width() / factor, trevalo::CanvasWidth),
                     std::min(r.height() / factor, trevalo::CanvasHeight));
    };
    const auto keepInWorld = [&](const QRect& r) {
        const QSize size = pictureSize(r);
        camera.setX(std::clamp(camera.x(), 0, trevalo::CanvasWidth - size.width()));
        camera.setY(std::clamp(camera.y(), 0, trevalo::CanvasHeight - size.height()));
    };
    const auto showsTheWorldThere = [&] {
        const QRect r = room();
        // The pointer over the view, moved there so that the view hears of it where the window went.
        MouseTo(r.topLeft() + pointer + QPoint(1, 0));
        MouseTo(r.topLeft() + pointer);
        const QSize size = pictureSize(r);
        const QPoint offset((r.width() - size.width() * factor) / 2, (r.height() - size.height() * factor) / 2);
        const QPoint pixel((pointer.x() - offset.x()) / factor, (pointer.y() - offset.y()) / factor);
        const trevalo::FloorCell cell =
            trevalo::PickCell(camera.x() + pixel.x() - first.X, camera.y() + pixel.y() - first.Y);
        const QString region =
            QString("%1,%2,%3,%4").arg(camera.x()).arg(camera.y()).arg(size.width()).arg(size.height());
        const QImage expected = Rendered(scene, {"--region", region, "--scale", QString::number(factor), "--hover",
                                                 QString("%1,%2").arg(cell.X).arg(cell.Y)});
        const QRect shown(r.topLeft() + offset, size * factor);
        return !expected.isNull() &&
               WaitFor([&] { return Screen().copy(shown).convertToFormat(QImage::Format_RGB32) == expected; }, 10000);
    };

    // The frame's bottom-right corner dragged 200 pixels right and 120 down, a little at a time.
    const QRect before = WindowGeometry(program.main);
    const QPoint corner = before.bottomRight() - QPoint(1, 1);
    DragInSteps(corner, {20, 12}, 10);
    QVERIFY2(WaitFor([&] { return WindowGeometry(program.main).size() == QSize(521, 353); }, 5000),
             qPrintable(QString("the window is %1 x %2 after the drag")
                            .arg(WindowGeometry(program.main).width())
                            .arg(WindowGeometry(program.main).height())));
    QCOMPARE(WindowGeometry(program.main).topLeft(), before.topLeft());
    QVERIFY2(showsTheWorldThere(), "the larger view is not the world's rectangle it should show");

    // Ctrl and the wheel away from the user: twice the size, the world's pixel under the pointer kept.
    const QPoint under = camera + pointer;
    Xdotool({"keydown", "ctrl"});
    Xdotool({"click", "4"});
    Xdotool({"keyup", "ctrl"});
    factor = 2;
    camera = under - QPoint(pointer.x() / 2, pointer.y() / 2);
    QVERIFY2(showsTheWorldThere(), "the zoomed view is not the world's rectangle it should show");

    // F11: the whole screen, the camera's corner kept where the world lets it; and back.
    Xdotool({"key", "F11"});
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QVERIFY(WaitFor([&] { return WindowGeometry(program.main).size() == screen; }, 5000));
    keepInWorld(room());
    QVERIFY2(showsTheWorldThere(), "the view filling the screen is not the world's rectangle it should show");
    Xdotool({"key", "F11"});
    QVERIFY(WaitFor([&] { return WindowGeometry(program.main).size() == QSize(521, 353); }, 5000));
    keepInWorld(room());
    QVERIFY2(showsTheWorldThere(), "the view back from the full screen is not where it was");

    // The window manager's maximise, where there is one.
    if (UnderWindowManager()) {
        QProcess::execute("wmctrl", {"-i", "-r", program.main, "-b", "add,maximized_vert,maximized_horz"});
        QVERIFY(WaitFor([&] { return WindowGeometry(program.main).width() > 900; }, 5000));
        keepInWorld(room());
        QVERIFY2(showsTheWorldThere(), "the maximised view is not the world's rectangle it should show");
        QProcess::execute("wmctrl", {"-i", "-r", program.main, "-b", "remove,maximized_vert,maximized_horz"});
        QVERIFY(WaitFor([&] { return WindowGeometry(program.main).size() == QSize(521, 353); }, 5000));
        keepInWorld(room());
    }

    // A left click places on the cell under the pointer, as the file then holds.
    QVERIFY(showsTheWorldThere());
    const QPoint pixel(pointer.x() / factor, pointer.y() / factor);
    const trevalo::FloorCell cell =
        trevalo::PickCell(camera.x() + pixel.x() - first.X, camera.y() + pixel.y() - first.Y);
    Xdotool({"click", "1"});
    Xdotool({"key", "ctrl+s"});
    const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 3);
    QVERIFY2(saved, "the click and the save did not give the file its third block");
    QCOMPARE(saved->At(cell.X, cell.Y, 1).Kind, trevalo::BlockKind::Cube);
}

void EndToEnd::kdesDialogsThroughThePortalOpenSaveAndExport()
{
    // portal_session.sh puts KDE's portal on the session bus; the dialogs are then the portal's windows,
    // not the program's, known by their titles.
    if (!qEnvironmentVariableIsSet("TREVALO_E2E_PORTAL")) QSKIP("needs KDE's desktop portal: see portal_session.sh");
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "two.tr1", TwoCubes);
    QVERIFY(!scene.isEmpty());
    const QImage expected = Rendered(scene);
    QVERIFY(!expected.isNull());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
    Program program({}, env, folder.path());
    QVERIFY(program.Ready());
    const QRect window = WindowGeometry(program.main);
    const QRect view(window.topLeft() + QPoint(68, 56), QSize(240, 160));
    // Whether the portal's dialog whose title begins with `title` (KDE adds its own name after it) came up
    // and took the keyboard focus.
    const auto awaitDialog = [&](const QString& title) {
        const QString dialog = AwaitWindowMatching("^" + title, 20000);
        if (dialog.isEmpty() || !AwaitFocus(dialog, 10000)) return false;
        // KDE's portal's own window, not Qt's dialog in the program, which stands in when the portal fails.
        QFile command("/proc/" + Xdotool({"getwindowpid", dialog}) + "/cmdline");
        if (!command.open(QIODevice::ReadOnly) || !command.readAll().contains("xdg-desktop-portal-kde")) return false;
        QTest::qWait(700);  // and a moment later its name field
        return true;
    };
    const auto press = [&](QPoint button) {
        MouseTo(window.topLeft() + button);
        Xdotool({"click", "1"});
    };
    // A name typed over the name field, then Return; whether the dialog then went.
    const auto answer = [&](const QString& title, const QString& name) {
        Xdotool({"key", "ctrl+a"});
        Xdotool({"type", "--delay", "20", name});
        QTest::qWait(300);
        Xdotool({"key", "Return"});
        return AwaitGoneMatching("^" + title, 10000);
    };

    // Load: a typed path opens that scene.
    press({111, 42});
    QVERIFY2(awaitDialog("Open Scene"), "the portal's open dialog, titled \"Open Scene\"");
    QVERIFY(answer("Open Scene", scene));
    QVERIFY2(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000),
             "the view is not the scene whose path was typed");

    // Save: a typed name without its suffix saves the scene under that name with it.
    press({145, 42});
    QVERIFY2(awaitDialog("Save Scene"), "the portal's save dialog, titled \"Save Scene\"");
    QVERIFY(answer("Save Scene", folder.filePath("copy")));
    QVERIFY2(WaitFor([&] { return CellLines(folder.filePath("copy.tr1")) == CellLines(scene); }, 10000),
             "copy.tr1 does not hold the scene");

    // Export: a typed name, then the picture's options, which Return accepts; the picture of the view.
    press({209, 42});
    QVERIFY2(awaitDialog("Export Picture"), "the portal's export dialog, titled \"Export Picture\"");
    QVERIFY(answer("Export Picture", folder.filePath("view.png")));
    const QString options = AwaitOtherWindow(program);
    QVERIFY2(!options.isEmpty(), "the picture's options");
    QVERIFY(AwaitFocus(options, 10000));
    QTest::qWait(300);
    Xdotool({"key", "Return"});
    QVERIFY2(
        WaitFor([&] { return QImage(folder.filePath("view.png")).convertToFormat(QImage::Format_RGB32) == expected; },
                10000),
        "view.png is not the picture of the view");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"copy.tr1", "two.tr1", "view.png"}));
}

// A colour typed as a code into the colours' window, a block placed in it, the scene saved; a new start
// on the file shows what trevalo-render draws of it.
void EndToEnd::aTypedColourCodeIsSavedAndShownAgain()
{
    QTemporaryDir folder;
    const QString scene = WriteScene(folder, "teal.tr1", "# Trevalo version 1.0.1\r\n");
    QVERIFY(!scene.isEmpty());
    {
        Program program({scene});
        QVERIFY(program.Ready());
        MouseTo(WindowPosition(program.main) + QPoint(150, 10));
        QVERIFY(program.Focused());
        Xdotool({"key", "p"});
        QString colors;
        QVERIFY(WaitFor([&] { return program.Others().size() == 1 && !(colors = program.Others().first()).isEmpty(); },
                        10000));
        // On a bare X server, keys go to the window under the pointer.
        MouseTo(WindowGeometry(colors).center());
        QVERIFY(AwaitFocus(colors, 10000));
        QTest::qWait(300);
        Xdotool({"key", "alt+d"});
        Xdotool({"type", "--delay", "20", "#008080"});
        Xdotool({"key", "alt+c"});
        QTest::qWait(300);
        Xdotool({"key", "Escape"});
        QVERIFY2(AwaitAbsent([&] { return !program.Others().isEmpty(); }, 10000), "the colours' window stays open");
        QVERIFY(AwaitFocus(program.main, 10000));
        PlaceCubes(program.main, {{120, 80}});
        Xdotool({"key", "ctrl+s"});
        const std::unique_ptr<trevalo::CellGrid> saved = SavedBlocks(scene, 1);
        QVERIFY2(saved, "the saved file does not hold the block");
        QCOMPARE(saved->Colors().Size(), 7);
        QCOMPARE(saved->Colors()[6], trevalo::FaceOf(0, 128, 128));
        trevalo::Studio reference;
        reference.StartUp();
        const trevalo::FloorCell cell = reference.HoverAt(120, 80);
        QCOMPARE(saved->At(cell.X, cell.Y, 1).ColorIndex, 6);
    }
    Program again({scene});
    QVERIFY(again.Ready());
    MouseTo(WindowPosition(again.main) + QPoint(150, 10));  // off the view: no highlight, no ghost
    const QRect view(WindowPosition(again.main) + QPoint(68, 56), QSize(240, 160));
    const QImage expected = Rendered(scene);
    QVERIFY(!expected.isNull());
    QVERIFY2(WaitFor([&] { return Screen().copy(view).convertToFormat(QImage::Format_RGB32) == expected; }, 10000),
             "the new start does not show the scene in its colour");
}

QTEST_MAIN(EndToEnd)
#include "e2e_test.moc"
