// Nothing unsaved is thrown away by a load, a drop or NEW: each asks first, and Save writes to the
// scene's own file where it has one. Ctrl+S saves there too, Ctrl+Shift+S and the button ask where.
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <QToolButton>

#include "app/mainform.h"
#include "app/surface_view.h"
#include "files/scene_file.h"
#include "pointer.h"
#include "support/real_files.h"
#include "support/scenes.h"
#include "support/shell_fakes.h"

using namespace trevalo;

namespace {

const QByteArray NextScene = "# Trevalo version 1.0.1\r\n# Size=2\r\n2,2,1,2,2,1,1,1,3\r\n";

}  // namespace

class SaveFirstTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    void init()
    {
        messages.Reset();
        messages.saveFirstAnswer = SaveFirstAnswer::Discard;
        dialogs.answer.reset();
        dialogs.answers.clear();
        dialogs.shown = 0;
        folder = std::make_unique<QTemporaryDir>();  // a folder of its own for each test
        form = std::make_unique<Tmainform>(Services{&sound, &dialogs, &messages});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        testing::Write(dir().filePath("mine.tr1"), testing::OneCube);
        testing::Write(dir().filePath("next.tr1"), NextScene);
    }
    void cleanup() { form.reset(); }

    void anUnsavedSceneIsOfferedToBeSavedFirst_data();
    void anUnsavedSceneIsOfferedToBeSavedFirst();
    void aSavedSceneIsReplacedWithoutAQuestion_data();
    void aSavedSceneIsReplacedWithoutAQuestion();
    void ctrlSSavesToTheScenesOwnFile();
    void anInvalidFileLeavesANewSceneWithNothingToSave();

private:
    void PlaceCube(int x, int y)
    {
        MoveTo(form->Image1, Over(x, y).x(), Over(x, y).y());
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(x, y));
    }
    void Drop(const QString& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
    }
    // The load button, Ctrl+O, a drop of next.tr1, or NEW.
    void Act(const QString& what)
    {
        if (what == "Load") QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        if (what == "Ctrl+O") QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        if (what == "drop") Drop(dir().filePath("next.tr1"));
        if (what == "NEW") QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    }
    std::string Expected(const QString& what) const
    {
        if (what == "NEW") return WriteSceneText(*CellGrid::Create());
        return NextScene.toStdString();
    }

    testing::SilentSound sound;
    testing::ScriptedDialogs dialogs;
    testing::RecordingMessages messages;
    std::unique_ptr<Tmainform> form;
    std::unique_ptr<QTemporaryDir> folder;
    QTemporaryDir& dir() { return *folder; }
};

void SaveFirstTest::anUnsavedSceneIsOfferedToBeSavedFirst_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("fromFile");  // the scene was opened from mine.tr1 before the change
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo");  // the save dialog's answer, if it is shown: "" cancels it
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("savedIn");  // the file that then holds the unsaved scene, if any
    const int save = int(SaveFirstAnswer::Save), discard = int(SaveFirstAnswer::Discard),
              cancel = int(SaveFirstAnswer::Cancel);
    for (const QString what : {"Load", "Ctrl+O", "drop", "NEW"}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", qPrintable(what), name);
        };
        // clang-format off
        row("Save to its own file")           << what << true << save << "" << true << "mine.tr1";
        row("Save, a new file")                << what << false << save << "new.tr1" << true << "new.tr1";
        row("Save, the dialog cancelled")      << what << false << save << "" << false << "";
        row("Save, the write fails")           << what << false << save << "gone/new.tr1" << false << "";
        row("Discard")                         << what << true << discard << "" << true << "";
        row("Cancel")                          << what << false << cancel << "" << false << "";
        // clang-format on
    }
}

void SaveFirstTest::anUnsavedSceneIsOfferedToBeSavedFirst()
{
    QFETCH(QString, what);
    QFETCH(bool, fromFile);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, goesOn);
    QFETCH(QString, savedIn);
    if (fromFile) form->LoadScene(dir().filePath("mine.tr1"));
    PlaceCube(4, 4);
    QVERIFY(form->studio.Unsaved());
    const std::string before = form->studio.SceneText();
    messages.saveFirstAnswer = SaveFirstAnswer(answer);
    const bool saveDialog = answer == int(SaveFirstAnswer::Save) && !fromFile;
    if (saveDialog) dialogs.answers.push_back(saveTo.isEmpty() ? std::nullopt : std::optional(dir().filePath(saveTo)));
    dialogs.answer = dir().filePath("next.tr1");  // the open dialog's
    Act(what);

    QCOMPARE(messages.saveFirstQuestions.size(), 1);
    const QString question = what == "NEW" ? "Save changes to the scene before clearing it?"
                                           : "Save changes to the scene before opening another?";
    const QString detail = fromFile ? QString("The scene was opened from \"%1\".").arg(dir().filePath("mine.tr1"))
                                    : QString("The scene has never been saved.");
    QCOMPARE(messages.saveFirstQuestions[0], question + " " + detail);
    // The open dialog comes after the question, and only when the user goes on; a save to the
    // scene's own file shows no dialog at all.
    const bool opens = what == "Load" || what == "Ctrl+O";
    QCOMPARE(dialogs.shown, (saveDialog ? 1 : 0) + (opens && goesOn ? 1 : 0));
    QCOMPARE(form->studio.SceneText(), goesOn ? Expected(what) : before);
    if (!savedIn.isEmpty()) QCOMPARE(testing::ReadAll(dir().filePath(savedIn)).toStdString(), before);
    if (!fromFile || savedIn != "mine.tr1") QCOMPARE(testing::ReadAll(dir().filePath("mine.tr1")), testing::OneCube);
    QCOMPARE(messages.errors.size(), saveTo.startsWith("gone/") ? 1 : 0);
    // What went on is one step back.
    if (goesOn) {
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->studio.SceneText(), before);
    }
}

void SaveFirstTest::aSavedSceneIsReplacedWithoutAQuestion_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"Load", "Ctrl+O", "drop", "NEW"}) QTest::newRow(what) << what;
}

void SaveFirstTest::aSavedSceneIsReplacedWithoutAQuestion()
{
    QFETCH(QString, what);
    form->LoadScene(dir().filePath("mine.tr1"));
    PlaceCube(4, 4);
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, Over(4, 4));  // placed and removed: not unsaved
    dialogs.answer = dir().filePath("next.tr1");
    Act(what);
    QVERIFY(messages.saveFirstQuestions.isEmpty());
    QCOMPARE(form->studio.SceneText(), Expected(what));
}

void SaveFirstTest::ctrlSSavesToTheScenesOwnFile()
{
    // Never saved: Ctrl+S asks where, as the button and Ctrl+Shift+S always do.
    PlaceCube(0, 0);
    dialogs.answer = dir().filePath("first.tr1");
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    form->FinishSave();
    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(testing::ReadAll(dir().filePath("first.tr1")).toStdString(), form->studio.SceneText());
    // Then straight to that file, without a dialog or the question about replacing it.
    PlaceCube(4, 4);
    messages.Reset();
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    form->FinishSave();
    QCOMPARE(dialogs.shown, 1);
    QVERIFY(messages.questions.isEmpty());
    QCOMPARE(testing::ReadAll(dir().filePath("first.tr1")).toStdString(), form->studio.SceneText());
    QVERIFY(!form->studio.Unsaved());
    // After a load the same, to the opened file.
    form->LoadScene(dir().filePath("next.tr1"));
    PlaceCube(0, 0);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    form->FinishSave();
    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(testing::ReadAll(dir().filePath("next.tr1")).toStdString(), form->studio.SceneText());
    // A file that can no longer be written: the error, then the dialog.
    QVERIFY(QFile::remove(dir().filePath("next.tr1")));
    QVERIFY(QDir(dir().path()).mkdir("next.tr1"));
    PlaceCube(4, 4);
    dialogs.answer = dir().filePath("elsewhere.tr1");
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    form->FinishSave();
    QCOMPARE(messages.errors.size(), 1);
    QCOMPARE(dialogs.shown, 2);
    QCOMPARE(testing::ReadAll(dir().filePath("elsewhere.tr1")).toStdString(), form->studio.SceneText());
    // Ctrl+Shift+S and the button always ask.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    form->FinishSave();
    QCOMPARE(dialogs.shown, 4);
}

void SaveFirstTest::anInvalidFileLeavesANewSceneWithNothingToSave()
{
    // Opened from mine.tr1, then a bad file: the emptied scene is not mine.tr1's, and a save would not
    // write the empty floor over it.
    form->LoadScene(dir().filePath("mine.tr1"));
    testing::Write(dir().filePath("bad.tr1"), "# Trevalo version 1.0.1\r\n1,2,3\r\n");
    form->LoadScene(dir().filePath("bad.tr1"));
    QCOMPARE(messages.shown, QStringList{"information: Invalid file"});
    QVERIFY(!form->studio.Unsaved());
    QVERIFY(form->studio.SceneFile().empty());
    Drop(dir().filePath("next.tr1"));
    QVERIFY(messages.saveFirstQuestions.isEmpty());
    QCOMPARE(form->studio.SceneText(), NextScene.toStdString());
    // The scene before the bad file is two undo steps away, and counts as unsaved then.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(testing::ReadAll(dir().filePath("mine.tr1")).toStdString(), form->studio.SceneText());
    QVERIFY(form->studio.Unsaved());
    QCOMPARE(testing::ReadAll(dir().filePath("mine.tr1")), testing::OneCube);
}

QTEST_MAIN(SaveFirstTest)
#include "save_first_test.moc"
