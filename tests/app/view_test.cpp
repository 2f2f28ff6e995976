// The view moved over the world, zoomed and resized through real events on the real window: the wheel, a
// middle-button drag, Ctrl and the arrows, the keyboard's cursor bringing it along, Ctrl and the wheel,
// the zoom keys, a window made larger. None is a change of the scene. Run at the desktop's scale 1 and 2.
#include <QtTest>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

#include "app/mainform.h"
#include "app/qt_bridge.h"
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
    void cleanup()
    {
        form.reset();
        RememberZoomSteps(0);  // a test that zooms the window leaves the next one at the first zoom
    }

    void theWheelPansTheViewAndThePointersCellFollows();
    void aMiddleDragPansAndAMiddleClickRemovesAtItsRelease();
    void aMiddleDragWhoseReleaseWasLostEndsAtTheNextMove();
    void aDragWhoseReleaseWasLostEndsWithNothingDone_data();
    void aDragWhoseReleaseWasLostEndsWithNothingDone();
    void ctrlAndTheArrowsPanByAQuarterAndTheCursorBringsTheViewAlong();
    void theNextStartLooksWhereTheLastWindowLooked();
    void aLargerWindowKeepsTheChromeAtItsCornersAndGivesTheViewTheRoom();
    void ctrlAndTheWheelZoomTheViewAtThePointer();
    void theZoomKeysZoomAboutTheMiddleFitTheFloorAndGoBack();
    void theNextStartOpensAtTheSizeAndZoomTheLastWindowLeft();
    void aFillsDragPastTheEdgeBringsTheViewAlong();
    void aPastesGhostBesideTheViewBringsItAlong();

private:
    // What the screen shows of the view against the rule: the room's device pixels are white but for the
    // picture, whose pixels are factor × factor squares, in the middle of the room; and the picture is
    // the whole scene's picture of the camera's rectangle.
    void CheckViewShowsTheWorld();
    // The world's pixel under device pixel `device` of the room, worked out from the rule.
    QPoint WorldAt(QPoint device) const;
    int Ratio() const { return qRound(form->devicePixelRatioF()); }
    QSize Room() const { return form->Image1->size() * Ratio(); }
    QPoint Offset() const
    {
        const int f = form->ViewFactor();
        return {(Room().width() - W() * f) / 2, (Room().height() - H() * f) / 2};
    }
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

void ViewTest::aDragWhoseReleaseWasLostEndsWithNothingDone_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("lost");  // what the window sees instead of the release
    for (const char* lost : {"a move without the button", "a dialog over the window", "the next press"}) {
        QTest::addRow("fill, %s", lost) << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ControlModifier) << lost;
        QTest::addRow("clear, %s", lost) << int(Qt::RightButton) << Qt::KeyboardModifiers(Qt::ControlModifier) << lost;
        QTest::addRow("selection, %s", lost) << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ShiftModifier) << lost;
    }
}

// A dialog or another window took the release of a fill's, a clear's or a selecting drag: the drag
// ends, nothing is filled or cleared, the outline goes, and the next click places as a click does.
void ViewTest::aDragWhoseReleaseWasLostEndsWithNothingDone()
{
    QFETCH(int, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, lost);
    const int k = form->Image1->Scale();
    const auto at = [k](int x, int y) { return Over(x, y) * k; };
    for (const int x : {0, 1}) {
        MoveTo(form->Image1, at(x, 0).x(), at(x, 0).y());
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, at(x, 0));
    }
    const std::string before = form->studio.SceneText();
    MoveTo(form->Image1, at(2, 1).x(), at(2, 1).y());
    const Surface hovered = form->studio.Image1();  // the pointer over (2, 1), and no drag

    const Qt::MouseButton b = Qt::MouseButton(button);
    MoveTo(form->Image1, at(0, 0).x(), at(0, 0).y());
    QTest::mousePress(form->Image1, b, modifiers, at(0, 0));
    MoveTo(form->Image1, at(2, 1).x(), at(2, 1).y(), b);
    QVERIFY(form->studio.BoxDragging() != Studio::BoxDrag::None || form->studio.Selecting());
    const std::optional<SceneBox> selected = form->studio.Selection();
    if (lost == "a move without the button") MoveTo(form->Image1, at(2, 1).x(), at(2, 1).y());
    if (lost == "a dialog over the window") {
        QDialog dialog(form.get());
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(form->studio.BoxDragging(), Studio::BoxDrag::None);
        QVERIFY(!form->studio.Selecting());
    }
    if (lost == "the next press") {
        // That press, with no other button held, is a click of its own: it places the cube there.
        ClickAlone(form->Image1, Qt::LeftButton, at(2, 1));
        QCOMPARE(form->studio.Cells().At(2, 1, 1).Kind, BlockKind::Cube);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    MoveTo(form->Image1, at(2, 1).x(), at(2, 1).y());
    QCOMPARE(form->studio.BoxDragging(), Studio::BoxDrag::None);
    QVERIFY(!form->studio.Selecting());
    QCOMPARE(form->studio.SceneText(), before);
    // A selecting drag keeps what it selected, and the pointer no longer takes it along.
    QCOMPARE(form->studio.Selection(), selected);
    MoveTo(form->Image1, at(4, 2).x(), at(4, 2).y());
    QCOMPARE(form->studio.Selection(), selected);
    MoveTo(form->Image1, at(2, 1).x(), at(2, 1).y());
    if (!selected) QCOMPARE(form->studio.Image1(), hovered);
    ClickAlone(form->Image1, Qt::LeftButton, at(2, 1));
    QCOMPARE(form->studio.Cells().At(2, 1, 1).Kind, BlockKind::Cube);
    QCOMPARE(form->studio.UndoHistory().UndoCount(), std::size_t(3));
    const std::string after = form->studio.SceneText();
    QTest::mouseRelease(form->Image1, b, {}, at(2, 1));  // QTest's own count of the buttons held
    QCOMPARE(form->studio.SceneText(), after);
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
    for (int i = 0; i < 80; ++i) QTest::keyClick(form.get(), Qt::Key_Down, Qt::ShiftModifier);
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

QPoint ViewTest::WorldAt(QPoint device) const
{
    const int f = form->ViewFactor();
    const QPoint in = device - Offset();
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return {Camera().X + floorDiv(in.x(), f), Camera().Y + floorDiv(in.y(), f)};
}

void ViewTest::CheckViewShowsTheWorld()
{
    const int f = form->ViewFactor();
    // As many of the world's pixels as the room holds, the world at most.
    QCOMPARE(W(), std::min(Room().width() / f, CanvasWidth));
    QCOMPARE(H(), std::min(Room().height() / f, CanvasHeight));
    QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), Room());
    QImage expected(Room(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    form->studio.ShowViewWithoutOverlay();
    ExportOptions region;
    region.Region = Camera();
    const std::optional<ExportPicture> world = DrawExport(form->studio.Cells(), testing::Pics(form->studio), region);
    QVERIFY(world);
    for (int y = 0; y < H() * f; ++y)
        for (int x = 0; x < W() * f; ++x)
            expected.setPixel(
                Offset().x() + x, Offset().y() + y, 0xFF000000u | [&] {
                    const Pixel p = world->Pixels.Get(x / f, y / f);
                    return uint(RedOf(p) << 16 | GreenOf(p) << 8 | BlueOf(p));
                }());
    form->Image1->repaint();
    shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, expected);
}

void ViewTest::aLargerWindowKeepsTheChromeAtItsCornersAndGivesTheViewTheRoom()
{
    const QRect close = form->SpeedButton6->geometry(), pen = form->SpeedButton5->geometry(),
                load = form->SpeedButton1->geometry(), title = form->Label1->geometry(),
                room = form->Image1->geometry(), swatches = form->Image6->geometry();
    // 279 art pixels wider and 167 taller; at the smallest window's size nothing may shrink further.
    form->resize(600, 400);
    QCOMPARE(form->ArtSize(), QSize(600, 400));
    QCOMPARE(form->SpeedButton6->geometry(), close.translated(279, 0));
    QCOMPARE(form->SpeedButton5->geometry(), pen.translated(279, 0));
    QCOMPARE(form->Label1->geometry(), title.adjusted(0, 0, 279, 0));
    QCOMPARE(form->SpeedButton1->geometry(), load);
    QCOMPARE(form->Image6->geometry(), swatches);
    QCOMPARE(form->Image1->geometry(), room.adjusted(0, 0, 279, 167));
    QCOMPARE(form->Shape1->geometry(), room.adjusted(-1, -1, 280, 168));
    // The frame drawn at the size, as the screen shows it: its corners where the corners are, its edges
    // the first start's edges stretched, its inside white.
    QCOMPARE(form->Image3->size(), QSize(600, 400));
    const QImage frame = form->Image3->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage first = ToQImage(testing::Pics(form->studio).Image3).convertToFormat(QImage::Format_RGB32);
    const int k = Ratio();
    const auto same = [&](QRect at, QPoint from) {
        for (int y = 0; y < at.height(); ++y)
            for (int x = 0; x < at.width(); ++x)
                if (frame.pixel((at.x() + x) * k, (at.y() + y) * k) != first.pixel(from.x() + x, from.y() + y))
                    return false;
        return true;
    };
    const Pictures& pictures = testing::Pics(form->studio);
    const int rtw = pictures.FrameRightTop.Width(), lbh = pictures.FrameLeftBottom.Height();
    QVERIFY2(same({0, 0, 24, 24}, {0, 0}), "the top-left corner");
    QVERIFY2(same({600 - rtw, 0, rtw, 24}, {321 - rtw, 0}), "the top-right corner");
    QVERIFY2(same({0, 400 - lbh, 24, lbh}, {0, 233 - lbh}), "the bottom-left corner");
    QVERIFY2(same({600 - rtw, 400 - lbh, rtw, lbh}, {321 - rtw, 233 - lbh}), "the bottom-right corner");
    for (const int x : {100, 300, 500}) QVERIFY2(same({x, 0, 1, 24}, {160, 0}), "the top edge");
    for (const int y : {100, 300}) QVERIFY2(same({0, y, 6, 1}, {0, 100}), "the left edge");
    QCOMPARE(frame.pixel(300 * k, 200 * k), qRgb(255, 255, 255));
    CheckViewShowsTheWorld();
    // A click places on the cell under the pointer, far from where the first view ended.
    QPoint at;
    FloorCell cell{NoCell, NoCell};
    for (int y = 170; y < 320 && cell.X == NoCell; y += 10)
        for (int x = 250; x < 500 && cell.X == NoCell; x += 10) {
            at = {x, y};
            const QPoint world = WorldAt(at * Ratio());
            cell = PickCell(world.x() - CanvasViewX, world.y() - CanvasViewY);
        }
    QVERIFY(cell.X != NoCell);
    MoveTo(form->Image1, at.x(), at.y());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, at);
    QCOMPARE(form->studio.Cells().At(cell.X, cell.Y, 1).Kind, BlockKind::Cube);
    // Between two art pixels counts as the smaller; the smallest window is the first start's.
    form->resize(601, 400);
    QCOMPARE(form->ArtSize(), QSize(601, 400));
    form->SetZoom(2);
    if (form->Zoom() == 2) {
        form->resize(2 * 400 + 1, 2 * 300 + 1);
        QCOMPARE(form->ArtSize(), QSize(400, 300));
        QCOMPARE(form->SpeedButton6->geometry().topLeft(), QPoint(2 * (300 + 79), 2 * 3));
    }
    form->resize(100, 100);
    QCOMPARE(form->size(), form->minimumSize());
    QCOMPARE(form->minimumSize(), QSize(321, 233) * form->Zoom());
}

void ViewTest::ctrlAndTheWheelZoomTheViewAtThePointer()
{
    const int window = form->WindowFactor();
    QCOMPARE(form->ViewFactor(), window);
    const QPoint at(100, 60);
    MoveTo(form->Image1, at.x(), at.y());
    const QPoint device = at * Ratio();
    const QPoint under = WorldAt(device);
    // A notch away from the user: one device pixel larger; the world's pixel under the pointer stays.
    Wheel(form->Image1, at, {0, 120}, Qt::ControlModifier);
    QCOMPARE(form->ViewFactor(), window + 1);
    QCOMPARE(WorldAt(device), under);
    CheckViewShowsTheWorld();
    const FloorCell pointed = PickCell(under.x() - CanvasViewX, under.y() - CanvasViewY);
    QCOMPARE((FloorCell{form->studio.State().HoverX, form->studio.State().HoverY}), pointed);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, at);
    QCOMPARE(form->studio.Cells().At(pointed.X, pointed.Y, 1).Kind, BlockKind::Cube);
    // Two notches more in one turn, then far past the largest factor and back past the smallest.
    Wheel(form->Image1, at, {0, 240}, Qt::ControlModifier);
    QCOMPARE(form->ViewFactor(), window + 3);
    QCOMPARE(WorldAt(device), under);
    for (int i = 0; i < 30; ++i) Wheel(form->Image1, at, {0, 120}, Qt::ControlModifier);
    QCOMPARE(form->ViewFactor(), 8 * Ratio());
    CheckViewShowsTheWorld();
    for (int i = 0; i < 30; ++i) Wheel(form->Image1, at, {0, -120}, Qt::ControlModifier);
    QCOMPARE(form->ViewFactor(), 1);
    CheckViewShowsTheWorld();
    // The chrome never zooms with the view.
    QCOMPARE(form->Zoom(), 1);
    QCOMPARE(form->SpeedButton1->size(), QSize(30, 20));
    QCOMPARE(form->studio.UndoHistory().UndoCount(), std::size_t(1));
}

void ViewTest::theZoomKeysZoomAboutTheMiddleFitTheFloorAndGoBack()
{
    const int window = form->WindowFactor();
    const QPoint middle = QPoint(Room().width(), Room().height()) / 2;
    const QPoint under = WorldAt(middle);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(form->ViewFactor(), window + 1);
    QCOMPARE(WorldAt(middle), under);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(form->ViewFactor(), window + 1);
    QCOMPARE(WorldAt(middle), under);
    // Shift and Home: the window's factor again; Ctrl+Plus still zooms the whole window.
    QTest::keyClick(form.get(), Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(form->ViewFactor(), window);
    // Home: the largest factor at which the whole world fits, in the middle; in a room too small for
    // it at any factor, the middle of the world at the smallest.
    QTest::keyClick(form.get(), Qt::Key_Home);
    QCOMPARE(form->ViewFactor(), std::max(1, std::min(Room().width() / CanvasWidth, Room().height() / CanvasHeight)));
    QCOMPARE(Camera().X, (CanvasWidth - W()) / 2);
    QCOMPARE(Camera().Y, (CanvasHeight - H()) / 2);
    CheckViewShowsTheWorld();
    form->resize(1100, 750);
    QTest::keyClick(form.get(), Qt::Key_Home);
    QCOMPARE(W(), std::min(Room().width() / form->ViewFactor(), CanvasWidth));
    QVERIFY(Room().width() >= CanvasWidth * form->ViewFactor() && Room().height() >= CanvasHeight * form->ViewFactor());
    QVERIFY(Room().width() < CanvasWidth * (form->ViewFactor() + 1) ||
            Room().height() < CanvasHeight * (form->ViewFactor() + 1));
    QCOMPARE(Camera(), (Rect{0, 0, CanvasWidth, CanvasHeight}));
    CheckViewShowsTheWorld();
    // Ctrl+Shift+0: the first start's window.
    QTest::keyClick(form.get(), Qt::Key_ParenRight, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form->size(), QSize(321, 233));
    QCOMPARE(Camera(), SceneView::DefaultCamera());
    QCOMPARE(form->ViewFactor(), window);
    QVERIFY(!form->studio.Unsaved());
    QCOMPARE(form->studio.UndoHistory().UndoCount(), std::size_t(0));
}

void ViewTest::theNextStartOpensAtTheSizeAndZoomTheLastWindowLeft()
{
    const QSize size = QSize(500, 350).boundedTo(form->screen()->availableGeometry().size());
    form->resize(size);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ShiftModifier);
    const int factor = form->ViewFactor();
    const Rect looked = Camera();
    QVERIFY(form->close());
    init();
    QCOMPARE(form->size(), size);
    QCOMPARE(form->ViewFactor(), factor);
    QCOMPARE(Camera(), looked);
    // A size larger than the screen shrinks to fit it.
    RememberWindowSize(100000, 100000);
    init();
    QCOMPARE(form->size(), form->screen()->availableGeometry().size());
    // And the first start's window again.
    QTest::keyClick(form.get(), Qt::Key_ParenRight, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->close());
    init();
    QCOMPARE(form->size(), QSize(321, 233));
    QCOMPARE(Camera(), SceneView::DefaultCamera());
}

void ViewTest::aFillsDragPastTheEdgeBringsTheViewAlong()
{
    const Rect first = Camera();
    const QPoint from = Over(0, 0);
    MoveTo(form->Image1, from.x(), from.y());
    QTest::mousePress(form->Image1, Qt::LeftButton, Qt::ControlModifier, from);
    // Held past the left edge, each move takes the view 8 pixels further; inside, it stays.
    const QPoint past(-20 * form->Image1->Scale(), from.y() * form->Image1->Scale());
    for (int i = 0; i < 5; ++i) MoveTo(form->Image1, past.x(), past.y(), Qt::LeftButton);
    QCOMPARE(Camera(), (Rect{first.X - 40, first.Y, W(), H()}));
    MoveTo(form->Image1, from.x() - 50, from.y(), Qt::LeftButton);
    QCOMPARE(Camera().X, first.X - 40);
    MoveTo(form->Image1, past.x(), past.y(), Qt::LeftButton);
    QTest::mouseRelease(form->Image1, Qt::LeftButton, Qt::ControlModifier, past);
    // The fill reaches the cell under the pointer, which the first view never showed.
    const FloorCell far = Under(Camera(), -20, from.y());
    QVERIFY(far.X != NoCell && far.X < -5);
    QCOMPARE(form->studio.Cells().At(far.X, far.Y, 1).Kind, BlockKind::Cube);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
    QCOMPARE(form->studio.UndoHistory().UndoCount(), std::size_t(1));
}

void ViewTest::aPastesGhostBesideTheViewBringsItAlong()
{
    // A cube copied and pasted: its ghost follows the pointer.
    MoveTo(form->Image1, Over(0, 0).x(), Over(0, 0).y());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, Over(0, 0));
    QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(form->studio.Pasting());
    const Rect first = Camera();
    // Over the window left of the view: each move takes the view 8 pixels along, and the ghost is at
    // the view's left edge; over the chrome while no paste is under way, nothing moves.
    const QPoint beside(30, 100);
    for (int i = 0; i < 3; ++i) MoveTo(form->Image3, beside.x() + i % 2, beside.y());
    QCOMPARE(Camera(), (Rect{first.X - 24, first.Y, W(), H()}));
    QCOMPARE(form->studio.State().HoverX != NoCell, true);
    QCOMPARE((FloorCell{form->studio.State().HoverX, form->studio.State().HoverY}), Under(Camera(), 0, 100 - 56));
    MoveTo(form->Image1, 120, 80);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(120, 80));
    QVERIFY(!form->studio.Pasting());
    MoveTo(form->Image3, beside.x(), beside.y());
    QCOMPARE(Camera().X, first.X - 24);
}

QTEST_MAIN(ViewTest)
#include "view_test.moc"
