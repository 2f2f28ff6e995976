// The real program on Wayland, with Qt's own Wayland platform, under a real compositor: Weston's headless
// backend, which has no input devices, and its screenshooter. The compositor places the window itself,
// so the test finds the view on the screen by its picture, and checks the window around it.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pictures.h"

namespace {

const QByteArray TwoCubes = "# Trevalo version 1.0.1\r\n# Size=3\r\n0,0,1,0,0,1,1,1,2\r\n2,0,1,2,0,1,1,1,0\r\n";

// Where `part` lies in `whole`, pixel for pixel; nothing when it does not.
std::optional<QPoint> Find(const QImage& whole, const QImage& part)
{
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            if (whole.pixel(x, y) != part.pixel(0, 0)) continue;
            if (whole.copy(x, y, part.width(), part.height()) == part) return QPoint(x, y);
        }
    return std::nullopt;
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheSamePictureAsOnX_data();
    void startsWithTheSamePictureAsOnX();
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
    QTemporaryDir run;
    QVERIFY(QFile::setPermissions(run.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString scene = run.filePath("two.tr1");
    {
        QFile f(scene);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TwoCubes);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", run.path());
    env.remove("DISPLAY");  // Wayland or nothing
    QProcess weston;
    weston.setProcessEnvironment(env);
    weston.setWorkingDirectory(run.path());
    weston.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--socket=trevalo-test", "--width=1100",
                            "--height=800", QString("--scale=%1").arg(scale), "--debug", "--idle-time=0"});
    QVERIFY(weston.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(run.filePath("trevalo-test")); }, 10000));

    env.insert("WAYLAND_DISPLAY", "trevalo-test");
    QProcess program;
    QProcessEnvironment programEnv = env;
    programEnv.insert("QT_QPA_PLATFORM", "wayland");
    programEnv.insert("XDG_STATE_HOME", run.filePath("state"));
    programEnv.insert("XDG_CONFIG_HOME", run.filePath("config"));
    programEnv.insert("SDL_AUDIODRIVER", "dummy");
    program.setProcessEnvironment(programEnv);
    program.start(TREVALO_BINARY, {scene});
    QVERIFY(program.waitForStarted(10000));

    // The compositor's screen, shot again until the view shows the scene, as trevalo-render draws it.
    const QImage view = trevalo::testing::RenderedBy(TREVALO_RENDER_BINARY, scene, {"--scale", QString::number(scale)});
    QVERIFY(!view.isNull());
    QImage screen;
    std::optional<QPoint> at;
    const bool found = QTest::qWaitFor(
        [&] {
            for (const QString& old : QDir(run.path()).entryList({"*.png"})) QFile::remove(run.filePath(old));
            QProcess shooter;
            shooter.setProcessEnvironment(env);
            shooter.setWorkingDirectory(run.path());
            shooter.start("weston-screenshooter", {});
            if (!shooter.waitForFinished(10000)) return false;
            const QStringList shots = QDir(run.path()).entryList({"*.png"});
            if (shots.isEmpty()) return false;
            screen = QImage(run.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
            return (at = Find(screen, view)).has_value();
        },
        30000);
    QVERIFY2(found, "the view never showed the scene");
    // The window around it is the layout enlarged by the output's scale, every picture crisp.
    const QString differing = trevalo::testing::DifferingSidePicture(screen, *at - QPoint(68, 56) * scale, scale);
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    weston.terminate();
    weston.waitForFinished(10000);
}

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
