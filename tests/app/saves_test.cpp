// Saves through the real window: written while the window goes on, however slow the disk, and never
// over what another window or program wrote to the scene's file since it was read or written here.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include <QToolButton>

#include "app/mainform.h"
#include "app/surface_view.h"
#include "files/atomic_file.h"
#include "files/recovery_text.h"
#include "pointer.h"
#include "support/real_files.h"
#include "support/shell_fakes.h"

using namespace trevalo;
using namespace std::chrono_literals;

using testing::ReadAll;

class SavesTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    void init()
    {
        messages = testing::RecordingMessages{};
        dialogs = testing::ScriptedDialogs{};
        QVERIFY(files.isValid());
        file = files.filePath("castle.tr1");
        testing::Write(file, testing::OneCube);
    }
    void cleanup()
    {
        flushHeld = false;
        windows.clear();
        SetFlushHookForTests({});
    }

    void twoWindowsOnOneFileLoseNothing();
    void aFileTouchedOrGoneIsJudgedByItsBlocks();
    void aSlowSaveNeverHoldsUpTheWindow();
    void aCloseWaitsForTheSaveUnderWay();

private:
    Tmainform& Window()
    {
        windows.push_back(std::make_unique<Tmainform>(
            Services{&sound, &dialogs, &messages, [this] { return now.load(); }, state.path()}));
        Tmainform& form = *windows.back();
        form.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&form)); }();
        QCoreApplication::processEvents();
        return form;
    }
    Tmainform& WindowOn(const QString& path)
    {
        Tmainform& form = Window();
        form.LoadScene(path);
        return form;
    }
    // A cube where the pointer at view pixel (x, y) places it.
    static void PlaceAt(Tmainform& form, int x, int y)
    {
        MoveTo(form.Image1, x, y);
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(x, y));
    }
    static void CtrlS(Tmainform& form) { QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier); }
    static QByteArray Text(const Tmainform& form) { return QByteArray::fromStdString(form.studio.SceneText()); }
    // Every flush of the scene's file waits while `flushHeld` is set, as on a slow disk.
    void HoldFlushes()
    {
        flushHeld = true;
        SetFlushHookForTests([this](const std::string& path) {
            if (!path.ends_with("castle.tr1")) return;
            flushWaiting = true;
            while (flushHeld) std::this_thread::sleep_for(1ms);
            flushWaiting = false;
        });
    }
    bool CopyHolds(Tmainform& form, const QByteArray& scene)
    {
        return QTest::qWaitFor(
            [&] {
                form.FlushRecovery();
                const QByteArray bytes = ReadAll(form.RecoveryCopyPath());
                RecoveryInfo info;
                return ReadRecoveryText(bytes.toStdString(), info) && bytes.startsWith(scene);
            },
            3000);
    }

    testing::SilentSound sound;
    testing::ScriptedDialogs dialogs;
    testing::RecordingMessages messages;
    std::atomic<std::chrono::steady_clock::time_point> now{};
    std::atomic<bool> flushHeld{false}, flushWaiting{false};
    QTemporaryDir state, files;
    QString file;
    std::vector<std::unique_ptr<Tmainform>> windows;
};

// Two windows open one file, and each places a block. The second save finds the file changed since its
// window read it and asks; whichever the user answers, no block is lost, and the window whose work the
// file no longer holds asks before it closes.
void SavesTest::twoWindowsOnOneFileLoseNothing()
{
    Tmainform& a = WindowOn(file);
    Tmainform& b = WindowOn(file);
    PlaceAt(a, 72, 127);
    CtrlS(a);
    a.FinishSave();
    QCOMPARE(ReadAll(file), Text(a));
    QVERIFY(messages.changedQuestions.isEmpty());
    PlaceAt(b, 48, 127);
    // Cancel writes nothing, and the scene stays unsaved.
    messages.changedAnswer = FileChangedAnswer::Cancel;
    CtrlS(b);
    b.FinishSave();
    QCOMPARE(messages.changedQuestions, QStringList{file});
    QCOMPARE(ReadAll(file), Text(a));
    QVERIFY(b.studio.Unsaved());
    // Save As writes elsewhere, which becomes the scene's file.
    messages.changedAnswer = FileChangedAnswer::SaveAs;
    dialogs.answer = files.filePath("copy.tr1");
    CtrlS(b);
    b.FinishSave();
    QCOMPARE(ReadAll(files.filePath("copy.tr1")), Text(b));
    QCOMPARE(ReadAll(file), Text(a));
    // Replace writes over it; then the first window's block is in no file, and its close asks.
    Tmainform& c = WindowOn(file);
    PlaceAt(c, 60, 143);
    CtrlS(c);
    c.FinishSave();
    QCOMPARE(messages.changedQuestions.size(), 2);  // none for the third window, which read the file last
    QCOMPARE(ReadAll(file), Text(c));
    messages.closeAnswer = CloseAnswer::Cancel;
    messages.Reset();
    QTest::mouseClick(a.SpeedButton6, Qt::LeftButton);
    QCOMPARE(messages.closeQuestions.size(), 1);
    QVERIFY(a.isVisible());
    messages.changedAnswer = FileChangedAnswer::Replace;
    CtrlS(a);
    a.FinishSave();
    QCOMPARE(messages.changedQuestions, QStringList{file});
    QCOMPARE(ReadAll(file), Text(a));
    QVERIFY(!a.studio.Unsaved());
}

// A file rewritten with the same blocks, or only touched, is the same scene; a file removed is not, and
// its scene is unsaved.
void SavesTest::aFileTouchedOrGoneIsJudgedByItsBlocks()
{
    Tmainform& form = WindowOn(file);
    std::this_thread::sleep_for(10ms);  // a later modification time
    testing::Write(file, testing::OneCube);
    CtrlS(form);
    form.FinishSave();
    QVERIFY(messages.changedQuestions.isEmpty());
    QTest::mouseClick(form.SpeedButton6, Qt::LeftButton);
    QVERIFY(messages.closeQuestions.isEmpty());
    QVERIFY(!form.isVisible());

    Tmainform& other = WindowOn(file);
    QVERIFY(QFile::remove(file));
    messages.closeAnswer = CloseAnswer::Cancel;
    QTest::mouseClick(other.SpeedButton6, Qt::LeftButton);
    QCOMPARE(messages.closeQuestions.size(), 1);
    CtrlS(other);
    other.FinishSave();
    QCOMPARE(messages.changedQuestions, QStringList{file});
    QVERIFY(!QFile::exists(file));
}

// A flush that takes seconds: the window goes on, the recovery copy follows every change until the new
// file is in place, and a change made after the save began leaves the scene unsaved.
void SavesTest::aSlowSaveNeverHoldsUpTheWindow()
{
    Tmainform& form = WindowOn(file);
    PlaceAt(form, 72, 127);
    const QByteArray saved = Text(form);
    HoldFlushes();
    CtrlS(form);
    QTRY_VERIFY(flushWaiting);
    QVERIFY(form.SaveRunning());
    PlaceAt(form, 48, 127);  // the window takes the next click
    now = now.load() + Tmainform::RecoveryDeadline;
    QVERIFY(CopyHolds(form, Text(form)));
    QCOMPARE(ReadAll(file), testing::OneCube);
    flushHeld = false;
    QTRY_VERIFY(!form.SaveRunning());
    QTRY_COMPARE(ReadAll(file), saved);
    QVERIFY(form.studio.Unsaved());
    QVERIFY(CopyHolds(form, Text(form)));
    QVERIFY(messages.shown.isEmpty());
}

void SavesTest::aCloseWaitsForTheSaveUnderWay()
{
    Tmainform& form = WindowOn(file);
    PlaceAt(form, 72, 127);
    HoldFlushes();
    CtrlS(form);
    QTRY_VERIFY(flushWaiting);
    std::thread release([this] {
        std::this_thread::sleep_for(300ms);
        flushHeld = false;
    });
    QTest::mouseClick(form.SpeedButton6, Qt::LeftButton);
    release.join();
    QCOMPARE(ReadAll(file), Text(form));
    QVERIFY(messages.closeQuestions.isEmpty());
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(SavesTest)
#include "saves_test.moc"
