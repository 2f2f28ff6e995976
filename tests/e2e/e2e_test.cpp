// Starts the real program under Xvfb, drives it with xdotool and reads the screen back.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace {

QString Xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first visible window whose title is exactly the given one, or an empty id.
QString FindWindow(const QString& title) { return Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0); }

QPoint WindowPosition(const QString& id)
{
    const QString out = Xdotool({"getwindowgeometry", "--shell", id});
    int x = 0, y = 0;
    for (const QString& line : out.split('\n')) {
        if (line.startsWith("X=")) x = line.mid(2).toInt();
        if (line.startsWith("Y=")) y = line.mid(2).toInt();
    }
    return {x, y};
}

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

QRgb Colour(int r, int g, int b) { return qRgb(r, g, b); }

bool WaitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (condition()) return true;
        QTest::qWait(50);
    }
    return condition();
}

}  // namespace

class EndToEnd : public QObject {
    Q_OBJECT
private slots:
    void startUpPickDragAndClose();
};

void EndToEnd::startUpPickDragAndClose()
{
    QProcess program;
    program.start(TREVALO_BINARY, {});
    QVERIFY(program.waitForStarted(10000));

    // The splash comes up over the main window and leaves after about 1.2 s.
    QString splash;
    QVERIFY(WaitFor([&] { return !(splash = FindWindow("subform")).isEmpty(); }, 10000));
    QString main = FindWindow("Trevalo");
    QVERIFY(!main.isEmpty());
    const QPoint splashAt = WindowPosition(splash);
    QImage shot = Screen();
    QCOMPARE(shot.pixel(splashAt + QPoint(0, 0)), Colour(0, 0, 0));
    QCOMPARE(shot.pixel(splashAt + QPoint(2, 60)), Colour(0xFF, 0x11, 0x11));
    QVERIFY(WaitFor([] { return FindWindow("subform").isEmpty(); }, 5000));

    // Centred on the 1024 × 768 screen, with the frame, floor and palette drawn.
    const QPoint at = WindowPosition(main);
    QVERIFY2(qAbs(at.x() - (1024 - 321) / 2) <= 1 && qAbs(at.y() - (768 - 233) / 2) <= 1,
             qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
    shot = Screen();
    QCOMPARE(shot.pixel(at + QPoint(160, 10)), Colour(0xE5, 0x16, 0x16));
    QCOMPARE(shot.pixel(at + QPoint(68 + 58, 56 + 132)), Colour(28, 188, 28));
    QCOMPARE(shot.pixel(at + QPoint(67, 55)), Colour(0, 0, 0));  // the outline around the view

    // A real pointer move over cell (0, 0): highlight and ghost appear in the view.
    const QPoint view = at + QPoint(68, 56);
    const QImage bareFloor = shot;
    const auto pointAt = [&](int x, int y) {
        Xdotool({"mousemove", QString::number(view.x() + x), QString::number(view.y() + y)});
    };
    const auto viewPixel = [&](int x, int y) { return Screen().pixel(view + QPoint(x, y)); };
    pointAt(60, 133);
    QVERIFY(WaitFor([&] { return viewPixel(58, 136) == Colour(184, 80, 80); }, 5000));

    // A left click places a red cube on (0, 0, 1): its top row is the cube's own red, the ghost over it
    // blends red into red.
    QVERIFY(viewPixel(58, 122) != Colour(238, 64, 64));
    Xdotool({"click", "1"});
    QVERIFY(WaitFor([&] { return viewPixel(58, 122) == Colour(238, 64, 64); }, 5000));

    // The pad's 3 (with Num Lock on) moves it one cell towards +x: its shaded side now lies at (70, 135).
    QCOMPARE(viewPixel(70, 135), bareFloor.pixel(view + QPoint(70, 135)));
    Xdotool({"key", "Num_Lock"});
    Xdotool({"key", "KP_3"});
    QVERIFY(WaitFor([&] { return viewPixel(70, 135) == Colour(0x78, 0x0F, 0x0F); }, 5000));

    // A right click on the moved block removes it; over a gap pixel the view is the bare floor again.
    pointAt(65, 135);
    Xdotool({"click", "3"});
    pointAt(62, 137);
    QVERIFY(WaitFor([&] { return viewPixel(70, 135) == bareFloor.pixel(view + QPoint(70, 135)); }, 5000));
    QCOMPARE(viewPixel(58, 122), bareFloor.pixel(view + QPoint(58, 122)));

    // The title label drags the window.
    Xdotool({"mousemove", QString::number(at.x() + 100), QString::number(at.y() + 10)});
    Xdotool({"mousedown", "1"});
    Xdotool({"mousemove", QString::number(at.x() + 140), QString::number(at.y() + 40)});
    Xdotool({"mousemove", QString::number(at.x() + 150), QString::number(at.y() + 50)});
    Xdotool({"mouseup", "1"});
    QVERIFY(WaitFor([&] { return WindowPosition(main) == at + QPoint(50, 40); }, 5000));

    // The close button ends the program.
    const QPoint moved = WindowPosition(main);
    Xdotool({"mousemove", QString::number(moved.x() + 307), QString::number(moved.y() + 10)});
    Xdotool({"click", "1"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(EndToEnd)
#include "e2e_test.moc"
