// Selecting with Shift and a drag, and copying, cutting, deleting and pasting blocks with the desktop's
// keys and clipboard, through real events on the real window.
#include <QClipboard>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "app/mainform.h"
#include "app/surface_view.h"
#include "render/blend.h"
#include "support/scenes.h"
#include "support/shell_fakes.h"
#include "support/studio_access.h"
#include "pointer.h"

using namespace trevalo;

namespace {

// Returns an empty string both when the clipboard is empty and when it holds something without the
// scene's own format, so plain text or a picture counts as no scene copied. Latin-1 maps each byte
// to one character, which keeps the CR LF pairs countable.
QString ClipboardScene()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(Tmainform::SceneMimeType) ? QString::fromLatin1(data->data(Tmainform::SceneMimeType))
                                                             : QString();
}

// Offers plain text only, without the scene's own format, as another program would. The clipboard
// takes ownership of the QMimeData, so it must not be deleted here.
void SetClipboardText(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

const QString CubeAtOrigin = QString::fromStdString(testing::OneCubeScene);

}  // namespace

// Qt Test runs each private slot as a test, except init, cleanup and the _data slots, which supply
// rows. Members are destroyed in reverse order, so home outlives the window and both recorders.
class PiecesTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    // Runs before each test and again before each data row. The clipboard belongs to the whole
    // process, so a scene left by one row would otherwise pass for a copy made in the next.
    void init()
    {
        sound.played.clear();
        messages.shown.clear();
        QGuiApplication::clipboard()->clear();
        // The window keeps pointers to the recorders, which is why they are cleared in place and
        // not replaced.
        form = std::make_unique<Tmainform>(Services{&sound, nullptr, &messages});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Runs after a failed test too. Destroying the window sends it no close event, so a scene left
    // unsaved raises no question.
    void cleanup() { form.reset(); }

    void shiftDragSelectsAndAPlainClickStillPlaces();
    void aShiftDragOfOneMoveReachesFromThePressedCell();
    void copyKeysPutTheSceneTextOnTheClipboard_data();
    void copyKeysPutTheSceneTextOnTheClipboard();
    void cutAndDeleteRemoveInOneStep_data();
    void cutAndDeleteRemoveInOneStep();
    void pasteFollowsThePointerAndALeftClickPlacesIt();
    void whatEndsAPaste_data();
    void whatEndsAPaste();
    void textFromAnyProgramPastesAndProseIsRefused();
    void escapeAndSelectAll();

private:
    // Places whatever kind, colour and level are current, not always a cube: with PlaceKind set to
    // FaceLeft it places a Face Block. The move comes first so that the window knows the cell
    // under the pointer before the click.
    void PlaceCube(int x, int y)
    {
        MoveTo(form->Image1, Over(x, y).x(), Over(x, y).y());
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(x, y));
    }
    // Shift and a drag with the left button from cell `from` to cell `to`; the view just before the
    // release in `beforeRelease` when given.
    void ShiftDrag(FloorCell from, FloorCell to, Surface* beforeRelease = nullptr)
    {
        MoveTo(form->Image1, Over(from.X, from.Y).x(), Over(from.X, from.Y).y());
        QTest::mousePress(form->Image1, Qt::LeftButton, Qt::ShiftModifier, Over(from.X, from.Y));
        // A first move inside the pressed cell, then one to the target. A drag made of a single
        // move is tested apart, in aShiftDragOfOneMoveReachesFromThePressedCell.
        MoveTo(form->Image1, Over(from.X, from.Y).x(), Over(from.X, from.Y).y(), Qt::LeftButton);
        MoveTo(form->Image1, Over(to.X, to.Y).x(), Over(to.X, to.Y).y(), Qt::LeftButton);
        // Taken while the button is still down, so that a caller can tell what the drag drew from
        // what the release draws.
        if (beforeRelease) *beforeRelease = form->studio.Image1();
        QTest::mouseRelease(form->Image1, Qt::LeftButton, Qt::ShiftModifier, Over(to.X, to.Y));
    }
    testing::RecordingSound sound;
    testing::RecordingMessages messages;
    std::unique_ptr<Tmainform> form;
};

void PiecesTest::shiftDragSelectsAndAPlainClickStillPlaces()
{
    PlaceCube(0, 0);
    // Forgets the sound of placing the cube, so that the silence checked below is that of the drag
    // alone.
    sound.played.clear();
    Surface beforeRelease;
    ShiftDrag({-1, -1}, {1, 2}, &beforeRelease);
    QVERIFY(form->studio.Selection());
    // The box reads x from and to, y from and to, then level from and to. The drag sets x and y;
    // the levels run from the current one, 1, to the highest.
    QCOMPARE(*form->studio.Selection(), (SceneBox{-1, 1, -1, 2, 1, HighestLevel}));
    QCOMPARE(testing::Occupied(form->studio.Cells()).size(), std::size_t{1});  // the press placed nothing
    QVERIFY(sound.played.empty());
    // The outline followed the drag; the release changed nothing more on screen.
    SelectionOutline outline;
    outline.Make(testing::Pics(form->studio), -1, 1, -1, 2, 1);
    // An empty outline would change no pixel and make the comparison below pass for nothing.
    QVERIFY(!outline.Bounds().Empty());
    Surface withOutline = beforeRelease;
    outline.DrawIn(withOutline, {0, 0, ViewWidth, ViewHeight});
    QCOMPARE(withOutline, beforeRelease);  // every pixel of it was on screen already
    QCOMPARE(form->studio.Image1(), beforeRelease);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(1, 2));
    QCOMPARE(form->studio.Cells().At(1, 2, 1).Kind, BlockKind::Cube);
    QVERIFY(form->studio.Selection());  // a placement keeps it
}

void PiecesTest::aShiftDragOfOneMoveReachesFromThePressedCell()
{
    // Cubes every other cell along x; Shift and a press on the first, one move straight to the third.
    for (int x : {0, 2, 4, 6}) PlaceCube(x, 0);
    // The pixels are (60, 133) and (84, 145). The only move with the button held is already at the
    // third cube, so the selection can start at x = 0 only if the press itself fixed its corner.
    const QPoint from = Over(0, 0), to = Over(4, 0);
    MoveTo(form->Image1, from.x(), from.y());
    QTest::mousePress(form->Image1, Qt::LeftButton, Qt::ShiftModifier, from);
    MoveTo(form->Image1, to.x(), to.y(), Qt::LeftButton);
    QTest::mouseRelease(form->Image1, Qt::LeftButton, Qt::ShiftModifier, to);
    QVERIFY(form->studio.Selection());
    QCOMPARE(*form->studio.Selection(), (SceneBox{0, 4, 0, 0, 1, HighestLevel}));
    // Copying shows what the box really takes in: the cubes at x = 0, 2 and 4, but not the one at
    // 6.
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardScene().count("\r\n"), 2 + 3);  // the two header lines and the three cubes
    // A press and a release without a move select the pressed cell.
    MoveTo(form->Image1, Over(6, 0).x(), Over(6, 0).y());
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::ShiftModifier, Over(6, 0));
    QCOMPARE(*form->studio.Selection(), (SceneBox{6, 6, 0, 0, 1, HighestLevel}));
}

void PiecesTest::copyKeysPutTheSceneTextOnTheClipboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // False means that no scene may reach the clipboard; another format, such as a picture, is not
    // looked at.
    QTest::addColumn<bool>("copies");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+C is the picture")
        << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Alt+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                << false;
    QTest::newRow("C alone") << int(Qt::Key_C) << Qt::KeyboardModifiers() << false;
}

void PiecesTest::copyKeysPutTheSceneTextOnTheClipboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, copies);
    // The colour is the last field of a block's line, so it must be set before placing for the
    // copied text to equal CubeAtOrigin.
    testing::State(form->studio).CurrentColor = 2;
    PlaceCube(0, 0);
    PlaceCube(4, 4);
    // Leaves the cube at (4, 4) outside, so a copy of the whole scene would fail the comparison.
    ShiftDrag({0, 0}, {1, 1});
    QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    QCOMPARE(ClipboardScene(), copies ? QString(CubeAtOrigin) : QString());
    // The same text is offered as plain text too, for programs that don't know the scene's format.
    if (copies) QCOMPARE(QGuiApplication::clipboard()->text(), QString(CubeAtOrigin));
    QCOMPARE(testing::Occupied(form->studio.Cells()).size(), std::size_t{2});
}

void PiecesTest::cutAndDeleteRemoveInOneStep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Whether the removed blocks also go to the clipboard, which is what sets a cut apart from a
    // delete.
    QTest::addColumn<bool>("copies");
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << false;
    // Qt marks keys of the keypad with a modifier of their own, so a handler that compares
    // modifiers exactly would miss this one.
    QTest::newRow("the keypad's Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
}

void PiecesTest::cutAndDeleteRemoveInOneStep()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, copies);
    testing::State(form->studio).CurrentColor = 2;
    PlaceCube(0, 0);
    PlaceCube(0, 1);
    PlaceCube(4, 4);
    // Counted after the three placements, so that any later difference comes from the key under
    // test.
    const std::size_t steps = form->studio.UndoHistory().UndoCount();
    QTest::keyClick(form.get(), Qt::Key(key), modifiers);  // nothing selected: nothing happens
    QCOMPARE(form->studio.UndoHistory().UndoCount(), steps);
    ShiftDrag({0, 0}, {0, 1});
    QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    QCOMPARE(testing::Occupied(form->studio.Cells()).size(), std::size_t{1});
    QCOMPARE(form->studio.UndoHistory().UndoCount(), steps + 1);
    // A cut leaves two header lines and two cubes, 4 line ends. A delete leaves the clipboard as
    // init cleared it, so 0.
    QCOMPARE(ClipboardScene().count("\r\n"), copies ? 4 : 0);
    // One undo must bring both cubes back, from 1 block to 3, which shows that they went in a
    // single step.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(testing::Occupied(form->studio.Cells()).size(), std::size_t{3});
}

void PiecesTest::pasteFollowsThePointerAndALeftClickPlacesIt()
{
    testing::State(form->studio).CurrentColor = 2;
    PlaceCube(0, 0);
    ShiftDrag({0, 0}, {0, 0});
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(form->studio.Pasting());
    // Over cell (3, 0) at level 2 the ghost is the cube's sprite blended at one half, in the box of
    // (3, 0, 2): (54 + 6 × 3, 132 + 3 × 3 − 10 × 2) = (72, 121). No highlight; the selection's outline
    // follows the level.
    QTest::keyClick(form.get(), Qt::Key_Up);
    // Over gives the level 1 pixel, here (78, 142), yet the paste lands on (3, 0) at level 2:
    // raising the level doesn't change which floor cell the pointer names.
    MoveTo(form->Image1, Over(3, 0).x(), Over(3, 0).y());
    // The expected picture is built from the back forwards: background, blocks, ghost, outline.
    // The order matters wherever they overlap.
    Surface expected = form->studio.bg();
    DrawScene(form->studio.Cells(), testing::Pics(form->studio), expected);
    const SpriteRef& cube = *testing::Pics(form->studio).BlockSprite(BlockKind::Cube, 2);
    BlendSprite(expected, 72, 121, 12, 16, *cube.Sprite, *cube.Mask, 0.5f);
    SelectionOutline outline;
    outline.Make(testing::Pics(form->studio), 0, 0, 0, 0, 2);
    outline.DrawIn(expected, {0, 0, ViewWidth, ViewHeight});
    QCOMPARE(form->studio.Image1(), expected);
    sound.played.clear();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(3, 0));
    QCOMPARE(form->studio.Cells().At(3, 0, 2), (TBlockCell{3, 0, 2, true, BlockKind::Cube, 2}));
    QCOMPARE(sound.played, std::vector<std::string>{"X1"});
    // One click places one copy and ends the paste; another needs the paste key again.
    QVERIFY(!form->studio.Pasting());
    // R turns only during a paste; a paste again, turned, of a Face Block.
    testing::State(form->studio).PlaceKind = BlockKind::FaceLeft;
    // The level is still 2 from the Up key above, which is why the cells checked below are on
    // level 2.
    PlaceCube(-5, -5);
    ShiftDrag({-5, -5}, {-5, -5});
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_R);
    MoveTo(form->Image1, Over(-5, 5).x(), Over(-5, 5).y());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(-5, 5));
    // The block covers the cell under the pointer, but after the turn its anchor is expected one
    // cell further along x, at (-4, 5).
    QCOMPARE(form->studio.Cells().At(-5, 5, 2).Kind, BlockKind::FaceLeft);
    QCOMPARE(form->studio.Cells().At(-4, 5, 2).IsAnchor, true);
}

void PiecesTest::whatEndsAPaste_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"Esc", "right button", "middle button", "Ctrl+Z", "Ctrl+Y", "NEW", "close"})
        QTest::newRow(what) << QString(what);
}

void PiecesTest::whatEndsAPaste()
{
    QFETCH(QString, what);
    PlaceCube(0, 0);
    PlaceCube(2, 2);
    // Leaves one step to undo and one to redo, so Ctrl+Z or Ctrl+Y would show in the counts if it
    // reached the history instead of only ending the paste.
    form->studio.Undo();  // something to redo
    QGuiApplication::clipboard()->setText(CubeAtOrigin);
    MoveTo(form->Image1, Over(5, 5).x(), Over(5, 5).y());
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(form->studio.Pasting());
    const testing::Snapshot before = testing::Occupied(form->studio.Cells());
    const std::size_t undo = form->studio.UndoHistory().UndoCount(), redo = form->studio.UndoHistory().RedoCount();
    // The mouse cases click on the cube at (0, 0), so a right click that also removed a block
    // would show in the comparison below.
    if (what == "Esc") QTest::keyClick(form.get(), Qt::Key_Escape);
    else if (what == "right button") QTest::mouseClick(form->Image1, Qt::RightButton, {}, Over(0, 0));
    else if (what == "middle button") QTest::mouseClick(form->Image1, Qt::MiddleButton, {}, Over(0, 0));
    else if (what == "Ctrl+Z") QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    else if (what == "Ctrl+Y") QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    else if (what == "NEW") form->SpeedButton3->click();
    else form->close();  // asked about the unsaved scene, and cancelled: the window stays
    QVERIFY(!form->studio.Pasting());
    // NEW may change the scene and its history, so for it only the end of the paste is checked.
    if (what == "NEW") return;
    // Ended without a change: no block removed, nothing undone or redone.
    QCOMPARE(testing::Occupied(form->studio.Cells()), before);
    QCOMPARE(form->studio.UndoHistory().UndoCount(), undo);
    QCOMPARE(form->studio.UndoHistory().RedoCount(), redo);
}

void PiecesTest::textFromAnyProgramPastesAndProseIsRefused()
{
    // A file copied in a text editor: LF line ends and a blank line at the end.
    SetClipboardText("# Trevalo version 1.0.1\n# Size=2\n4,4,3,4,4,3,1,1,5\n\n");
    MoveTo(form->Image1, Over(0, 0).x(), Over(0, 0).y());
    QTest::keyClick(form.get(), Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY(form->studio.Pasting());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(0, 0));
    // The text puts the block at (4, 4, 3), but it lands under the pointer on the current level: a
    // paste moves the blocks and keeps their kind and colour, here 5.
    QCOMPARE(form->studio.Cells().At(0, 0, 1), (TBlockCell{0, 0, 1, true, BlockKind::Cube, 5}));
    QVERIFY(messages.shown.isEmpty());
    SetClipboardText("Dear diary,\n");
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(messages.shown, QStringList{"Nothing to Paste: The clipboard holds no Trevalo scene."});
    QVERIFY(!form->studio.Pasting());
    // No text at all, or a scene with no block, does nothing.
    messages.shown.clear();
    // Both pastes that follow must stay silent, unlike prose, which is answered with a message.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    SetClipboardText("# Trevalo version 1.0.1\r\n# Size=1\r\n");
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(!form->studio.Pasting());
}

void PiecesTest::escapeAndSelectAll()
{
    PlaceCube(0, 0);
    // The pointer stays still from here on, so its highlight is the same in each picture and only
    // the outline can differ.
    const Surface before = form->studio.Image1();
    QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
    // Select all fits the box to the blocks in x and y, here a single cell, and not to the whole
    // floor.
    QCOMPARE(*form->studio.Selection(), (SceneBox{0, 0, 0, 0, 1, HighestLevel}));
    QVERIFY(form->studio.Image1() != before);  // the outline around the cube
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!form->studio.Selection());
    QCOMPARE(form->studio.Image1(), before);
    // Saved, the scene stays saved through a selection.
    form->studio.MarkSaved();
    QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
    // A selection is no change to the scene, so closing after one would have nothing to ask about.
    QVERIFY(!form->studio.Unsaved());
}

// Builds the QApplication that the window and the clipboard need, then runs the tests. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(PiecesTest)
#include "pieces_test.moc"
