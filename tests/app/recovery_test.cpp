// Keeping the user's work through the real window: the question before an unsaved scene is closed,
// the recovery copy's deadline on an injected clock, the end of a desktop session, the offer of an
// orphaned copy at start, two windows at once, and a state folder that cannot be used.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <unistd.h>

#include "app/dialogs.h"
#include "app/export_runner.h"
#include "app/mainform.h"
#include "app/settings.h"
#include "app/surface_view.h"
#include "files/recovery.h"
#include "files/scene_file.h"
#include "pointer.h"
#include "support/real_files.h"
#include "support/shell_fakes.h"
#include "support/studio_access.h"

using namespace trevalo;
using namespace std::chrono_literals;

namespace {

using testing::RecordingMessages;
using testing::ScriptedDialogs;
using testing::SilentSound;

using testing::OneCube;
using testing::ReadAll;
using testing::Write;

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    void init()
    {
        messages = RecordingMessages{};
        dialogs = ScriptedDialogs{};
        now = {};
        QVERIFY(state.isValid());
        QVERIFY(files.isValid());
        for (const QString& name : QDir(state.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(state.filePath(name));
    }
    void cleanup() { windows.clear(); }

    void closingAsksOnlyForAnUnsavedScene_data();
    void closingAsksOnlyForAnUnsavedScene();
    void theCopyKeepsItsDeadlineWhileChangesGoOn();
    void aSaveOvertakesAPendingCopy();
    void theSessionsEndKeepsTheCopyAndClosesUnasked();
    void anOrphanIsOfferedOnceAndRestoredExactly_data();
    void anOrphanIsOfferedOnceAndRestoredExactly();
    void aCorruptCopyIsSetAsideAndReportedOnce();
    void everyWaitingSceneCanBeDiscardedAtOnce();
    void twoWindowsInOneProcessKeepTheirOwnCopies();
    void aStateFolderThatCannotBeUsedIsReportedOnce();
    void aFolderOthersMayWriteIsMadePrivateOrNotUsed();
    void aCopyTheFolderNoLongerTakesIsNeverOfferedAsLostWork();
    void theDesktopsQuestionsHaveTheirTextsRolesAndDefaults();
    void theInvalidFileBoxLeavesRoomForItsTitle();
    void aMessageNeverBreaksAPath();

private:
    Tmainform& Window(const QString& folder = {})
    {
        windows.push_back(std::make_unique<Tmainform>(
            Services{&sound, &dialogs, &messages, [this] { return now; }, folder.isEmpty() ? state.path() : folder}));
        Tmainform& form = *windows.back();
        form.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&form)); }();
        QCoreApplication::processEvents();  // the first show's work, the offer of an orphan among it
        return form;
    }
    // A cube at (0, 0) on the current level, by the pointer, as the user places it.
    static void PlaceCube(Tmainform& form)
    {
        MoveTo(form.Image1, 60, 133);
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(60, 133));
    }
    static void Key(Tmainform& form, int key) { QTest::keyClick(&form, Qt::Key(key), Qt::KeypadModifier); }
    // Waits (in real time, for the window's timer) until the copy holds exactly the scene of the form.
    static bool CopyHoldsTheScene(Tmainform& form)
    {
        return QTest::qWaitFor(
            [&] {
                form.FlushRecovery();
                const QByteArray bytes = ReadAll(form.RecoveryCopyPath());
                RecoveryInfo info;
                return ReadRecoveryText(bytes.toStdString(), info) &&
                       bytes.startsWith(QByteArray::fromStdString(form.studio.SceneText()));
            },
            3000);
    }
    static bool HasNoCopy(Tmainform& form)
    {
        form.FlushRecovery();
        return form.RecoveryCopyPath().isEmpty() || !QFile::exists(form.RecoveryCopyPath());
    }
    QStringList Copies() const { return QDir(state.path()).entryList({"*.tr1"}, QDir::Files); }

    SilentSound sound;
    ScriptedDialogs dialogs;
    RecordingMessages messages;
    std::chrono::steady_clock::time_point now;
    QTemporaryDir state, files;
    std::vector<std::unique_ptr<Tmainform>> windows;
};

void RecoveryTest::closingAsksOnlyForAnUnsavedScene_data()
{
    QTest::addColumn<QString>("before");  // what the user did before closing
    QTest::addColumn<int>("answer");      // to the question, when asked
    QTest::addColumn<QString>("saveTo");  // the save dialog's answer: a name in the folder, "" cancelled
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("byKey");  // Ctrl+W rather than the close button
    const auto row = [](const char* name, const char* before, int answer, const char* saveTo, bool asked, bool closed) {
        QTest::addRow("%s", name) << before << answer << saveTo << asked << closed << false;
        QTest::addRow("%s, Ctrl+W", name) << before << answer << saveTo << asked << closed << true;
    };
    // clang-format off
    row("nothing changed",                  "", 0, "", false, true);
    row("placed and removed by hand",       "place remove", 0, "", false, true);
    row("loaded",                           "place load", 0, "", false, true);
    row("saved",                            "place save", 0, "", false, true);
    row("exported: not a save",             "place export", int(CloseAnswer::Cancel), "", true, false);
    row("Cancel",                           "place", int(CloseAnswer::Cancel), "", true, false);
    row("Close without Saving",             "place", int(CloseAnswer::CloseWithoutSaving), "", true, true);
    row("Save",                             "place", int(CloseAnswer::Save), "kept.tr1", true, true);
    row("Save, the dialog cancelled",       "place", int(CloseAnswer::Save), "", true, false);
    row("Save fails",                       "place", int(CloseAnswer::Save), "gone/kept.tr1", true, false);
    row("Save, No to replacing, cancelled", "place", int(CloseAnswer::Save), "taken.tr1", true, false);
    // clang-format on
}

void RecoveryTest::closingAsksOnlyForAnUnsavedScene()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, byKey);
    Tmainform& form = Window();
    Write(files.filePath("taken.tr1"), "taken");
    QFile::remove(files.filePath("kept.tr1"));  // an earlier row's save
    Write(files.filePath("load.tr1"), OneCube);
    for (const QString& step : before.split(' ', Qt::SkipEmptyParts)) {
        if (step == "place") PlaceCube(form);
        if (step == "remove") QTest::mouseClick(form.Image1, Qt::RightButton, {}, QPoint(60, 133));
        if (step == "load") form.LoadScene(files.filePath("load.tr1"));
        dialogs.answer = files.filePath(step + ".tr1");
        if (step == "save") QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
        form.FinishSave();
        if (step == "export") {
            QTest::mouseClick(form.SpeedButton7, Qt::LeftButton);
            form.Exports().Finish();
        }
    }
    now += Tmainform::RecoveryDeadline;
    const bool unsaved = form.studio.Unsaved();
    if (unsaved) QVERIFY(CopyHoldsTheScene(form));
    else QTRY_VERIFY(HasNoCopy(form));
    const std::string scene = form.studio.SceneText();

    messages.closeAnswer = CloseAnswer(answer);
    messages.replace = false;
    dialogs.answer = saveTo.isEmpty() ? std::optional<QString>() : files.filePath(saveTo);
    dialogs.answers = {dialogs.answer, std::nullopt};  // after a No, the dialog is cancelled
    messages.Reset();
    if (byKey) QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
    else QTest::mouseClick(form.SpeedButton6, Qt::LeftButton);
    // The question and the save behind it run in no other handler, by the key as by the button.
    QCOMPARE(form.MaxHandlerDepth(), 1);
    QCOMPARE(messages.closeQuestions.size(), asked ? 1 : 0);
    if (asked) QCOMPARE(messages.closeQuestions[0], QString("The scene has never been saved."));
    QCOMPARE(form.isVisible(), !closed);
    // A failed save shows its error; the scene and its copy stay with the open window.
    QCOMPARE(messages.errors.size(), saveTo.startsWith("gone/") ? 1 : 0);
    QCOMPARE(form.studio.SceneText(), scene);
    if (closed) QVERIFY(HasNoCopy(form));
    else QVERIFY(CopyHoldsTheScene(form));
    if (saveTo == "kept.tr1") QCOMPARE(ReadAll(files.filePath(saveTo)).toStdString(), scene);
    QCOMPARE(ReadAll(files.filePath("taken.tr1")), QByteArray("taken"));
}

void RecoveryTest::theCopyKeepsItsDeadlineWhileChangesGoOn()
{
    Tmainform& form = Window();
    PlaceCube(form);
    // Changes every 300 ms do not put the copy off: it is written by the deadline after the first.
    for (int i = 0; i < 3; ++i) {
        now += 300ms;
        QTest::qWait(250);  // the window's timer looks several times
        form.FlushRecovery();
        QVERIFY2(Copies().isEmpty(), "written before its deadline");
        Key(form, Qt::Key_3);  // the whole scene one cell along x
    }
    now += Tmainform::RecoveryDeadline - 900ms;
    QVERIFY(CopyHoldsTheScene(form));
    QCOMPARE(Copies().size(), 1);
    // The next change has a deadline of its own.
    Key(form, Qt::Key_7);
    now += Tmainform::RecoveryDeadline - 1ms;
    QTest::qWait(250);
    form.FlushRecovery();
    QVERIFY(!ReadAll(form.RecoveryCopyPath()).startsWith(QByteArray::fromStdString(form.studio.SceneText())));
    now += 1ms;
    QVERIFY(CopyHoldsTheScene(form));
    // Undone back to the empty floor: the scene is no longer unsaved, and the copy goes.
    for (int i = 0; i < 5; ++i) QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form.studio.Unsaved());
    now += Tmainform::RecoveryDeadline;
    QTRY_VERIFY(HasNoCopy(form));
}

void RecoveryTest::aSaveOvertakesAPendingCopy()
{
    Tmainform& form = Window();
    PlaceCube(form);
    now += Tmainform::RecoveryDeadline;
    QVERIFY(CopyHoldsTheScene(form));
    Key(form, Qt::Key_3);  // a change whose copy is pending
    dialogs.answer = files.filePath("saved.tr1");
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    form.FinishSave();
    QVERIFY(HasNoCopy(form));
    now += 10 * Tmainform::RecoveryDeadline;
    QTest::qWait(400);
    QVERIFY2(HasNoCopy(form), "a pending write brought the copy back after the save");
    QCOMPARE(ReadAll(files.filePath("saved.tr1")).toStdString(), form.studio.SceneText());
    QVERIFY(messages.errors.isEmpty());
}

void RecoveryTest::theSessionsEndKeepsTheCopyAndClosesUnasked()
{
    Tmainform& form = Window();
    PlaceCube(form);
    Key(form, Qt::Key_8);
    const std::string scene = form.studio.SceneText();
    form.SessionEnding();  // at once, before any deadline
    QVERIFY(CopyHoldsTheScene(form));
    QVERIFY(form.close());
    QVERIFY(messages.closeQuestions.isEmpty());
    windows.clear();  // the program ends; the copy stays for the next start
    QCOMPARE(Copies().size(), 1);

    messages.restoreAnswer = RestoreAnswer::Restore;
    Tmainform& next = Window();
    QCOMPARE(messages.offers.size(), 1);
    QCOMPARE(next.studio.SceneText(), scene);
    QVERIFY(next.studio.Unsaved());  // against the empty floor: the scene had no file
}

void RecoveryTest::anOrphanIsOfferedOnceAndRestoredExactly_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withFile");  // a file named on the command line
    QTest::newRow("Restore") << int(RestoreAnswer::Restore) << false;
    QTest::newRow("Restore, with a file to open") << int(RestoreAnswer::Restore) << true;
    QTest::newRow("Discard, with a file to open") << int(RestoreAnswer::Discard) << true;
    QTest::newRow("Keep for Later") << int(RestoreAnswer::Later) << false;
}

void RecoveryTest::anOrphanIsOfferedOnceAndRestoredExactly()
{
    QFETCH(int, answer);
    QFETCH(bool, withFile);
    // The scene of a window that died: its file holds one cube, the copy a file's cells with the
    // extreme group fields a file may hold, and an empty cell's fields as the reader keeps them.
    const QString sceneFile = files.filePath("castle.tr1");
    Write(sceneFile, OneCube);
    const std::string cells = "# Trevalo version 1.0.1\r\n# Size=3\r\n-39,39,12,2147483647,$80000000,-1,0,31,5\r\n"
                              "0,0,1,0,0,1,1,1,2\r\n3,4,2,3,4,2,1,22,0\r\n";
    {
        RecoveryCopy died(state.path().toStdString());
        std::string error;
        QVERIFY(died.WriteNow(RecoveryText(cells, {QFile::encodeName(sceneFile).toStdString(), 1765000000}), error));
    }
    Write(files.filePath("open.tr1"), "# Trevalo version 1.0.1\r\n5,5,1,5,5,1,1,1,0\r\n");
    messages.restoreAnswer = RestoreAnswer(answer);
    Tmainform form(Services{&sound, &dialogs, &messages, [this] { return now; }, state.path()});
    if (withFile) form.OpenOnceShown(files.filePath("open.tr1"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(messages.offers.size(), 1);
    QVERIFY2(messages.offers[0].contains("\"" + sceneFile + "\""), qPrintable(messages.offers[0]));
    QCOMPARE(messages.offers[0].contains("does not open \"" + files.filePath("open.tr1") + "\""), withFile);
    QCoreApplication::processEvents();

    const bool restored = RestoreAnswer(answer) == RestoreAnswer::Restore;
    if (restored) {
        std::unique_ptr<CellGrid> expected = CellGrid::Create();
        QVERIFY(ReadSceneText(cells, *expected).Valid);
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
            for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
                for (int z = WorkMinZ; z <= WorkMaxZ; ++z)
                    QVERIFY(form.studio.Cells().At(x, y, z) == expected->At(x, y, z));
        QVERIFY(form.studio.Unsaved());  // against the cube its file holds
        // The window's own copy replaced the one it adopted.
        QCOMPARE(Copies(), QStringList{QFileInfo(form.RecoveryCopyPath()).fileName()});
        QVERIFY(form.studio.Undo());  // one step takes the restore back
        QCOMPARE(form.studio.SceneText(), WriteSceneText(*CellGrid::Create()));
    } else {
        QCOMPARE(form.studio.Cells().At(5, 5, 1).Kind, withFile ? 1 : 0);
        QCOMPARE(form.studio.Cells().At(0, 0, 1).Kind, 0);
        QCOMPARE(Copies().size(), RestoreAnswer(answer) == RestoreAnswer::Later ? 1 : 0);
    }
    // A later start is offered what is left, and only that.
    messages.Reset();
    messages.restoreAnswer = RestoreAnswer::Later;
    Window();
    QCOMPARE(messages.offers.size(), RestoreAnswer(answer) == RestoreAnswer::Later ? 1 : 0);
}

void RecoveryTest::aCorruptCopyIsSetAsideAndReportedOnce()
{
    Write(state.filePath("scene-1.tr1"), QByteArray(RecoveryText(OneCube.toStdString(), {}).c_str()).chopped(3));
    Window();
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors[0].contains(state.filePath("scene-1.tr1.corrupt")), qPrintable(messages.errors[0]));
    QVERIFY(messages.offers.isEmpty());
    messages.Reset();
    Window();
    QVERIFY(messages.errors.isEmpty());
    QVERIFY(QFile::exists(state.filePath("scene-1.tr1.corrupt")));
    // Several are named in one report that says how many.
    for (const char* name : {"scene-2.tr1", "scene-3.tr1"})
        Write(state.filePath(name), QByteArray(RecoveryText(OneCube.toStdString(), {}).c_str()).chopped(3));
    messages.Reset();
    Window();
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors[0].startsWith("2 recovery copies of scenes could not be read and were set aside as "),
             qPrintable(messages.errors[0]));
}

// Three scenes wait: the offer of the newest may discard all three, after a second question whose No
// goes back to the offer. One that cannot be read is set aside and said so, as ever.
void RecoveryTest::everyWaitingSceneCanBeDiscardedAtOnce()
{
    for (const char* name : {"scene-1.tr1", "scene-2.tr1", "scene-3.tr1"})
        Write(state.filePath(name), QByteArray(RecoveryText(OneCube.toStdString(), {}).c_str()));
    messages.restoreAnswers = {RestoreAnswer::DiscardAll, RestoreAnswer::Later};
    messages.discardAll = false;
    Window();
    QCOMPARE(messages.offers.size(), 2);
    QCOMPARE(messages.offeredWithOthers, (std::vector<int>{2, 2}));
    QCOMPARE(messages.discardAllCounts, std::vector<int>{3});
    QCOMPARE(Copies().size(), 3);
    // Now yes; and one of the other two turns out unreadable when its turn comes.
    Write(state.filePath("scene-1.tr1"), QByteArray(RecoveryText(OneCube.toStdString(), {}).c_str()).chopped(3));
    messages.Reset();
    messages.restoreAnswers = {RestoreAnswer::DiscardAll};
    messages.discardAll = true;
    Window();
    QCOMPARE(messages.offers.size(), 1);
    QCOMPARE(messages.discardAllCounts.size(), std::size_t(1));
    QVERIFY(Copies().isEmpty());
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors[0].contains("scene-1.tr1.corrupt"), qPrintable(messages.errors[0]));
    messages.Reset();
    Window();
    QVERIFY(messages.offers.isEmpty());
}

void RecoveryTest::twoWindowsInOneProcessKeepTheirOwnCopies()
{
    Tmainform& first = Window();
    Tmainform& second = Window();
    PlaceCube(first);
    PlaceCube(second);
    Key(second, Qt::Key_2);
    now += Tmainform::RecoveryDeadline;
    QVERIFY(CopyHoldsTheScene(first));
    QVERIFY(CopyHoldsTheScene(second));
    QVERIFY(first.RecoveryCopyPath() != second.RecoveryCopyPath());
    // A third start offers neither: both windows live.
    Window();
    QVERIFY(messages.offers.isEmpty());
    // The first dies without closing: the next start offers its scene.
    const std::string scene = first.studio.SceneText();
    windows.erase(windows.begin());
    messages.restoreAnswer = RestoreAnswer::Restore;
    QCOMPARE(Window().studio.SceneText(), scene);
    QCOMPARE(messages.offers.size(), 1);
}

void RecoveryTest::aStateFolderThatCannotBeUsedIsReportedOnce()
{
    Write(files.filePath("state"), "a file where the state folder should be");
    const QString folder = files.filePath("state/trevalo");
    Tmainform& form = Window(folder);
    PlaceCube(form);
    now += Tmainform::RecoveryDeadline;
    QTRY_COMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors[0].contains("\"" + folder + "\"") && messages.errors[0].contains("Not a directory"),
             qPrintable(messages.errors[0]));
    // The program works on, and says it once per run.
    const std::string before = form.studio.SceneText();
    Key(form, Qt::Key_3);
    QVERIFY(form.studio.SceneText() != before);
    Tmainform& other = Window(folder);
    PlaceCube(other);
    QCOMPARE(other.studio.Cells().At(0, 0, 1).Kind, 1);
    now += 2 * Tmainform::RecoveryDeadline;
    QTest::qWait(400);
    QCOMPARE(messages.errors.size(), 1);
}

// Run as an ordinary user (recovery_tests_as_user), since root may write any folder. The state folder
// open to others is made the user's alone; one of another user's, which the test's runner made, is not
// used at all, and the user hears why once.
void RecoveryTest::aFolderOthersMayWriteIsMadePrivateOrNotUsed()
{
    if (::geteuid() == 0) QSKIP("root may write any folder: this runs as an ordinary user");
    QVERIFY(QFile::setPermissions(state.path(), QFileDevice::Permissions(0x7777)));  // rwx for everyone
    Tmainform& form = Window();
    PlaceCube(form);
    now += Tmainform::RecoveryDeadline;
    QVERIFY(CopyHoldsTheScene(form));
    QCOMPARE(QFileInfo(state.path()).permissions() & QFileDevice::Permissions(0x0077), QFileDevice::Permissions(0));
    const QString foreign = qEnvironmentVariable("TREVALO_TEST_FOREIGN_FOLDER");
    if (foreign.isEmpty()) QSKIP("no folder of another user's was made for this run");
    Tmainform& other = Window(foreign);
    PlaceCube(other);
    now += Tmainform::RecoveryDeadline;
    QTRY_COMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors[0].contains("the folder belongs to another user"), qPrintable(messages.errors[0]));
    QVERIFY(QDir(foreign).entryList({"*.tr1"}, QDir::Files).isEmpty());
}

// A copy written, then the folder made read-only: the next changes cannot be copied, and the user hears
// it. A save to a new file and a normal close cannot remove the old copy either; the next start, with the
// folder writable again, knows that the session ended normally and offers nothing.
void RecoveryTest::aCopyTheFolderNoLongerTakesIsNeverOfferedAsLostWork()
{
    if (::geteuid() == 0) QSKIP("root may write any folder: this runs as an ordinary user");
    Tmainform& form = Window();
    PlaceCube(form);
    now += Tmainform::RecoveryDeadline;
    QVERIFY(CopyHoldsTheScene(form));
    const QString id = QFileInfo(form.RecoveryCopyPath()).completeBaseName();
    QVERIFY(QFile::setPermissions(state.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::uint64_t before = form.studio.SceneGeneration();
    Key(form, Qt::Key_3);  // the scene moves along x, twice
    Key(form, Qt::Key_3);
    QVERIFY(form.studio.SceneGeneration() != before);
    now += Tmainform::RecoveryDeadline;
    // Written on the copy's own thread and told at a tick of the window's timer, also when the write
    // fails before the window looks whether anything is left to do.
    QTRY_COMPARE(messages.errors.size(), 1);
    QVERIFY2(messages.errors[0].startsWith("Cannot keep a recovery copy"), qPrintable(messages.errors[0]));
    dialogs.answer = files.filePath("all.tr1");
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    form.FinishSave();
    QCOMPARE(ReadAll(files.filePath("all.tr1")).toStdString(), form.studio.SceneText());
    QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(messages.closeQuestions.isEmpty());
    QVERIFY(!form.isVisible());
    QVERIFY(QFile::exists(state.filePath(id + ".tr1")));  // it could not go
    QCOMPARE(EndedRecoveryCopies(), QStringList{id});

    QVERIFY(
        QFile::setPermissions(state.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    messages.Reset();
    Window();
    QVERIFY(messages.offers.isEmpty());
    QVERIFY(Copies().isEmpty());
    QVERIFY(EndedRecoveryCopies().isEmpty());
}

// The real boxes: their buttons by text and role, the default, and what each answer, Esc and the box's
// own close come to. Where the buttons stand is the desktop's button box's business.
void RecoveryTest::theDesktopsQuestionsHaveTheirTextsRolesAndDefaults()
{
    using Roles = QList<QPair<QString, QMessageBox::ButtonRole>>;
    DesktopMessageBoxes boxes;
    QWidget parent;
    // Answers the box that is up with `act`, once it is, and records what it offered.
    const auto answering = [&](const std::function<void(QMessageBox&)>& act, Roles& seen, QString& text) {
        QTimer::singleShot(0, [&, act] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            for (QAbstractButton* b : box->buttons()) seen << qMakePair(b->text(), box->buttonRole(b));
            act(*box);  // Return shows which button is the default
        });
    };
    const auto press = [](const QString& label) {
        return [label](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == label) b->click();
        };
    };
    const auto escape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto closeBox = [](QMessageBox& box) { box.close(); };
    const auto enter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };

    // Each case answered, then the box's question and its buttons by text and role.
    const auto check = [&](const auto& ask, const auto& cases, const QString& question, Roles roles) {
        std::sort(roles.begin(), roles.end());
        for (const auto& [act, expected] : cases) {
            Roles seen;
            QString text;
            answering(act, seen, text);
            QCOMPARE(ask(), expected);
            QCOMPARE(text, question);
            std::sort(seen.begin(), seen.end());
            QCOMPARE(seen, roles);
        }
    };
    const std::vector<std::pair<std::function<void(QMessageBox&)>, CloseAnswer>> closeCases{
        {press("Save"), CloseAnswer::Save},     {press("Close without Saving"), CloseAnswer::CloseWithoutSaving},
        {press("Cancel"), CloseAnswer::Cancel}, {escape, CloseAnswer::Cancel},
        {closeBox, CloseAnswer::Cancel},        {enter, CloseAnswer::Save}};
    check([&] { return boxes.AskSaveBeforeClose(&parent, "detail"); }, closeCases,
          "Save changes to the scene before closing?",
          {{"Save", QMessageBox::AcceptRole},
           {"Close without Saving", QMessageBox::DestructiveRole},
           {"Cancel", QMessageBox::RejectRole}});
    const std::vector<std::pair<std::function<void(QMessageBox&)>, SaveFirstAnswer>> saveFirstCases{
        {press("Save"), SaveFirstAnswer::Save},     {press("Discard"), SaveFirstAnswer::Discard},
        {press("Cancel"), SaveFirstAnswer::Cancel}, {escape, SaveFirstAnswer::Cancel},
        {closeBox, SaveFirstAnswer::Cancel},        {enter, SaveFirstAnswer::Save}};
    check([&] { return boxes.AskSaveFirst(&parent, "Save changes to the scene before clearing it?", "detail"); },
          saveFirstCases, "Save changes to the scene before clearing it?",
          {{"Save", QMessageBox::AcceptRole},
           {"Discard", QMessageBox::DestructiveRole},
           {"Cancel", QMessageBox::RejectRole}});
    const std::vector<std::pair<std::function<void(QMessageBox&)>, RestoreAnswer>> restoreCases{
        {press("Restore"), RestoreAnswer::Restore},
        {press("Discard"), RestoreAnswer::Discard},
        {escape, RestoreAnswer::Later},
        {closeBox, RestoreAnswer::Later},
        {enter, RestoreAnswer::Restore}};
    check([&] { return boxes.OfferRestore(&parent, "detail", 0); }, restoreCases,
          "Trevalo did not close normally. Restore the unsaved scene?",
          {{"Restore", QMessageBox::AcceptRole},
           {"Discard", QMessageBox::DestructiveRole},
           {"Keep for Later", QMessageBox::RejectRole}});
    // With other scenes waiting, they may all go at once.
    auto withOthers = restoreCases;
    withOthers.push_back({press("Discard All\u2026"), RestoreAnswer::DiscardAll});
    check([&] { return boxes.OfferRestore(&parent, "detail", 2); }, withOthers,
          "Trevalo did not close normally. Restore the unsaved scene?",
          {{"Restore", QMessageBox::AcceptRole},
           {"Discard", QMessageBox::DestructiveRole},
           {"Discard All\u2026", QMessageBox::DestructiveRole},
           {"Keep for Later", QMessageBox::RejectRole}});
    const std::vector<std::pair<std::function<void(QMessageBox&)>, bool>> discardAllCases{
        {press("Discard All"), true}, {press("Cancel"), false}, {escape, false}, {closeBox, false}, {enter, false}};
    check([&] { return boxes.ConfirmDiscardAll(&parent, 3); }, discardAllCases,
          "Discard every unsaved scene kept for recovery, 3 in all?",
          {{"Discard All", QMessageBox::DestructiveRole}, {"Cancel", QMessageBox::RejectRole}});
    const std::vector<std::pair<std::function<void(QMessageBox&)>, ExportCloseAnswer>> exportCases{
        {press("Wait"), ExportCloseAnswer::Wait},
        {press("Cancel It and Close"), ExportCloseAnswer::CancelAndClose},
        {press("Keep Open"), ExportCloseAnswer::KeepOpen},
        {escape, ExportCloseAnswer::KeepOpen},
        {closeBox, ExportCloseAnswer::KeepOpen},
        {enter, ExportCloseAnswer::Wait}};
    check([&] { return boxes.AskExportBeforeClose(&parent); }, exportCases,
          "An export is still being written: wait for it, or cancel it and close?",
          {{"Wait", QMessageBox::AcceptRole},
           {"Cancel It and Close", QMessageBox::DestructiveRole},
           {"Keep Open", QMessageBox::RejectRole}});
}

void RecoveryTest::theInvalidFileBoxLeavesRoomForItsTitle()
{
    DesktopMessageBoxes boxes;
    QWidget parent;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        box->accept();
    });
    boxes.Information(&parent, "Invalid file", "information");
    QVERIFY(width >= InformationMinimumWidth("information"));
    QVERIFY(InformationMinimumWidth("information") >= 240);
}

// Laid out as a box's label lays it out, at every width, no line starts inside a path: quoted with
// spaces in it, in the three languages' quotes, or bare.
void RecoveryTest::aMessageNeverBreaksAPath()
{
    const QString path = "/home/ann/my-scenes/Old Castle/q/b.tr1";
    for (const QString& pattern :
         {QString("The scene was opened from \"%1\"."), QString("Die Szene wurde aus \u201e%1\u201c ge\u00f6ffnet."),
          QString("La sc\u00e8ne a \u00e9t\u00e9 ouverte depuis \u00ab %1 \u00bb."),
          QString("Cannot write %1 now: it is in use.")}) {
        const QString bare = pattern.contains("write") ? QString("/home/ann/my-scenes/q/b.tr1") : path;
        const QString shown = KeepPathsWhole(pattern.arg(bare));
        // The same text, less the joiners and with plain spaces, as the user reads it.
        QString read = shown;
        read.remove(QChar(0x2060)).replace(QChar(0x00a0), ' ');
        QCOMPARE(read, pattern.arg(bare));
        const qsizetype from = shown.indexOf('/'), to = shown.indexOf("b.tr1") + 5;
        for (int width = 30; width <= 600; width += 3) {
            QTextLayout layout(shown, QApplication::font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QVERIFY2(line.textStart() <= from || line.textStart() >= to,
                         qPrintable(QString("%1 at %2: a line starts at %3")
                                        .arg(pattern, QString::number(width), QString::number(line.textStart()))));
            }
            layout.endLayout();
        }
    }
}

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
