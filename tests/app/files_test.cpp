// Open, save, drop and picture export through the real window, with scripted dialogs and real files.
#include <sys/stat.h>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/dialogs.h"
#include "app/export_runner.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "support/scenes.h"
#include "support/studio_access.h"
#include "app/sound.h"
#include "app/surface_view.h"
#include <QToolButton>
#include "files/scene_file.h"
#include "pointer.h"
#include "support/file_size_limit.h"
#include "support/real_files.h"
#include "support/shell_fakes.h"

using namespace trevalo;

namespace {

using testing::RecordingMessages;
using testing::ScriptedDialogs;
using testing::SilentSound;

int CountCells(const Studio& s) { return testing::CountCells(s.Cells()); }

using testing::OneCube;
using testing::ReadAll;
using testing::Write;

}  // namespace

// Each test sets the scripted dialog's answer, clicks one of the window's buttons, lets the
// background work finish and then looks at the disk, the recorded messages and the scene. The
// folder is shared by the whole run, so a file written in one test is still there in the next; a
// test that expects no replace question must pick a name that is not yet taken.
class FilesTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;  // before any window: recovery copies go there

private slots:
    // Qt runs this before each test function, and before each row of a data-driven one. The three
    // fakes outlive the window, so what they recorded is dropped by hand; dialogs.shown is not
    // reset here, so a test that counts dialogs zeroes it itself.
    void init()
    {
        messages.shown.clear();
        messages.questions.clear();
        messages.replace = true;
        // The hooks capture locals of the test that set them by reference, so they must go before
        // another test shows a box.
        messages.whileShown = {};
        messages.whileAsked = {};
        // With no answer set a dialog counts as cancelled, which cancelledDialogsChangeNothing
        // relies on.
        dialogs.answer.reset();
        dialogs.answers.clear();
        dialogs.pictureFilter = "bmp";
        form = std::make_unique<Tmainform>(Services{&sound, &dialogs, &messages});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(dir.isValid());
    }
    // The window goes after each test, while the fakes it points to still exist.
    void cleanup() { form.reset(); }

    void saveWritesTheSceneFile();
    void cancelledDialogsChangeNothing();
    void replacingAFileIsAskedOnce_data();
    void replacingAFileIsAskedOnce();
    void failedSavesKeepTheOldFile();
    void theDiskChangingBeforeTheWriteKeepsWhatIsThere_data();
    void theDiskChangingBeforeTheWriteKeepsWhatIsThere();
    void loadShowsTheSceneAndAFailedReadKeepsTheOldOne();
    void invalidFileShowsItsGoodLinesBehindTheBoxThenEmpties();
    void dropsLoadTheFirstSceneFileOnly();
    void aFileNamedAtStartOpensAsADropOnceShown();
    void exportWritesTheViewWithoutOverlay();
    void realDialogsCompleteNamesAndShareTheSaveName();
    void oversizedFilesAreRefusedBeforeReading();

private:
    SilentSound sound;
    ScriptedDialogs dialogs;
    RecordingMessages messages;
    // Declared after the fakes whose addresses it gets, so even without cleanup() it would be
    // destroyed before them.
    std::unique_ptr<Tmainform> form;
    QTemporaryDir dir;
};

void FilesTest::saveWritesTheSceneFile()
{
    // Kind 1 with colour index 2 at (0, 0, 1) is the scene that OneCube holds as text, so the
    // saved bytes can be compared whole.
    testing::Cells(form->studio).Mutable(0, 0, 1) = {0, 0, 1, true, 1, 2};
    dialogs.answer = dir.filePath("one.tr1");
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    // The file is read only after FinishSave; the click alone is not taken to mean that the bytes
    // are on disk.
    form->FinishSave();
    QCOMPARE(ReadAll(dir.filePath("one.tr1")), OneCube);
    QVERIFY(messages.shown.isEmpty());
    // Saving the empty scene and loading it back gives the empty scene without a word.
    testing::Cells(form->studio).ClearWorkingRange();
    dialogs.answer = dir.filePath("empty.tr1");
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    form->FinishSave();
    // dialogs.answer still names empty.tr1, so the open dialog picks the file just saved.
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    // An empty scene is two header lines with CRLF ends and no cell line.
    QCOMPARE(ReadAll(dir.filePath("empty.tr1")), QByteArray("# Trevalo version 1.0.1\r\n# Size=1\r\n"));
    QCOMPARE(CountCells(form->studio), 0);
    QVERIFY(messages.shown.isEmpty());
}

void FilesTest::cancelledDialogsChangeNothing()
{
    testing::Cells(form->studio).Mutable(0, 0, 1).Kind = 1;
    // The pointer rests on a cell so that the view has its overlay. An export draws the view
    // without it, so a cancelled export that had already begun to redraw would show up in the
    // comparison below.
    MoveTo(form->Image1, 60, 133);
    const Surface view = form->studio.Image1();
    for (QToolButton* button : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton7})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(form->studio.Image1(), view);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
    QVERIFY(messages.shown.isEmpty());
}

void FilesTest::replacingAFileIsAskedOnce_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("filter");  // the chosen filter's suffix
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");  // a file already there, or none
    QTest::addColumn<bool>("replace");      // the user's answer, if asked
    QTest::addColumn<QString>("written");   // the file the command writes, or none
    // clang-format off
    QTest::newRow("scene typed without suffix over a file") << false << "tr1" << "castle" << "castle.tr1" << true << "castle.tr1";
    // An empty last column means that nothing is written: after the No the old file must be the
    // only one in the folder.
    QTest::newRow("scene typed without suffix, answered no") << false << "tr1" << "castle" << "castle.tr1" << false << "";
    QTest::newRow("scene typed with suffix over a file") << false << "tr1" << "castle.tr1" << "castle.tr1" << true << "castle.tr1";
    // The answer is set to No although no question is expected: a needless question would then
    // stop the save and fail the row.
    QTest::newRow("scene over nothing is not asked") << false << "tr1" << "castle" << "" << false << "castle.tr1";
    // The typed name equals an existing file, but the save goes to castle.tr1, so the bare castle
    // is not at risk and nothing is asked.
    QTest::newRow("scene without suffix beside a bare name") << false << "tr1" << "castle" << "castle" << false << "castle.tr1";
    QTest::newRow("picture typed without suffix over a bitmap") << true << "bmp" << "view" << "view.bmp" << false << "";
    QTest::newRow("picture with the PNG filter over a PNG") << true << "png" << "view" << "view.png" << true << "view.png";
    // clang-format on
    QTest::newRow("picture named .png under the bitmap filter") << true << "bmp"
                                                                << "view.png"
                                                                << "" << false << "view.png";
}

void FilesTest::replacingAFileIsAskedOnce()
{
    QFETCH(bool, picture);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    // A folder of its own for each row keeps names written by other rows from raising a question
    // here.
    QTemporaryDir folder;
    const QByteArray old = "old contents";
    if (!existing.isEmpty()) Write(folder.filePath(existing), old);
    testing::Cells(form->studio).Mutable(0, 0, 1) = {0, 0, 1, true, 1, 2};
    dialogs.answer = folder.filePath(typed);
    dialogs.pictureFilter = filter;
    messages.replace = replace;
    // A No shows the dialog again, which the user then cancels.
    dialogs.answers = {dialogs.answer, std::nullopt};
    // init() leaves this counter alone, and the check below needs the dialogs of this one command.
    dialogs.shown = 0;
    QTest::mouseClick(picture ? form->SpeedButton7 : form->SpeedButton2, Qt::LeftButton);
    // Both kinds of work are finished whichever button was clicked, so one of the two calls has
    // nothing to wait for.
    form->Exports().Finish();
    form->FinishSave();
    // Asked exactly when the completed name is taken, and about that name.
    const QString completed = CompletedFileName(folder.filePath(typed), filter);
    // Typed "castle" with suffix "tr1" completes to castle.tr1. An existing castle.tr1 is
    // therefore taken, while an existing castle is not.
    const bool taken = !existing.isEmpty() && folder.filePath(existing) == completed;
    QCOMPARE(messages.questions, taken ? QStringList{completed} : QStringList{});
    // After a No the dialog comes up a second time and gets the empty second answer, hence two;
    // every other row needs one.
    QCOMPARE(dialogs.shown, taken && !replace ? 2 : 1);
    QVERIFY(messages.shown.isEmpty());
    if (written.isEmpty()) {
        QCOMPARE(ReadAll(folder.filePath(existing)), old);
        // Hidden files are listed too, so a temporary file left beside the old one would fail the
        // row.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{existing});
        return;
    }
    const QByteArray bytes = ReadAll(folder.filePath(written));
    // The content has to follow the name's ending, not the filter: view.png typed under the bitmap
    // filter must start with the PNG signature.
    if (!picture) QCOMPARE(bytes, OneCube);
    else QCOMPARE(bytes.left(4), written.endsWith(".png") ? QByteArray("\x89PNG") : QByteArray("BM\x36\x70"));
}

void FilesTest::failedSavesKeepTheOldFile()
{
    // A write that fails part-way: the file size limit stops it after a few bytes.
    const QString path = dir.filePath("kept.tr1");
    Write(path, "old contents");
    // The empty scene's 35 bytes would fit under the limit of 64 set below. Forty cells, x from
    // -20 to 19, do not, so the write breaks off in the middle.
    for (int x = -20; x < 20; ++x) testing::Cells(form->studio).Mutable(x, 0, 1) = {x, 0, 1, true, 1, 0};
    dialogs.answer = path;
    {
        // The limit holds for this block, so FinishSave has to be called inside it for the write
        // to meet the limit.
        testing::FileSizeLimit limit(64);
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        form->FinishSave();
    }
    QCOMPARE(ReadAll(path), QByteArray("old contents"));
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].startsWith("error: Cannot create file \"" + path + "\""), qPrintable(messages.shown[0]));
    // Names that start with a dot are listed only with QDir::Hidden; without it this check would
    // pass whatever was left behind.
    QCOMPARE(QDir(dir.path()).entryList({".kept*"}, QDir::Files | QDir::Hidden), QStringList{});  // no temporary left

    // A missing folder, a folder in the file's place and a FIFO are refused the same way; the FIFO stays.
    QDir(dir.path()).mkdir("taken.tr1");
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.tr1")).constData(), 0644) == 0);
    // Opening a FIFO for writing normally waits until someone reads it, so a save that did not
    // refuse it could hang here instead of failing.
    for (const QString& bad :
         {dir.filePath("missing/scene.tr1"), dir.filePath("taken.tr1"), dir.filePath("pipe.tr1")}) {
        // Cleared on each round, so that the count of one below belongs to this path alone.
        messages.shown.clear();
        dialogs.answer = bad;
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        form->FinishSave();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].startsWith("error: Cannot create file"));
    }
    // It exists but is no regular file, so it is still the FIFO; a save that renamed a new file
    // over it would fail here.
    QVERIFY(QFileInfo(dir.filePath("pipe.tr1")).exists() && !QFileInfo(dir.filePath("pipe.tr1")).isFile());
    // The loop clears the messages but not the questions, so this list covers the whole test. The
    // folder and the FIFO exist as well, yet they are refused without asking.
    QCOMPARE(messages.questions, QStringList{path});  // asked about the file, never about the others
    QCOMPARE(form->studio.Cells().At(-20, 0, 1).Kind, 1);
}

// Two commands times three changes give six rows, named like "save, the disk fills up".
void FilesTest::theDiskChangingBeforeTheWriteKeepsWhatIsThere_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("change");
    for (const bool picture : {false, true})
        for (const char* change : {"the folder vanishes", "a folder takes the file's place", "the disk fills up"})
            QTest::newRow(qPrintable(QString(picture ? "export, %1" : "save, %1").arg(change)))
                << picture << QString(change);
}

void FilesTest::theDiskChangingBeforeTheWriteKeepsWhatIsThere()
{
    QFETCH(bool, picture);
    QFETCH(QString, change);
    for (int x = -20; x < 20; ++x) testing::Cells(form->studio).Mutable(x, 0, 1) = {x, 0, 1, true, 1, 0};
    // The row's name becomes part of the folder's name: "save, the disk fills up" gives
    // changing-save,-the-disk-fills-up. The rows share dir and would otherwise find each other's
    // remains.
    const QString folder = dir.filePath(QString("changing-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + (picture ? "/view.bmp" : "/scene.tr1");
    // The file must exist beforehand, or no question is asked and the hook that changes the disk
    // does not run.
    Write(path, "old contents");
    dialogs.answer = path;
    // The user is asked about replacing the file; meanwhile the disk changes under it.
    messages.whileAsked = [&] {
        if (change == "the folder vanishes") {
            QVERIFY(QDir(folder).removeRecursively());
        } else if (change == "a folder takes the file's place") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            // The file inside tells an untouched folder from one that was removed and made again.
            Write(path + "/inside", "kept");
        }
    };
    {
        // Optional, because two of the three changes need no limit. It ends with the block, after
        // both kinds of work have met it.
        std::optional<testing::FileSizeLimit> full;
        if (change == "the disk fills up") full.emplace(64);
        QTest::mouseClick(picture ? form->SpeedButton7 : form->SpeedButton2, Qt::LeftButton);
        form->Exports().Finish();  // under the limit
        form->FinishSave();
    }
    QCOMPARE(messages.questions, QStringList{path});
    QCOMPARE(messages.shown.size(), 1);
    // The colon and space after the quoted path show that a reason follows the name.
    QVERIFY2(messages.shown[0].startsWith("error: Cannot create file \"" + path + "\": "),
             qPrintable(messages.shown[0]));
    if (change == "the folder vanishes") {
        QVERIFY(!QFileInfo::exists(folder));  // nothing is made again
    } else if (change == "a folder takes the file's place") {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(ReadAll(path + "/inside"), QByteArray("kept"));
        // The folder standing in the file's place is the single entry, so no temporary file was
        // left next to it.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
    } else {
        QCOMPARE(ReadAll(path), QByteArray("old contents"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
    }
}

void FilesTest::loadShowsTheSceneAndAFailedReadKeepsTheOldOne()
{
    Write(dir.filePath("one.tr1"), OneCube);
    MoveTo(form->Image1, 60, 133);
    testing::State(form->studio).CurrentZ = 2;
    dialogs.answer = dir.filePath("one.tr1");
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 2);
    // The final view equals a full refresh, with the highlight and ghost at the hovered cell.
    const Surface shown = form->studio.Image1();
    // Drawing everything again from the current state must change nothing; a load that had updated
    // just part of the view would differ here.
    testing::RefreshView(form->studio, 0, 0);
    QCOMPARE(shown, form->studio.Image1());

    QDir(dir.path()).mkdir("folder.tr1");
    // A file whose reading fails with an input/output error, as on a failing disk.
    QFile::link("/proc/self/mem", dir.filePath("failing.tr1"));
    // A FIFO that nobody writes: refused at once, not waited on.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("unread.tr1")).constData(), 0644) == 0);
    // The four fail at different points: no such file, a folder, a file that opens but cannot be
    // read, and a FIFO. The linked file fails on its first read, since nothing is mapped at
    // address 0 of a process.
    for (const QString& bad : {dir.filePath("nothing-here.tr1"), dir.filePath("folder.tr1"),
                               dir.filePath("failing.tr1"), dir.filePath("unread.tr1")}) {
        messages.shown.clear();
        dialogs.answer = bad;
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].startsWith("error: Cannot open file \"" + bad + "\""),
                 qPrintable(messages.shown[0]));
        QVERIFY(messages.shown[0].endsWith('.'));
        // One cell is the cube from one.tr1, loaded before the loop; a load that emptied the scene
        // before reading would leave none.
        QCOMPARE(CountCells(form->studio), 1);  // the scene is kept
        QCOMPARE(form->studio.Image1(), shown);
    }
}

void FilesTest::invalidFileShowsItsGoodLinesBehindTheBoxThenEmpties()
{
    // The fifth line has eight fields where the others have nine, and reading stops there. The
    // sixth line is well formed but must not appear.
    Write(dir.filePath("bad.tr1"), "1,1,1,1,1,1,1,1,0\n2,2,1,2,2,1,1,1,0\n3,3,1,3,3,1,1,1,0\n4,4,1,4,4,1,1,1,0\n"
                                   "5,5,1,5,5,1,1,1\n6,6,1,6,6,1,1,1,0\n");
    testing::Cells(form->studio).Mutable(-9, -9, 3).Kind = 1;  // replaced by the load
    // Minus one stands for a box that never came, which a count of 0 could not be told from.
    int behindTheBox = -1;
    Surface viewBehindTheBox;
    // The scene is emptied once the box closes, so the count and the picture have to be taken
    // while it is up.
    messages.whileShown = [&] {
        behindTheBox = CountCells(form->studio);
        viewBehindTheBox = form->studio.Image1();
    };
    dialogs.answer = dir.filePath("bad.tr1");
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(messages.shown, QStringList{"information: Invalid file"});
    // The grid holds the four good lines and what the bad one stored before it failed (its kind among
    // them); the view shows the four blocks only.
    QCOMPARE(behindTheBox, 5);
    // At (54, 154) cube (4, 4, 1) shows its side 'a'; cube (5, 5, 1) would show its top face 'e' there.
    QCOMPARE(viewBehindTheBox.Get(54, 154), Rgb(238, 64, 64));
    QCOMPARE(CountCells(form->studio), 0);
    QCOMPARE(form->studio.Image1(), form->studio.bg());
    // The load and the clearing after it are one step: Ctrl+Z brings back the scene from before.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CountCells(form->studio), 1);
    // The old cell was replaced by the load and then cleared; if those were two steps, one Ctrl+Z
    // would bring back the broken file's cells instead.
    QCOMPARE(form->studio.Cells().At(-9, -9, 3).Kind, 1);
}

void FilesTest::dropsLoadTheFirstSceneFileOnly()
{
    Write(dir.filePath("upper.TR1"), OneCube);
    Write(dir.filePath("other.tr1"), "# Trevalo version 1.0.1\r\n5,5,1,5,5,1,1,1,0\r\n");
    Write(dir.filePath("backup.tr1.bak"), OneCube);
    Write(dir.filePath("noext"), OneCube);
    // Plays a whole drag in order, the enter event first and then the drop. sendEvent returns
    // after the event is handled, so the local data lives long enough for both.
    const auto drop = [&](const QStringList& names) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& n : names) urls << QUrl::fromLocalFile(dir.filePath(n));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        // The drop lands at y 120 and the drag entered at y 100, so DropY below proves that the
        // position comes from the drop.
        QDropEvent dropped(QPointF(100, 120), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
    };
    for (const char* ignored : {"backup.tr1.bak", "noext"}) {
        // The first name alone decides: other.tr1 could be loaded, but it comes second and the
        // scene stays empty.
        drop({ignored, "other.tr1"});
        QCOMPARE(CountCells(form->studio), 0);
    }
    drop({"upper.TR1", "other.tr1", "backup.tr1.bak"});
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
    // Cell (5, 5, 1) comes from other.tr1 alone, so kind 0 shows that the second file was counted
    // but not loaded.
    QCOMPARE(form->studio.Cells().At(5, 5, 1).Kind, 0);
    QCOMPARE(form->dd.FileCount, 3);
    // The suffix keeps its dot and its case, though .TR1 is accepted like .tr1.
    QCOMPARE(form->dd.FileExt, QString(".TR1"));
    QCOMPARE(form->dd.DropX, 100);
    QCOMPARE(form->dd.DropY, 120);

    QStringList many;
    for (int i = 0; i < 70; ++i) many << QString("f%1.txt").arg(i);
    drop(many);
    QCOMPARE(form->dd.FileCount, 70);
    // The count tells how many files were dropped, but the list of names stops at 65, so FileCount
    // must not be used as the bound of a loop over FileNames.
    QCOMPARE(form->dd.FileNames.size(), 65);
    QVERIFY(messages.shown.isEmpty());

    // A source that proposes a move is told the file was copied, so it keeps its file.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath("other.tr1"))});
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(100, 100), both, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent dropped(QPointF(100, 120), both, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Checks the setup: with both actions allowed and Shift held, Qt proposes a move. Otherwise
    // the copy seen below would prove nothing.
    QCOMPARE(dropped.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QApplication::sendEvent(form.get(), &dropped);
    QVERIFY(dropped.isAccepted());
    QCOMPARE(dropped.dropAction(), Qt::CopyAction);
    QCOMPARE(form->studio.Cells().At(5, 5, 1).Kind, 1);
}

void FilesTest::aFileNamedAtStartOpensAsADropOnceShown()
{
    Write(dir.filePath("start.TR1"), OneCube);
    form->OpenOnceShown(dir.filePath("start.TR1"));
    QCOMPARE(CountCells(form->studio), 0);  // nothing before the window has shown
    // init() showed the window before the name was given, so the test calls FormShow itself.
    form->FormShow();
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 2);
    QCOMPARE(form->dd.FileName, dir.filePath("start.TR1"));
    form->FormShow();  // once only
    QVERIFY(messages.shown.isEmpty());
    // The user named it, so a name that does not end in .tr1 opens too, and its content decides.
    Write(dir.filePath("start.txt"), "# Trevalo version 1.0.1\r\n5,5,1,5,5,1,1,1,0\r\n");
    Write(dir.filePath("notes.txt"), "a shopping list\r\n");
    for (const char* name : {"start.txt", "notes.txt"}) {
        // A new window for each name, since a window opens its named file once. They share the
        // fakes, so the messages of both add up in the check after the loop.
        Tmainform other(Services{&sound, &dialogs, &messages});
        other.OpenOnceShown(dir.filePath(name));
        other.FormShow();
        QCOMPARE(CountCells(other.studio), QString(name) == "start.txt" ? 1 : 0);
    }
    // One message for two files: start.txt opened silently, and notes.txt was read and found
    // invalid.
    QCOMPARE(messages.shown, QStringList{"information: Invalid file"});
}

void FilesTest::exportWritesTheViewWithoutOverlay()
{
    testing::Cells(form->studio).Mutable(0, 0, 1) = {0, 0, 1, true, 1, 3};
    MoveTo(form->Image1, 60, 133);
    const EditState before = form->studio.State();
    dialogs.answer = dir.filePath("picture");  // completed by the chosen filter, the bitmap
    QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
    form->Exports().Finish();
    form->FinishSave();
    const QByteArray bmp = ReadAll(dir.filePath("picture.bmp"));
    // A 54-byte header and three bytes a pixel make 115254. A row takes 720 bytes, a multiple of
    // four, so the format adds no padding.
    QCOMPARE(bmp.size(), 54 + 240 * 160 * 3);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(form->studio.State().HoverX, before.HoverX);
    QCOMPARE(form->studio.State().PlaceKind, before.PlaceKind);
    const Surface& view = form->studio.Image1();
    Surface full = form->studio.bg();
    // Builds the expected picture apart from the export: the bare background with the scene drawn
    // on it.
    testing::Pics(form->studio).ura = full;
    testing::DrawScene(form->studio);
    QCOMPARE(view, form->studio.ura());  // no highlight and no ghost
    for (const QPoint p : {QPoint(0, 0), QPoint(58, 122), QPoint(58, 134), QPoint(239, 159)}) {
        // Bitmap rows run from bottom to top and hold blue, green, red. Point (0, 0) is thus at 54
        // + 159 * 240 * 3 = 114534, and (239, 159), on the first stored row, at 54 + 239 * 3 =
        // 771.
        const int at = 54 + ((159 - p.y()) * 240 + p.x()) * 3;
        const Pixel px = view.Get(p.x(), p.y());
        QCOMPARE(quint8(bmp[at]), quint8(BlueOf(px)));
        QCOMPARE(quint8(bmp[at + 1]), quint8(GreenOf(px)));
        QCOMPARE(quint8(bmp[at + 2]), quint8(RedOf(px)));
    }
    // The command-line renderer draws the same picture from the saved scene, byte for byte.
    dialogs.answer = dir.filePath("exported.tr1");
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    form->FinishSave();
    // execute() waits for the program and returns its exit code, or a negative number if it did
    // not start or crashed, so 0 covers all of these.
    QCOMPARE(QProcess::execute(TREVALO_RENDER_BINARY, {dir.filePath("exported.tr1"), dir.filePath("cli.bmp")}), 0);
    QCOMPARE(ReadAll(dir.filePath("cli.bmp")), bmp);
    // The PNG filter gives the same pixels, byte for byte the renderer's PNG.
    dialogs.answer = dir.filePath("picture");
    dialogs.pictureFilter = "png";
    QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
    form->Exports().Finish();
    form->FinishSave();
    const QByteArray png = ReadAll(dir.filePath("picture.png"));
    // Images in different formats compare as unequal, and the two decoders need not pick the same
    // one, so both are converted first.
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32),
             QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QProcess::execute(TREVALO_RENDER_BINARY, {dir.filePath("exported.tr1"), dir.filePath("cli.png")}), 0);
    QCOMPARE(ReadAll(dir.filePath("cli.png")), png);
    QVERIFY(messages.questions.isEmpty());

    dialogs.answer = dir.filePath("missing/picture.bmp");
    QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
    form->Exports().Finish();
    form->FinishSave();
    // The messages were not cleared in this test, so a count of one also shows that the earlier
    // exports and the save raised none.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].startsWith("error: Cannot create file"));
}

void FilesTest::realDialogsCompleteNamesAndShareTheSaveName()
{
    DesktopFileDialogs real;
    QStringList filters;
    QString title;
    // Must be called before the dialog is opened: that call blocks, and the timer fires inside the
    // dialog's own event loop. The name is captured by value because it has to outlive this call.
    const auto answerWith = [&](const QString& name) {
        QTimer::singleShot(50, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            dialog->setDirectory(dir.path());
            // The edit is found by the object name that Qt's own dialog gives it, so this does not
            // work with a native dialog.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
            // accept() is protected in QFileDialog, so it is called by name through the meta
            // object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    // A cancelled dialog becomes a text of its own, so a failed comparison prints it and no empty
    // optional is read.
    const auto completed = [](const std::optional<SaveChoice>& c) {
        return c ? CompletedFileName(c->Name, c->FilterSuffix) : QString("<cancelled>");
    };
    answerWith("scene");
    QCOMPARE(completed(real.SaveScene(form.get())), dir.filePath("scene.tr1"));
    QCOMPARE(filters, QStringList{"blockfile (*.tr1)"});
    QCOMPARE(title, QString("Save Scene"));
    answerWith("view");
    QCOMPARE(completed(real.ExportPicture(form.get())), dir.filePath("view.bmp"));
    QCOMPARE(filters, (QStringList{"Save Bitmap(*.bmp)", "PNG image (*.png)"}));
    QCOMPARE(title, QString("Export Picture"));
    answerWith("scene.tr1");
    QCOMPARE(real.OpenScene(form.get()), std::optional(dir.filePath("scene.tr1")));
    QCOMPARE(title, QString("Open Scene"));
    // The scene save offers the picture's name next time, under its own filter.
    QString offered;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        filters = dialog->nameFilters();
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        dialog->reject();
    });
    // The timer above reads the offered name and rejects the dialog, which has to give an empty
    // result.
    QVERIFY(!real.SaveScene(form.get()));
    QCOMPARE(filters, QStringList{"blockfile (*.tr1)"});
    // The open dialog was answered with scene.tr1 in between, but the save dialog offers the last
    // name given for saving, in its completed form and not as the typed "view".
    QCOMPARE(offered, QString("view.bmp"));
}

void FilesTest::oversizedFilesAreRefusedBeforeReading()
{
    Write(dir.filePath("big.tr1"), QByteArray(100, '#'));
    QString error;
    // The file has 100 bytes: a limit of 99 refuses it and a limit of 100 lets it through, so the
    // limit itself is still allowed.
    QVERIFY(!ReadSceneFile(dir.filePath("big.tr1"), error, 99));
    QVERIFY2(error.contains("too large"), qPrintable(error));
    QCOMPARE(ReadSceneFile(dir.filePath("big.tr1"), error, 100)->size(), std::size_t(100));
}

QTEST_MAIN(FilesTest)
#include "files_test.moc"
