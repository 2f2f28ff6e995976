// The window's export with its options: the "Export" dialog itself, the options remembered between
// exports, cancelling, a bitmap that cannot be transparent, nothing to crop, and the copy onto the
// clipboard with Ctrl+Shift+C.
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <thread>

#include "app/export_dialog.h"
#include "app/export_runner.h"
#include "app/mainform.h"
#include "app/settings.h"
#include "app/surface_view.h"
#include "files/atomic_file.h"
#include "files/picture_format.h"
#include "pointer.h"
#include "support/real_files.h"
#include "support/studio_access.h"
#include "support/shell_fakes.h"

using namespace trevalo;

namespace {

using testing::ReadAll;
using testing::RecordingMessages;
using testing::ScriptedDialogs;
using testing::SilentSound;

// Copies the picture bytes so that they can be compared with what ReadAll gives. The result stays
// usable after the vector is gone, and the vector is often a temporary at the end of a studio
// call.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    // The length is passed because picture data holds zero bytes. Without it the array would end
    // at the first one, and two different pictures could compare equal.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;  // the remembered options go there too

private slots:
    void init()
    {
        messages = RecordingMessages{};
        dialogs = ScriptedDialogs{};
        ForgetSettings();
        form = std::make_unique<Tmainform>(Services{&sound, &dialogs, &messages});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(folder.isValid());
        form->LoadScene(Scene());
        MoveTo(form->Image1, 60, 133);  // hovered: the view shows its highlight and ghost
    }
    void cleanup()
    {
        allowedRows = 1 << 30;  // nothing held, or the window's end would wait for ever
        heldFlush = {};
        form.reset();
        SetFlushHookForTests({});
    }

    void theDialogShowsTheOptionsAndTheirSize();
    void optionsAreRememberedAndWritten_data();
    void optionsAreRememberedAndWritten();
    void cancellingTheOptionsChangesNothing();
    void nothingToCropIsSaidAndNothingWritten();
    void ctrlShiftCCopiesTheExportLeavingTheView();
    void aLongExportShowsProgressAndItsCancelWritesNothing();
    void exportsAskedWhileOneRunsWaitAndNeverMix();
    void aCancelDuringASlowFlushAnswersAtOnceAndKeepsTheFile();
    void closingDuringAnExportAsks_data();
    void closingDuringAnExportAsks();

private:
    QString Scene()
    {
        const QString path = folder.filePath("scene.tr1");
        testing::Write(path, "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,2\r\n30,-30,12,30,-30,12,1,1,4\r\n");
        return path;
    }
    void Export(const QString& name, bool wait = true)
    {
        dialogs.answer = folder.filePath(name);
        dialogs.pictureFilter = name.endsWith(".png") ? "png" : "bmp";
        QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
        if (wait) form->Exports().Finish();
    }
    // From now on every export stops before its row `allowedRows` until the test lets it go on.
    void HoldExports()
    {
        allowedRows = 0;
        form->Exports().SetRowHook([this] {
            ++rowsAsked;
            while (rowsAsked > allowedRows) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    std::atomic<int> allowedRows{1 << 30}, rowsAsked{0};
    // Every flush of a path ending so waits while `flushHeld` is set, as on a slow disk; `flushWaiting`
    // says one is waiting.
    void HoldFlushesOf(const QString& end)
    {
        heldFlush = end.toStdString();
        flushHeld = true;
        SetFlushHookForTests([this](const std::string& path) {
            if (heldFlush.empty() || !path.ends_with(heldFlush)) return;
            flushWaiting = true;
            while (flushHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            flushWaiting = false;
        });
    }
    std::string heldFlush;
    std::atomic<bool> flushHeld{false}, flushWaiting{false};

    SilentSound sound;
    ScriptedDialogs dialogs;
    RecordingMessages messages;
    QTemporaryDir folder;
    // Declared after the services it points to, so it is destroyed before them.
    std::unique_ptr<Tmainform> form;
};

void ExportTest::theDialogShowsTheOptionsAndTheirSize()
{
    const auto sizeOf = [&](const ExportOptions& o) { return form->studio.ExportSize(o); };
    // The options read whole, transparent, crop margin, scale, top level. After them come whether
    // the format can be transparent, the current level, and the function that gives the size for a
    // choice.
    ExportDialog dialog(form.get(), {true, true, 5, 2, {}}, true, 4, sizeOf);
    QVERIFY(dialog.Whole->isChecked() && dialog.Transparent->isChecked() && dialog.Crop->isChecked());
    QVERIFY(dialog.AllLevels->isChecked());
    QCOMPARE(dialog.Margin->value(), 5);
    QCOMPARE(dialog.Scale->value(), 2);
    // The expected text is built from the studio's answer, which shows that the dialog asks with
    // exactly the options it displays.
    const std::optional<Rect> size = form->studio.ExportSize({true, true, 5, 2, {}});
    QVERIFY(size);
    QCOMPARE(dialog.Size->text(), QString("%1 \u00D7 %2 pixels").arg(size->W).arg(size->H));
    // The size follows each choice.
    dialog.View->setChecked(true);
    dialog.Crop->setChecked(false);
    dialog.Scale->setValue(3);
    // The plain view is 240 by 160 pixels, and 3 times that is 720 by 480.
    QCOMPARE(dialog.Size->text(), QString("720 \u00D7 480 pixels"));
    QVERIFY(!dialog.Margin->isEnabled());
    // With the crop off, Options() gives no margin at all, although 5 was set in the box.
    QCOMPARE(dialog.Options(), (ExportOptions{false, true, {}, 3, {}}));
    // "up to the current level" is up to the level the dialog was given.
    dialog.UpToLevel->setChecked(true);
    QCOMPARE(dialog.Options(), (ExportOptions{false, true, {}, 3, 4}));
    QCOMPARE(dialog.Scale->maximum(), 8);
    QCOMPARE(dialog.Margin->maximum(), 64);

    // For a bitmap, transparency is greyed out but kept, and the size is the opaque picture's.
    ExportDialog bitmap(form.get(), {false, true, {}, 1, 2}, false, 7, sizeOf);
    QVERIFY(bitmap.UpToLevel->isChecked());
    // The options came with top level 2 but the current level is 7, and 7 is what counts: "up to"
    // follows the current level, not the remembered number.
    QCOMPARE(bitmap.Options().TopLevel, 7);
    QVERIFY(!bitmap.Transparent->isEnabled() && bitmap.Transparent->isChecked());
    // Keeping the tick means that exporting one bitmap does not lose the choice for the next PNG.
    QCOMPARE(bitmap.Options().Transparent, true);
}

void ExportTest::optionsAreRememberedAndWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("margin");  // -1 for no crop
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("level");  // the current level when "up to" it; 0 for all levels
    QTest::newRow("a PNG of the whole scene, transparent, cropped, 3x") << "a.png" << true << true << 4 << 3 << 0;
    QTest::newRow("a bitmap asked to be transparent is opaque") << "b.bmp" << true << true << -1 << 2 << 0;
    QTest::newRow("the view, cropped, 8x") << "c.png" << false << false << 0 << 8 << 0;
    QTest::newRow("the whole scene up to level 5, cropped") << "d.png" << true << true << 2 << 1 << 5;
}

void ExportTest::optionsAreRememberedAndWritten()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    QFETCH(bool, transparent);
    QFETCH(int, margin);
    QFETCH(int, scale);
    QFETCH(int, level);
    // A margin of 0 is a real crop without a border, so no crop needs its own value: -1 becomes an
    // empty option, while 0 stays 0. Level 0 can mean all levels because levels start at 1.
    const ExportOptions chosen{whole, transparent, margin < 0 ? std::nullopt : std::optional(margin), scale,
                               level ? std::optional(level) : std::nullopt};
    // The first export starts from the plain view.
    dialogs.exportChoice = chosen;
    if (level) form->studio.SetLevel(level);
    Export(name);
    QCOMPARE(dialogs.offeredExport, ExportOptions{});
    QCOMPARE(dialogs.offeredLevel, level ? level : 1);
    QVERIFY(messages.shown.isEmpty());
    const PictureFormat& format = *PictureFormatOfName(name.toStdString());
    QCOMPARE(dialogs.transparentWasPossible, format.KeepsTransparency);
    QCOMPARE(ReadAll(folder.filePath(name)), Bytes(form->studio.Export(format, chosen).Bytes));
    if (level) {
        // The block on level 12 is left out.
        ExportOptions all = chosen;
        // Guards the check before it: if both pictures were equal, the limit of level 5 would have
        // had no effect on the bytes.
        all.TopLevel.reset();
        QVERIFY(ReadAll(folder.filePath(name)) != Bytes(form->studio.Export(format, all).Bytes));
    }
    // The next starts from these, also in a new window, up to its own current level.
    dialogs.exportChoice.reset();
    // A new window has no memory of the first export, so options offered here must come from the
    // stored settings. With no scripted choice the dialog takes what it is offered.
    form = std::make_unique<Tmainform>(Services{&sound, &dialogs, &messages});
    form->LoadScene(Scene());
    // The new window starts on level 1, so the level is set again to match the 5 in the chosen
    // options.
    if (level) form->studio.SetLevel(level);
    Export("again.png");
    QCOMPARE(dialogs.offeredExport, chosen);
    // This second file is a PNG in every row, so the row that began with an opaque bitmap now
    // shows that its transparency was kept.
    QCOMPARE(ReadAll(folder.filePath("again.png")),
             Bytes(form->studio.Export(*PictureFormatOfSuffix("png"), chosen).Bytes));
}

void ExportTest::cancellingTheOptionsChangesNothing()
{
    const Surface hovered = form->studio.Image1();
    dialogs.exportCancelled = true;
    // Differs from the defaults on purpose: had the cancelled choice been remembered, the last
    // check would see it.
    dialogs.exportChoice = ExportOptions{true, false, {}, 2, {}};
    Export("cancelled.png");
    QCOMPARE(dialogs.exportShown, 1);
    QVERIFY(!QFileInfo::exists(folder.filePath("cancelled.png")));
    QVERIFY(form->studio.Image1() == hovered);  // the highlight and ghost stay
    QCOMPARE(form->RememberedExportOptions(), ExportOptions{});
}

void ExportTest::nothingToCropIsSaidAndNothingWritten()
{
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);  // NEW: no block left
    dialogs.exportChoice = ExportOptions{true, true, 10, 1, {}};
    Export("empty.png");
    QCOMPARE(messages.shown, QStringList{"Nothing to Export: There is nothing to crop: no block is drawn."});
    QVERIFY(!QFileInfo::exists(folder.filePath("empty.png")));
    // A crop needs a drawn block to measure. Without one there is no size to show, whatever the
    // margin.
    QCOMPARE(dialogs.shownSize, std::optional<Rect>());
}

void ExportTest::ctrlShiftCCopiesTheExportLeavingTheView()
{
    const ExportOptions options{true, true, 2, 2, {}};
    // Stored directly, without a dialog, because the shortcut takes the remembered options and
    // asks nothing.
    Tmainform::RememberExportOptions(options);
    const Surface hovered = form->studio.Image1();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The copy is made in the background like a file, so the clipboard must not be read before
    // this.
    form->Exports().Finish();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat("image/png"));
    QCOMPARE(copied->data("image/png"), Bytes(form->studio.Export(*PictureFormatOfSuffix("png"), options).Bytes));
    QVERIFY(form->studio.Image1() == hovered);
    QVERIFY(messages.shown.isEmpty());
}

void ExportTest::aLongExportShowsProgressAndItsCancelWritesNothing()
{
    const QString path = folder.filePath("kept.png");
    testing::Write(path, "old picture");
    messages.replace = true;
    dialogs.exportChoice = ExportOptions{true, true, MaxCropMargin, MaxExportScale, {}};
    HoldExports();
    QElapsedTimer clock;
    clock.start();
    Export("kept.png", false);
    QVERIFY(form->Exports().Busy());
    // The window goes on: the pointer still moves the highlight.
    MoveTo(form->Image1, 120, 80);
    const int hovered = form->studio.State().HoverX;
    MoveTo(form->Image1, 150, 100);
    QVERIFY(form->studio.State().HoverX != hovered);
    if (clock.elapsed() < 400) QVERIFY(!form->Exports().Progress());  // not at once
    QTRY_VERIFY_WITH_TIMEOUT(form->Exports().Progress() && form->Exports().Progress()->isVisible(), 5000);
    QProgressDialog* progress = form->Exports().Progress();
    QCOMPARE(progress->windowTitle(), QString("Export"));
    QCOMPARE(progress->labelText(), QString("Exporting the picture to \"%1\"\u2026").arg(path));
    // The window works on beside it: a click places a block, as the export has its own copy.
    QCOMPARE(progress->windowModality(), Qt::NonModal);
    const std::size_t steps = form->studio.UndoHistory().UndoCount();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(form->studio.UndoHistory().UndoCount(), steps + 1);
    allowedRows = 40;  // some rows written, then held again
    QTRY_VERIFY(progress->value() > 0);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel && cancel->text() == "Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    allowedRows = 1 << 30;
    QTRY_VERIFY(!form->Exports().Busy());
    QVERIFY(!form->Exports().Progress());
    QCOMPARE(ReadAll(path), QByteArray("old picture"));
    QCOMPARE(QDir(folder.path()).entryList({"*kept.png*"}, QDir::Files | QDir::Hidden), QStringList{"kept.png"});
    QVERIFY(messages.shown.isEmpty());
}

void ExportTest::closingDuringAnExportAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("Wait") << int(ExportCloseAnswer::Wait) << false << true;
    QTest::newRow("Cancel It and Close") << int(ExportCloseAnswer::CancelAndClose) << true << false;
    QTest::newRow("Keep Open") << int(ExportCloseAnswer::KeepOpen) << false << false;
}

// A close during an export asks whether to wait for it, cancel it and close, or keep the window open.
// Waiting, the window works on and closes once the export has ended, asking then as any close asks;
// "closed" is whether the first close closes it.
void ExportTest::closingDuringAnExportAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    const QString path = folder.filePath("late.png");
    testing::Write(path, "old picture");
    messages.replace = true;
    dialogs.exportChoice = ExportOptions{true, true, MaxCropMargin, MaxExportScale, {}};
    HoldExports();
    Export("late.png", false);
    QTRY_VERIFY(rowsAsked > 0);
    // Keep Open also takes back a Wait answered to an earlier close.
    const bool waitedFirst = ExportCloseAnswer(answer) == ExportCloseAnswer::KeepOpen;
    if (waitedFirst) {
        messages.exportCloseAnswer = ExportCloseAnswer::Wait;
        QVERIFY(!form->close());
    }
    messages.exportCloseAnswer = ExportCloseAnswer(answer);
    // Asked while the export is held. A cancel lets it go on a moment later, once the close is waiting
    // for the cancelled export to end.
    std::thread later;
    messages.whileAskedToClose = [&] {
        if (messages.exportCloseAnswer == ExportCloseAnswer::CancelAndClose)
            later = std::thread([this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                allowedRows = 1 << 30;
            });
    };
    QCOMPARE(form->close(), closed);
    if (later.joinable()) later.join();
    QCOMPARE(messages.exportCloseQuestions, waitedFirst ? 2 : 1);
    QVERIFY(messages.closeQuestions.isEmpty());
    QCOMPARE(form->Exports().Busy(), !closed);
    const bool waits = messages.exportCloseAnswer == ExportCloseAnswer::Wait;
    if (!closed) {
        // The window works on while the export does; waiting, it closes once the export has ended.
        QVERIFY(form->isVisible());
        const std::size_t steps = form->studio.UndoHistory().UndoCount();
        MoveTo(form->Image1, 150, 100);
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(form->studio.UndoHistory().UndoCount(), steps + 1);
        messages.closeAnswer = CloseAnswer::CloseWithoutSaving;
        allowedRows = 1 << 30;
        QTRY_VERIFY(!form->Exports().Busy());
        QTRY_COMPARE(form->isVisible(), !waits);
        QCOMPARE(messages.closeQuestions.size(), waits ? 1 : 0);  // the block placed meanwhile is unsaved
        written = true;                                           // the export, left to run, wrote its picture
    }
    QCOMPARE(ReadAll(path) != QByteArray("old picture"), written);
    QCOMPARE(messages.exportCloseQuestions, waitedFirst ? 2 : 1);
    QVERIFY(messages.errors.isEmpty());
}

void ExportTest::exportsAskedWhileOneRunsWaitAndNeverMix()
{
    const ExportOptions options{true, false, 2, 2, {}};
    dialogs.exportChoice = options;
    HoldExports();
    // A marker: as long as this text is there, no copy has reached the clipboard.
    QGuiApplication::clipboard()->setText("before");
    Export("first.bmp", false);
    // Computed before the scene changes, since the held export must write the scene as it was when
    // asked for.
    const std::vector<std::uint8_t> first = form->studio.Export(*PictureFormatOfSuffix("bmp"), options).Bytes;
    // The scene changes, then a copy (twice: the second replaces the first) and another export.
    testing::Cells(form->studio).Mutable(5, 5, 2) = {5, 5, 2, true, 1, 4};
    const std::vector<std::uint8_t> second = form->studio.Export(*PictureFormatOfSuffix("png"), options).Bytes;
    // Proves that the added block changes the picture. Otherwise a mixed-up scene would pass
    // unnoticed.
    QVERIFY(form->studio.Export(*PictureFormatOfSuffix("bmp"), options).Bytes != first);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    Export("second.png", false);
    // Lets events run for a while, so that a copy delivered too early would show.
    QTest::qWait(100);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));  // only once it is ready
    QVERIFY(!QFileInfo::exists(folder.filePath("first.bmp")));
    allowedRows = 1 << 30;
    // Busy() covers the waiting jobs too, so both files and the clipboard are ready to read once
    // it ends.
    QTRY_VERIFY(!form->Exports().Busy());
    QCOMPARE(ReadAll(folder.filePath("first.bmp")), Bytes(first));
    QCOMPARE(ReadAll(folder.filePath("second.png")), Bytes(second));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat("image/png"));
    QCOMPARE(copied->data("image/png"), Bytes(second));
    QVERIFY(messages.shown.isEmpty());
}

// The picture's flush to disk can take seconds on a USB stick or a network share. A Cancel during it
// answers at once and leaves the old file; one that comes once the file is in place says so, and the
// file is the whole new picture.
void ExportTest::aCancelDuringASlowFlushAnswersAtOnceAndKeepsTheFile()
{
    const QString path = folder.filePath("slow.png");
    messages.replace = true;
    for (const bool tooLate : {false, true}) {
        testing::Write(path, "old picture");
        messages.Reset();
        // The file's own flush, or the folder's after the rename.
        HoldFlushesOf(tooLate ? folder.path() : QString("slow.png"));
        Export("slow.png", false);
        QTRY_VERIFY(flushWaiting);
        QTRY_VERIFY_WITH_TIMEOUT(form->Exports().Progress() && form->Exports().Progress()->isVisible(), 5000);
        QPushButton* cancel = form->Exports().Progress()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(cancel, Qt::LeftButton);
        MoveTo(form->Image1, 150, 100);  // the window goes on while the flush waits
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(flushWaiting);
        flushHeld = false;
        QTRY_VERIFY(!form->Exports().Busy());
        const QStringList left = QDir(folder.path()).entryList({"*slow.png*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{"slow.png"});
        if (!tooLate) {
            QCOMPARE(ReadAll(path), QByteArray("old picture"));
            QVERIFY(messages.shown.isEmpty());
            continue;
        }
        QCOMPARE(ReadAll(path), Bytes(form->studio.Export(*PictureFormatOfSuffix("png"), {}).Bytes));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].startsWith("Export: The picture was already being put in place"),
                 qPrintable(messages.shown.join('\n')));
    }
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
