// Placing, removing, keys and the pen button's menu, through real events on the real window.
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QMenu>
#include <QtTest>

#include "app/mainform.h"
#include "files/scene_file.h"
#include "support/scene_checks.h"
#include "support/scenes.h"
#include "support/shell_fakes.h"
#include "support/studio_access.h"
#include "app/sound.h"
#include "app/surface_view.h"
#include "pointer.h"

using namespace trevalo;

namespace {

using testing::RecordingSound;

int Count(const Studio& s, int kind) { return testing::CountCells(s.Cells(), kind); }

}  // namespace

class EditTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;  // before any window: recovery copies go there

private slots:
    void init()
    {
        sound.played.clear();
        // NEW over unsaved work asks first; the recorded boxes discard it, as the test wants.
        form = std::make_unique<Tmainform>(Services{&sound, nullptr, &messages});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void leftPressPlacesAndClicks();
    void leftPressWithoutHoverOrOnAnOccupiedCellOnlyClicks();
    void otherButtonsRemoveTheWholeBlockWithAPop();
    void removalOnAnEmptyCellIsSilent();
    void upAndDownChangeTheLevelWithinLimits();
    void numericPadShiftsTheSceneButTheDigitRowDoesNot_data();
    void numericPadShiftsTheSceneButTheDigitRowDoesNot();
    void anyKeyRewritesTheCoordinatesWhileHovered();
    void penButtonOpensTheMenuAtTheReleasePoint();
    void faceBlockAndRotationFromTheMenu();
    void aBurstOfQueuedEventsRunsOneHandlerAtATime();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void keysPlaceNoBlockPastTheFloorsEdge();

private:
    RecordingSound sound;
    testing::RecordingMessages messages;
    std::unique_ptr<Tmainform> form;
};

void EditTest::leftPressPlacesAndClicks()
{
    MoveTo(form->Image1, 60, 133);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(60, 133));
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
    QCOMPARE(sound.played, std::vector<std::string>{"X1"});
    // The red cube at (54, 122) shows its top face row 0 under the grey-free ghost area above it.
    QCOMPARE(form->studio.Image1().Get(58, 122) != form->studio.bg().Get(58, 122), true);
}

void EditTest::leftPressWithoutHoverOrOnAnOccupiedCellOnlyClicks()
{
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(62, 137));  // never hovered
    QCOMPARE(Count(form->studio, 1), 0);
    QCOMPARE(form->studio.Image1(), form->studio.bg());  // no highlight, no ghost
    MoveTo(form->Image1, 60, 133);
    testing::Cells(form->studio).Mutable(1, -1, 1).Kind = 1;
    testing::State(form->studio).PlaceKind = 2;
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(60, 133));
    QCOMPARE(Count(form->studio, 2), 0);
    QCOMPARE(sound.played, (std::vector<std::string>{"X1", "X1"}));
}

void EditTest::otherButtonsRemoveTheWholeBlockWithAPop()
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        testing::State(form->studio).PlaceKind = 30;
        MoveTo(form->Image1, 60, 133);
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(60, 133));
        QCOMPARE(Count(form->studio, 31), 1);
        MoveTo(form->Image1, 65, 135);  // the right half, cell (1, 0)
        QTest::mouseClick(form->Image1, button, {}, QPoint(65, 135));
        QCOMPARE(Count(form->studio, 30) + Count(form->studio, 31), 0);
        QCOMPARE(sound.played.back(), std::string("X2"));
    }
}

void EditTest::removalOnAnEmptyCellIsSilent()
{
    MoveTo(form->Image1, 60, 133);
    testing::Cells(form->studio).Mutable(0, 0, 1).Kind = 1;
    testing::State(form->studio).CurrentZ = 2;
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(60, 133));
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
    QVERIFY(sound.played.empty());
    const Surface before = form->studio.Image1();
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(60, 133));
    QCOMPARE(form->studio.Image1(), before);
}

void EditTest::upAndDownChangeTheLevelWithinLimits()
{
    MoveTo(form->Image1, 60, 133);
    QTest::keyClick(form.get(), Qt::Key_Up);
    QCOMPARE(form->studio.State().CurrentZ, 2);
    QCOMPARE(form->Label2->text(), QString("x:27  y:17  z:2"));
    // The ghost moved up at once: its box now starts at (54, 112).
    QVERIFY(form->studio.Image1().Get(58, 112) != form->studio.bg().Get(58, 112));
    for (int i = 0; i < 15; ++i) QTest::keyClick(form.get(), Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(form->studio.State().CurrentZ, 12);
    // Shift and Up move the keyboard's cursor instead, and leave the level.
    QTest::keyClick(form.get(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(form->studio.State().CurrentZ, 12);
    QCOMPARE(form->studio.State().HoverY, -1);
    for (int i = 0; i < 15; ++i) QTest::keyClick(form.get(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(form->studio.State().CurrentZ, 1);
    // With Num Lock off the pad's 8 arrives as Up, and moves the level.
    QTest::keyClick(form.get(), Qt::Key_Up, Qt::KeypadModifier);
    QCOMPARE(form->studio.State().CurrentZ, 2);
}

void EditTest::numericPadShiftsTheSceneButTheDigitRowDoesNot_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("xy");  // where the cube on level 3 is afterwards
    QTest::addColumn<int>("z");
    QTest::newRow("3: towards +x") << int(Qt::Key_3) << QPoint(1, 0) << 3;
    QTest::newRow("7: towards -x") << int(Qt::Key_7) << QPoint(-1, 0) << 3;
    QTest::newRow("1: towards +y") << int(Qt::Key_1) << QPoint(0, 1) << 3;
    QTest::newRow("9: towards -y") << int(Qt::Key_9) << QPoint(0, -1) << 3;
    QTest::newRow("2: a level down") << int(Qt::Key_2) << QPoint(0, 0) << 2;
    QTest::newRow("8: a level up") << int(Qt::Key_8) << QPoint(0, 0) << 4;
}

void EditTest::numericPadShiftsTheSceneButTheDigitRowDoesNot()
{
    QFETCH(int, key);
    QFETCH(QPoint, xy);
    QFETCH(int, z);
    testing::Cells(form->studio).Mutable(0, 0, 3) = TBlockCell{0, 0, 3, true, 1, 0};
    QTest::keyClick(form.get(), Qt::Key(key));  // the digit row: nothing moves
    QCOMPARE(form->studio.Cells().At(0, 0, 3).Kind, 1);
    QTest::keyClick(form.get(), Qt::Key(key), Qt::KeypadModifier);
    QCOMPARE(form->studio.Cells().At(xy.x(), xy.y(), z).Kind, 1);
    QCOMPARE(form->studio.Cells().At(xy.x(), xy.y(), z).GroupX, xy.x());
    QCOMPARE(Count(form->studio, 1), 1);
    testing::Cells(form->studio).ClearWorkingRange();
    testing::Cells(form->studio).Mutable(0, 0, 1).Kind = 1;
    QTest::keyClick(form.get(), Qt::Key_2, Qt::KeypadModifier);  // refused: already on level 1
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
}

void EditTest::anyKeyRewritesTheCoordinatesWhileHovered()
{
    QTest::keyClick(form.get(), Qt::Key_Up);
    QCOMPARE(form->Label2->text(), QString("x:0 , y:0"));  // nothing hovered yet
    MoveTo(form->Image1, 60, 133);
    testing::State(form->studio).CurrentZ = 9;
    QTest::keyClick(form.get(), Qt::Key_Q);
    QCOMPARE(form->Label2->text(), QString("x:27  y:17  z:9"));
}

void EditTest::penButtonOpensTheMenuAtTheReleasePoint()
{
    const QList<QAction*> actions = form->PopupMenu1->actions();
    QStringList captions;
    for (QAction* a : actions) captions << (a->isSeparator() ? "-" : a->text()) + (a->isVisible() ? "" : " (hidden)");
    QCOMPARE(captions,
             (QStringList{"put  \"Face Block\"", "-", "Colours…", "-", "rotate 180", "-", "inc X (hidden)",
                          "dec X (hidden)", "inc Y (hidden)", "dec Y (hidden)", "inc Z (hidden)", "dec Z (hidden)"}));
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(form->SpeedButton5, button, {}, QPoint(8, 8));
        QTest::mouseRelease(form->SpeedButton5, button, {}, QPoint(30, 40));  // released outside the button
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QCOMPARE(form->PopupMenu1->pos(), form->SpeedButton5->mapToGlobal(QPoint(30, 40)));
        // Both separators show, also the one that ends the visible items.
        for (QAction* separator : {actions[1], actions[3]})
            QVERIFY(form->PopupMenu1->actionGeometry(separator).height() > 0);
        form->PopupMenu1->hide();
    }
}

void EditTest::faceBlockAndRotationFromTheMenu()
{
    form->putFaceBlock1->trigger();
    QCOMPARE(form->studio.State().PlaceKind, 30);
    QCOMPARE(form->studio.pre().Get(22, 0), Rgb(238, 64, 64));  // the palette still shows the cube
    testing::State(form->studio).CurrentColor = 4;
    MoveTo(form->Image1, 60, 133);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(60, 133));
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 30);
    QCOMPARE(form->studio.Cells().At(1, 0, 1).ColorIndex, 4);
    testing::Cells(form->studio).Mutable(3, 1, 1) = TBlockCell{3, 1, 1, true, 1, 2};
    form->rotate1801->trigger();
    // Turned about the centre of x 0..3, y 0..1: the cube and the Face Block change corners, and the
    // kind-30 half is again the one with the lower x.
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
    QCOMPARE(form->studio.Cells().At(2, 1, 1).Kind, 30);
    QCOMPARE(form->studio.Cells().At(3, 1, 1).Kind, 31);
    form->incZ1->trigger();  // hidden, but its action still works
    QCOMPARE(form->studio.Cells().At(0, 0, 2).Kind, 1);
}

void EditTest::aBurstOfQueuedEventsRunsOneHandlerAtATime()
{
    // Moves and presses queued faster than they are handled, as a quick hand produces them.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(60 + 6 * (i % 10), 133 + 3 * (i % 10));
        const QPointF global = form->Image1->mapToGlobal(at);
        QCoreApplication::postEvent(
            form->Image1, new QMouseEvent(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(form->Image1, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                                  Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(form->Image1, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(form.get(),
                                    new QKeyEvent(QEvent::KeyPress, i % 2 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier));
    }
    QCoreApplication::processEvents();
    QCOMPARE(form->MaxHandlerDepth(), 1);
    QCOMPARE(sound.played.size(), std::size_t(40));
    QVERIFY(Count(form->studio, 1) >= 10);
}

void EditTest::undoAndRedoKeys_data()
{
    QTest::addColumn<int>("redoKey");
    QTest::addColumn<int>("redoModifiers");
    QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier);
}

void EditTest::undoAndRedoKeys()
{
    QFETCH(int, redoKey);
    QFETCH(int, redoModifiers);
    MoveTo(form->Image1, 60, 133);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(60, 133));
    const Surface placed = form->studio.Image1();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);  // NEW
    QCOMPARE(Count(form->studio, 1), 0);
    sound.played.clear();
    form->Label2->setText("scribbled");

    // The plain letters are ordinary keys.
    QTest::keyClick(form.get(), Qt::Key_Z);
    QTest::keyClick(form.get(), Qt::Key_Y);
    QCOMPARE(Count(form->studio, 1), 0);

    // Ctrl+Z takes NEW back: the view is the one from before it, with highlight and ghost; no sound, and
    // the key rewrites the coordinates as every key does.
    form->Label2->setText("scribbled");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Count(form->studio, 1), 1);
    QCOMPARE(form->studio.Image1(), placed);
    QCOMPARE(form->Label2->text(), QString("x:27  y:17  z:1"));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);  // and the placement
    QCOMPARE(Count(form->studio, 1), 0);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);  // nothing more to undo
    QCOMPARE(Count(form->studio, 1), 0);

    QTest::keyClick(form.get(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(Count(form->studio, 1), 1);
    QCOMPARE(form->studio.Image1(), placed);
    QTest::keyClick(form.get(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(Count(form->studio, 1), 0);
    QVERIFY(sound.played.empty());
    QCOMPARE(form->MaxHandlerDepth(), 1);
}

QTEST_MAIN(EditTest)
#include "edit_test.moc"

// The keyboard's cursor reaches every floor cell, but a block that would reach past the edge is not
// placed: a save keeps only the floor, and would keep part of it.
void EditTest::keysPlaceNoBlockPastTheFloorsEdge()
{
    QTemporaryDir folder;
    testing::ScriptedDialogs dialogs;
    dialogs.answer = folder.filePath("edge.tr1");
    form = std::make_unique<Tmainform>(Services{&sound, &dialogs, &messages});
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(form.get(), Qt::Key_2);  // the slab, 2 × 2 down to y − 1
    for (int i = 0; i < 45; ++i) QTest::keyClick(form.get(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(form->studio.State().HoverY, WorkMinXY);
    sound.played.clear();
    QTest::keyClick(form.get(), Qt::Key_Space);
    QCOMPARE(Count(form->studio, BlockKind::SlabCube), 0);
    QCOMPARE(sound.played, std::vector<std::string>{"X1"});  // as on a taken cell
    QTest::keyClick(form.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(Count(form->studio, BlockKind::SlabCube), 4);
    // To the right edge: a Face Block at x 39 would have its right half at 40.
    QTest::keyClick(form.get(), Qt::Key_5);
    for (int i = 0; i < 80; ++i) QTest::keyClick(form.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(form->studio.State().HoverX, WorkMaxXY);
    QTest::keyClick(form.get(), Qt::Key_Space);
    QCOMPARE(Count(form->studio, BlockKind::FaceLeft), 0);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!form->studio.Unsaved());
    std::unique_ptr<CellGrid> saved = CellGrid::Create();
    QVERIFY(ReadSceneFileBlocks(dialogs.answer->toStdString(), *saved));
    QCOMPARE(testing::CountCells(*saved), 4);
    QCOMPARE(testing::BrokenBlock(*saved), std::nullopt);
}
