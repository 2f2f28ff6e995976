// The view moved over the world through real events on the real window: the wheel, a middle-button
// drag, Ctrl and the arrows, and the keyboard's cursor bringing it along. None is a change of the scene.
#include <QtTest>
#include <QWheelEvent>

#include "app/mainform.h"
#include "app/settings.h"
#include "render/export.h"
#include "support/scene_checks.h"
#include "support/shell_fakes.h"
#include "app/sound.h"
#include "app/surface_view.h"
#include "pointer.h"

using namespace trevalo;

namespace {

// A wheel's turn over view pixel `at`, in eighths of a degree as Qt counts them (120 a notch).
void Wheel(QWidget* view, QPoint at, QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent wheel(QPointF(at), view->mapToGlobal(QPointF(at)), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

// The floor cell under view pixel (vx, vy) when the view's corner lies at world pixel `camera`: the
// first view's pick of the same world pixel.
FloorCell Under(const Rect& camera, int vx, int vy)
{
    return PickCell(vx + camera.X - CanvasViewX, vy + camera.Y - CanvasViewY);
}

}  // namespace

class ViewTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;  // before any window: recovery copies go there

private slots:
    void init()
    {
        form = std::make_unique<Tmainform>(Services{&sound, nullptr, &messages});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void theWheelPansTheViewAndThePointersCellFollows();
    void aMiddleDragPansAndAMiddleClickRemovesAtItsRelease();
    void aMiddleDragWhoseReleaseWasLostEndsAtTheNextMove();
    void ctrlAndTheArrowsPanByAQuarterAndTheCursorBringsTheViewAlong();
    void theNextStartLooksWhereTheLastWindowLooked();

private:
    Rect Camera() const { return form->studio.View().Camera(); }
    int W() const { return form->studio.View().Width(); }
    int H() const { return form->studio.View().Height(); }
    testing::SilentSound sound;
    testing::RecordingMessages messages;
    std::unique_ptr<Tmainform> form;
};

void ViewTest::theWheelPansTheViewAndThePointersCellFollows()
{
    const Rect first = Camera();
    QCOMPARE(first, SceneView::DefaultCamera());
    const QPoint at(W() / 2, H() / 2);
    MoveTo(form->Image1, at.x(), at.y());
    // Towards the user: the view moves down the world by a notch, and the pointer's cell is hovered.
    Wheel(form->Image1, at, {0, -120});
    QCOMPARE(Camera().Y, first.Y + 16);
    QCOMPARE(Camera().X, first.X);
    QCOMPARE((FloorCell{form->studio.State().HoverX, form->studio.State().HoverY}), Under(Camera(), at.x(), at.y()));
    // Half notches, as a touchpad sends them, add up; Shift turns the wheel sideways, and so does a
    // sideways wheel.
    Wheel(form->Image1, at, {0, 60});
    QCOMPARE(Camera().Y, first.Y + 16);
    Wheel(form->Image1, at, {0, 60});
    QCOMPARE(Camera().Y, first.Y);
    Wheel(form->Image1, at, {0, -240}, Qt::ShiftModifier);
    QCOMPARE(Camera().X, first.X + 32);
    Wheel(form->Image1, at, {120, 0});
    QCOMPARE(Camera().X, first.X + 16);
    // Ctrl and the wheel are kept for zooming the view: no pan.
    Wheel(form->Image1, at, {0, -120}, Qt::ControlModifier);
    QCOMPARE(Camera(), (Rect{first.X + 16, first.Y, W(), H()}));
    // At the world's edge the view stops.
    for (int i = 0; i < 60; ++i) Wheel(form->Image1, at, {0, 120});
    QCOMPARE(Camera().Y, 0);
    // The view shows the world's rectangle it says, as the whole scene's picture has it there.
    form->studio.ShowViewWithoutOverlay();
    ExportOptions region;
    region.Region = Camera();
    const std::optional<ExportPicture> expected = DrawExport(form->studio.Cells(), testing::Pics(form->studio), region);
    QVERIFY(expected);
    QCOMPARE(form->studio.Image1(), expected->Pixels);
    QVERIFY(!form->studio.Unsaved());
    QCOMPARE(form->studio.UndoHistory().UndoCount(), std::size_t(0));
}

void ViewTest::aMiddleDragPansAndAMiddleClickRemovesAtItsRelease()
{
    // A cube at (0, 0), by a left click.
    MoveTo(form->Image1, Over(0, 0).x(), Over(0, 0).y());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(0, 0));
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
    const Rect first = Camera();
    // A drag of 30 pixels right and 12 up: the world follows the pointer, and nothing is removed.
    const QPoint from(150, 100);
    QTest::mousePress(form->Image1, Qt::MiddleButton, {}, from);
    MoveTo(form->Image1, from.x() + 10, from.y() - 4, Qt::MiddleButton);
    MoveTo(form->Image1, from.x() + 30, from.y() - 12, Qt::MiddleButton);
    QCOMPARE(Camera(), (Rect{first.X - 30, first.Y + 12, W(), H()}));
    QTest::mouseRelease(form->Image1, Qt::MiddleButton, {}, QPoint(from.x() + 30, from.y() - 12));
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
    QCOMPARE(Camera(), (Rect{first.X - 30, first.Y + 12, W(), H()}));
    // A middle click on the cube, even one that strays two pixels: the cube stays at the press and
    // goes at the release, and the view stays where it was.
    const QPoint cube(Over(0, 0).x() + 30, Over(0, 0).y() - 12);
    MoveTo(form->Image1, cube.x(), cube.y());
    QTest::mousePress(form->Image1, Qt::MiddleButton, {}, cube);
    MoveTo(form->Image1, cube.x() + 2, cube.y() - 1, Qt::MiddleButton);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
    QTest::mouseRelease(form->Image1, Qt::MiddleButton, {}, cube);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, BlockKind::Empty);
    QCOMPARE(Camera(), (Rect{first.X - 30, first.Y + 12, W(), H()}));
}

void ViewTest::aMiddleDragWhoseReleaseWasLostEndsAtTheNextMove()
{
    const Rect first = Camera();
    QTest::mousePress(form->Image1, Qt::MiddleButton, {}, QPoint(100, 100));
    MoveTo(form->Image1, 120, 100, Qt::MiddleButton);
    QCOMPARE(Camera().X, first.X - 20);
    // The release went elsewhere: the next move, without the button, ends the drag where it was.
    MoveTo(form->Image1, 140, 100);
    MoveTo(form->Image1, 160, 100);
    QCOMPARE(Camera().X, first.X - 20);
    // And the next left click places, as a click does.
    const QPoint cell(Over(0, 0).x() + 20, Over(0, 0).y());
    MoveTo(form->Image1, cell.x(), cell.y());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, cell);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
}

void ViewTest::ctrlAndTheArrowsPanByAQuarterAndTheCursorBringsTheViewAlong()
{
    const Rect first = Camera();
    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Camera().X, first.X + W() / 4);
    QTest::keyClick(form.get(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Camera().Y, first.Y + H() / 4);
    QTest::keyClick(form.get(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(Camera(), first);
    QCOMPARE(form->studio.State().CurrentZ, 1);  // Ctrl and the arrows no longer step the level
    // The keyboard's cursor walks to the floor's far corner; the view comes along, and the cursor's cell
    // is where the view shows it.
    for (int i = 0; i < 80; ++i) QTest::keyClick(form.get(), Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 80; ++i) QTest::keyClick(form.get(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE((FloorCell{form->studio.State().HoverX, form->studio.State().HoverY}), (FloorCell{39, 39}));
    const Rect camera = Camera();
    const int left = 6 * (39 - 39) + 54 + CanvasViewX - camera.X, top = 3 * (39 + 39) + 132 + CanvasViewY - camera.Y;
    QVERIFY(left >= 0 && left + 12 <= W());
    QVERIFY2(top >= 0 && top + 6 <= H(), qPrintable(QString::number(top)));
    QCOMPARE(Under(camera, left + 6, top + 2), (FloorCell{39, 39}));
    QVERIFY(!form->studio.Unsaved());
}

void ViewTest::theNextStartLooksWhereTheLastWindowLooked()
{
    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Down, Qt::ControlModifier);
    const Rect looked = Camera();
    QVERIFY(form->close());
    init();
    QCOMPARE(Camera(), looked);
    // A camera the settings put off the world comes back to it; and back where it began, it stays.
    RememberCamera(5000, -700);
    init();
    QCOMPARE(Camera(), (Rect{CanvasWidth - W(), 0, W(), H()}));
    form->studio.MoveCamera(CanvasViewX, CanvasViewY);
    QVERIFY(form->close());
    init();
    QCOMPARE(Camera(), (Rect{CanvasViewX, CanvasViewY, W(), H()}));
}

QTEST_MAIN(ViewTest)
#include "view_test.moc"
