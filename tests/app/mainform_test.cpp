// The real window on the offscreen platform, driven by real mouse events.
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <QMenu>
#include <QTextBrowser>
#include <QDialog>

#include "app/focus.h"
#include "app/mainform.h"
#include "app/settings.h"
#include "support/shell_fakes.h"
#include "support/studio_access.h"
#include "app/subform.h"
#include "app/surface_view.h"
#include "pointer.h"

using namespace trevalo;

namespace {

QRgb At(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) & 0xFFFFFF; }
QRgb Q(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

QRgb Q(Pixel p) { return Q(RedOf(p), GreenOf(p), BlueOf(p)); }

}  // namespace

class MainformTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;  // before any window: recovery copies go there

private slots:
    void layoutAfterStartUp();
    void startUpState();
    void controlGeometry_data();
    void controlGeometry();
    void coordinateTextFitsItsLabel_data();
    void coordinateTextFitsItsLabel();
    void cursorsOverViewAndSwatches();
    void pointerMovePicksAndShowsOverlay();
    void gapPixelKeepsTheLabelAndDropsTheOverlay();
    void backgroundButtonCyclesSchemes();
    void paletteAndSwatchClicksRedrawOnlyThePalette();
    void newButtonKeepsTheChoices();
    void labelsDragTheWindowWithTheLeftButtonOnly();
    void closeButtonClosesTheWindow();
    void keysChooseKindsAndColoursAndRunTheButtons();
    void theKeyboardsCursorPlacesAndRemoves();
    void eachSwatchNamesItsColour();
    void tabReachesEveryControlAndSpaceOrReturnPressesIt();
    void splashClosesOnClickAndOnTimer();
    void zoomKeysEnlargeTheLayoutByWholeFactors();
};

void MainformTest::layoutAfterStartUp()
{
    Tmainform form;
    QCOMPARE(form.size(), QSize(321, 233));
    // Its smallest size; it grows by whole art pixels.
    QCOMPARE(form.minimumSize(), QSize(321, 233));
    QVERIFY(form.maximumSize().width() > 321 && form.maximumSize().height() > 233);
    QCOMPARE(form.sizeIncrement(), QSize(1, 1));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.windowTitle(), QString("Trevalo"));
    // Stacking order, bottom to top.
    const QWidget* order[] = {
        form.Image3,       form.Shape1,       form.Image1, form.Label1,       form.SpeedButton6, form.pre,
        form.Image4,       form.Image5,       form.Image6, form.SpeedButton1, form.SpeedButton2, form.SpeedButton3,
        form.SpeedButton4, form.SpeedButton7, form.Image7, form.Label2,       form.SpeedButton5};
    const QObjectList children = form.children();
    for (std::size_t i = 1; i < std::size(order); ++i)
        QVERIFY2(children.indexOf(order[i - 1]) < children.indexOf(order[i]), qPrintable(order[i]->objectName()));
    QCOMPARE(form.Label1->text(), QString("Trevalo 1.0.0"));
    QCOMPARE(form.Label2->text(), QString("x:0 , y:0"));
    // Each button's own hint, if it has one, then its name and keys; the name is also its accessible
    // name, and the table's description its accessible description.
    struct Named {
        QToolButton* Button;
        const char *ToolTip, *Name, *Description;
    };
    for (const Named& n :
         {Named{form.SpeedButton1, "Load File (Ctrl+O)", "Open Scene", "open a scene"},
          Named{form.SpeedButton2, "Save File (Ctrl+Shift+S)", "Save Scene", "save the scene as a file"},
          Named{form.SpeedButton3, "NEW (Ctrl+N)", "New Scene", "clear the scene"},
          Named{form.SpeedButton4, "BGcolor change", "Change Floor", "the next floor colour"},
          Named{form.SpeedButton5, "Menu (Shift+F10, Menu)", "Menu", "open the pen's menu"},
          Named{form.SpeedButton6, "Close (Ctrl+W, Ctrl+Q)", "Close", "close the window"},
          Named{form.SpeedButton7, "Export Picture (Ctrl+E)", "Export Picture", "export a picture"}}) {
        QCOMPARE(n.Button->toolTip(), QString(n.ToolTip));
        QCOMPARE(n.Button->accessibleName(), QString(n.Name));
        QCOMPARE(n.Button->accessibleDescription(), QString(n.Description));
    }
    for (QToolButton* b : {form.SpeedButton1, form.SpeedButton6}) QVERIFY(b->autoRaise());
}

void MainformTest::controlGeometry_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image3") << QRect(0, 0, 321, 233);
    QTest::newRow("Shape1") << QRect(67, 55, 242, 162);
    QTest::newRow("Image1") << QRect(68, 56, 240, 160);
    QTest::newRow("Label1") << QRect(24, 3, 249, 16);
    QTest::newRow("SpeedButton6") << QRect(300, 3, 16, 16);
    QTest::newRow("pre") << QRect(8, 56, 49, 113);
    QTest::newRow("Image4") << QRect(9, 37, 51, 14);
    QTest::newRow("Image5") << QRect(9, 169, 51, 14);
    QTest::newRow("Image6") << QRect(9, 185, 51, 32);
    QTest::newRow("SpeedButton1") << QRect(96, 32, 30, 20);
    QTest::newRow("SpeedButton2") << QRect(130, 32, 30, 20);
    QTest::newRow("SpeedButton3") << QRect(64, 32, 30, 20);
    QTest::newRow("SpeedButton4") << QRect(162, 32, 30, 20);
    QTest::newRow("SpeedButton7") << QRect(194, 32, 30, 20);
    QTest::newRow("Image7") << QRect(6, 3, 16, 16);
    QTest::newRow("Label2") << QRect(232, 35, 76, 16);  // wider than designed, to hold the widest text
    QTest::newRow("SpeedButton5") << QRect(280, 2, 17, 17);
}

void MainformTest::controlGeometry()
{
    QFETCH(QRect, geometry);
    Tmainform form;
    const auto* control = form.findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void MainformTest::coordinateTextFitsItsLabel_data()
{
    QTest::addColumn<QString>("text");
    // Digits share one advance, so these are the widest texts the hovered cells and levels can make.
    QTest::newRow("both minus signs, level 12") << "x:-12  y:-22  z:12";
    QTest::newRow("far corner, level 12") << "x:66  y:56  z:12";
    QTest::newRow("minus x, two-digit y") << "x:-10  y:56  z:10";
    QTest::newRow("minus y, level 1") << "x:66  y:-22  z:1";
    QTest::newRow("first text") << "x:0 , y:0";
}

void MainformTest::coordinateTextFitsItsLabel()
{
    QFETCH(QString, text);
    Tmainform form;
    QLabel* label = form.Label2;
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.boundingRect(text);
    QVERIFY2(metrics.horizontalAdvance(text) <= label->width() && ink.right() < label->width(),
             qPrintable(QString("%1 px in a %2 px label").arg(metrics.horizontalAdvance(text)).arg(label->width())));
    QVERIFY(metrics.height() <= label->height());
    QVERIFY(metrics.tightBoundingRect("0123456789").height() >= 7);
    QVERIFY(!label->font().bold());
    // The label lies on the window's white, clear of the frame.
    const QRect r = label->geometry();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) QCOMPARE(form.studio.Image3().Get(x, y), White);
    // Drawn, the text keeps within the label: nothing dark in the label's last column.
    label->setText(text);
    const QImage drawn = form.grab(label->geometry()).toImage();
    for (int y = 0; y < drawn.height(); ++y) QCOMPARE(qGray(drawn.pixel(drawn.width() - 1, y)) > 128, true);
}

void MainformTest::startUpState()
{
    Tmainform form;
    const EditState& s = form.studio.State();
    QCOMPARE(s.PlaceKind, 1);
    QCOMPARE(s.CurrentZ, 1);
    QCOMPARE(s.CurrentColor, 0);
    QCOMPARE(s.HoverX, NoCell);
    QCOMPARE(s.HoverY, NoCell);
    QCOMPARE(s.Tag, 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The green floor of the second start-up drawing, the frame's title band, the red cube preview.
    QCOMPARE(At(form.Image1, 58, 132), Q(28, 188, 28));
    QCOMPARE(At(&form, 160, 10), Q(0xE5, 0x16, 0x16));
    QCOMPARE(At(form.pre, 22, 0), Q(238, 64, 64));
}

void MainformTest::cursorsOverViewAndSwatches()
{
    Tmainform form;
    QCOMPARE(form.Image1->cursor().hotSpot(), QPoint(0, 14));
    QCOMPARE(form.Image6->cursor().hotSpot(), QPoint(0, 15));
    QCOMPARE(form.pre->cursor().shape(), Qt::ArrowCursor);
}

void MainformTest::pointerMovePicksAndShowsOverlay()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MoveTo(form.Image1, 60, 133);
    QCOMPARE(form.studio.State().HoverX, 0);
    QCOMPARE(form.studio.State().HoverY, 0);
    QCOMPARE(form.Label2->text(), QString("x:27  y:17  z:1"));
    // Highlight 'm' (#686868) under the red ghost cube at opacity 0.6.
    QCOMPARE(At(form.Image1, 58, 136), Q(184, 80, 80));
    MoveTo(form.Image1, 65, 135);
    QCOMPARE(form.studio.State().HoverX, 1);
    QCOMPARE(form.studio.State().HoverY, 0);
    testing::State(form.studio).CurrentZ = 7;
    MoveTo(form.Image1, 0, 0);
    QCOMPARE(form.Label2->text(), QString("x:0  y:0  z:7"));
}

void MainformTest::gapPixelKeepsTheLabelAndDropsTheOverlay()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MoveTo(form.Image1, 62, 137);
    QCOMPARE(form.Label2->text(), QString("x:0 , y:0"));
    MoveTo(form.Image1, 60, 133);
    MoveTo(form.Image1, 62, 137);
    QCOMPARE(form.studio.State().HoverX, NoCell);
    QCOMPARE(form.Label2->text(), QString("x:27  y:17  z:1"));
    QCOMPARE(At(form.Image1, 58, 136), Q(form.studio.bg().Get(58, 136)));
    QCOMPARE(At(form.Image1, 58, 132), Q(28, 188, 28));
}

void MainformTest::backgroundButtonCyclesSchemes()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(At(form.Image1, 58, 132), Q(64, 180, 238));
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(At(form.Image1, 58, 132), Q(28, 188, 28));
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(At(form.Image1, 58, 132), Q(178, 178, 178));
}

void MainformTest::paletteAndSwatchClicksRedrawOnlyThePalette()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MoveTo(form.Image1, 60, 133);
    const QImage view = form.Image1->grab().toImage();
    QTest::mouseClick(form.pre, Qt::RightButton, {}, QPoint(40, 30));
    QCOMPARE(form.studio.State().PlaceKind, 2);
    QCOMPARE(At(form.pre, 22, 26), Q(238, 64, 64));
    QCOMPARE(At(form.pre, 22, 0), Q(208, 208, 208));
    QTest::mouseClick(form.pre, Qt::LeftButton, {}, QPoint(20, 52));  // between bands: nothing
    QCOMPARE(form.studio.State().PlaceKind, 2);
    QTest::mouseClick(form.Image6, Qt::LeftButton, {}, QPoint(40, 5));
    QCOMPARE(form.studio.State().CurrentColor, 2);
    QCOMPARE(At(form.pre, 22, 26), Q(64, 105, 238));
    QTest::mouseClick(form.Image6, Qt::LeftButton, {}, QPoint(16, 5));  // the gap keeps the colour
    QCOMPARE(form.studio.State().CurrentColor, 2);
    QCOMPARE(form.Image1->grab().toImage(), view);  // the ghost follows at the next move only
    MoveTo(form.Image1, 61, 133);
    QVERIFY(form.Image1->grab().toImage() != view);
}

void MainformTest::newButtonKeepsTheChoices()
{
    testing::RecordingMessages messages;  // the unsaved block is discarded when NEW asks
    Tmainform form(Services{nullptr, nullptr, &messages});
    testing::Cells(form.studio).Mutable(0, 0, 1).Kind = 1;
    testing::State(form.studio).PlaceKind = 22;
    testing::State(form.studio).CurrentZ = 4;
    testing::State(form.studio).CurrentColor = 3;
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QCOMPARE(form.studio.Cells().At(0, 0, 1).Kind, 0);
    QCOMPARE(form.studio.State().PlaceKind, 22);
    QCOMPARE(form.studio.State().CurrentZ, 4);
    QCOMPARE(form.studio.State().CurrentColor, 3);
    QCOMPARE(form.studio.Image1(), form.studio.bg());
}

void MainformTest::labelsDragTheWindowWithTheLeftButtonOnly()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QLabel* label : {form.Label1, form.Label2}) {
        const QPoint start = form.pos();
        QTest::mousePress(label, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseMove(label, QPoint(45, 25));
        QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(45, 25));
        QCOMPARE(form.pos(), start);

        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), label->mapToGlobal(QPointF(45, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCursor::setPos(label->mapToGlobal(QPoint(45, 25)));
        QApplication::sendEvent(label, &move);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(45, 25));
        QVERIFY2(form.pos() != start, qPrintable(label->objectName()));
    }
}

void MainformTest::closeButtonClosesTheWindow()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.SpeedButton6, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

// The main row's digits choose the kinds as the palette does (the pad's keep their moves), C and
// Shift+C step through the colours, and the buttons, the pen's menu and the keys sheet have keys.
void MainformTest::keysChooseKindsAndColoursAndRunTheButtons()
{
    testing::RecordingMessages messages;
    testing::ScriptedDialogs dialogs;
    Tmainform form(Services{nullptr, &dialogs, &messages});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage paletteAtStart = form.pre->grab().toImage();
    for (const auto& [key, kind] : {std::pair{Qt::Key_2, 2}, std::pair{Qt::Key_3, 21}, std::pair{Qt::Key_4, 22},
                                    std::pair{Qt::Key_5, 30}, std::pair{Qt::Key_1, 1}}) {
        QTest::keyClick(&form, key);
        QCOMPARE(form.studio.State().PlaceKind, kind);
    }
    QCOMPARE(form.pre->grab().toImage(), paletteAtStart);   // the cube again, drawn as the palette draws it
    QTest::keyClick(&form, Qt::Key_4, Qt::KeypadModifier);  // no kind on the pad
    QCOMPARE(form.studio.State().PlaceKind, 1);
    for (const int expected : {1, 2, 3, 4, 5, 0}) {
        QTest::keyClick(&form, Qt::Key_C);
        QCOMPARE(form.studio.State().CurrentColor, expected);
    }
    QTest::keyClick(&form, Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(form.studio.State().CurrentColor, 5);

    // Ctrl+N is NEW; Ctrl+E asks for a picture's file (cancelled here).
    testing::Cells(form.studio).Mutable(0, 0, 1).Kind = 1;
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form.studio.Cells().At(0, 0, 1).Kind, 0);
    QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(dialogs.shown, 1);

    // Shift+F10 and the Menu key open the pen's menu just right of the pen.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        QTest::keyClick(&form, key, modifiers);
        QVERIFY(QTest::qWaitForWindowExposed(form.PopupMenu1));
        QCOMPARE(form.PopupMenu1->pos(), form.SpeedButton5->mapToGlobal(QPoint(form.SpeedButton5->width(), 0)));
        form.PopupMenu1->close();
    }

    // F1 shows every command's keys, once however often it is pressed.
    QTest::keyClick(&form, Qt::Key_F1);
    QTest::keyClick(&form, Qt::Key_F1);
    QList<QWidget*> sheets;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "KeysSheet") sheets << w;
    QCOMPARE(sheets.size(), 1);
    QVERIFY(!sheets.front()->parentWidget());  // a window of its own, not kept over this one
    QVERIFY(sheets.front()->isVisible());
    const QString sheet = sheets.front()->findChild<QTextBrowser*>()->toPlainText();
    for (const char* keys : {"Ctrl+Z", "Shift+F10, Menu", "Ctrl+W, Ctrl+Q", "F1"}) QVERIFY2(sheet.contains(keys), keys);
    sheets.front()->close();

    // Ctrl+W and Ctrl+Q close as the close button does.
    QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
}

// Shift and the arrows move the hovered cell as a pointer over it would hover it: the highlight, the
// ghost and the coordinate text follow. Space, Return and Enter place there, Backspace removes.
void MainformTest::theKeyboardsCursorPlacesAndRemoves()
{
    testing::RecordingMessages messages;
    Tmainform form(Services{nullptr, nullptr, &messages});
    Studio reference;
    testing::StartUp(reference);
    QVERIFY(!form.studio.State().HasHover());
    const FloorCell first = reference.HoverAt(120, 80);  // where the first key puts the cursor
    QTest::keyClick(&form, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(form.studio.State().HoverX, first.X);
    QCOMPARE(form.studio.State().HoverY, first.Y);
    struct Step {
        Qt::Key key;
        int dx, dy;
    };
    int x = first.X, y = first.Y;
    for (const Step& s : {Step{Qt::Key_Right, 1, 0}, Step{Qt::Key_Down, 0, 1}, Step{Qt::Key_Down, 0, 1},
                          Step{Qt::Key_Left, -1, 0}, Step{Qt::Key_Up, 0, -1}}) {
        QTest::keyClick(&form, s.key, Qt::ShiftModifier);
        x += s.dx, y += s.dy;
        QCOMPARE(form.studio.State().HoverX, x);
        QCOMPARE(form.studio.State().HoverY, y);
        QCOMPARE(form.studio.State().CurrentZ, 1);  // Shift+Up and Shift+Down leave the level
        QCOMPARE(form.Label2->text(), QString::fromStdString(CoordinateText(x, y, 1)));
        // The view is the one a pointer over that cell shows.
        reference.HoverCell(x, y);
        QVERIFY(form.studio.Image1() == reference.Image1());
    }
    // The view is named, and says in words what it shows at the cursor.
    QCOMPARE(form.Image1->accessibleName(), QString("Scene"));
    const QString where = QString("x:%1 y:%2 level 1: ").arg(x + CoordinateOffsetX).arg(y + CoordinateOffsetY);
    QCOMPARE(form.Image1->accessibleDescription(), where + "empty");
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&form, key);
        QCOMPARE(form.studio.Cells().At(x, y, 1).Kind, BlockKind::Cube);
        QCOMPARE(form.Image1->accessibleDescription(), where + "red cube");
        QTest::keyClick(&form, Qt::Key_Backspace);
        QCOMPARE(form.studio.Cells().At(x, y, 1).Kind, BlockKind::Empty);
    }
    // The cursor stays on the floor.
    testing::State(form.studio).HoverX = WorkMaxXY;
    QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(form.studio.State().HoverX, WorkMaxXY);
}

// Each swatch names its colour, and each of the palette's kinds its shape and key.
void MainformTest::eachSwatchNamesItsColour()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto tipOf = [&](QWidget* widget, QPoint p) {
        QHelpEvent help(QEvent::ToolTip, p, widget->mapToGlobal(p));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const std::pair<int, const char*> kinds[] = {
        {12, "Cube (1)"}, {40, "Slab (2)"}, {65, "Ramp Rising Left (3)"}, {90, "Ramp Rising Right (4)"}};
    for (const auto& [y, name] : kinds) QCOMPARE(tipOf(form.pre, {24, y}), QString(name));
    const auto tipAt = [&](QPoint p) { return tipOf(form.Image6, p); };
    const std::pair<QPoint, const char*> swatches[] = {{{7, 7}, "Red"},    {{24, 7}, "Yellow"}, {{42, 7}, "Blue"},
                                                       {{7, 23}, "Green"}, {{24, 23}, "White"}, {{42, 23}, "Black"}};
    for (const auto& [at, name] : swatches) QCOMPARE(tipAt(at), QString(name));
    tipAt({16, 7});  // the white between two swatches: the tip goes
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Tab and Shift+Tab go round the controls as the window reads; Space and Return press the focused
// control, other keys go on to the window, and the focus is marked only once the keyboard moved it.
void MainformTest::tabReachesEveryControlAndSpaceOrReturnPressesIt()
{
    testing::RecordingMessages messages;
    testing::ScriptedDialogs dialogs;
    Tmainform form(Services{nullptr, &dialogs, &messages});
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), &form);
    const QRgb highlight = QApplication::palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    // A click on a button or a swatch leaves the focus, and no mark shows.
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QTest::mouseClick(form.Image6, Qt::LeftButton, {}, {24, 7});
    QCOMPARE(QApplication::focusWidget(), &form);
    QCOMPARE(At(form.Shape1, 0, 0), Q(0, 0, 0));
    QVERIFY(At(form.SpeedButton1, 0, 0) != highlight);

    std::vector<QWidget*> order = {form.Image1,       form.SpeedButton5, form.SpeedButton6, form.SpeedButton3,
                                   form.SpeedButton1, form.SpeedButton2, form.SpeedButton4, form.SpeedButton7};
    order.insert(order.end(), form.kindChoices.begin(), form.kindChoices.end());
    order.insert(order.end(), form.colorChoices.begin(), form.colorChoices.end());
    order.push_back(form.Image1);  // and round again
    for (QWidget* control : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
        QVERIFY(ShowsFocusMark(*control));
        // Marked at its edge: the view by the outline around it.
        QWidget* marked = control == form.Image1 ? form.Shape1 : control;
        QCOMPARE(At(marked, 0, 0), highlight);
    }
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), *it);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form.colorChoices.back());
    QCOMPARE(At(form.Shape1, 0, 0), Q(0, 0, 0));  // the view's mark went with its focus
    // A click beside the controls gives the focus back to the window, unmarked.
    QTest::mouseClick(form.Image3, Qt::LeftButton, {}, {4, 100});
    QCOMPARE(QApplication::focusWidget(), &form);
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Image1);

    // A focused button is pressed by Space and by Return; the save dialog shows (and is cancelled).
    form.SpeedButton2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.SpeedButton2, Qt::Key_Space);
    QTest::keyClick(form.SpeedButton2, Qt::Key_Return);
    QCOMPARE(dialogs.shown, 2);
    // Other keys reach the window: C steps the colour, Up the level, Backspace removes.
    QTest::keyClick(form.SpeedButton2, Qt::Key_C);
    QTest::keyClick(form.SpeedButton2, Qt::Key_Up);
    QCOMPARE(form.studio.State().CurrentColor, 2);
    QCOMPARE(form.studio.State().CurrentZ, 2);
    QCOMPARE(QApplication::focusWidget(), form.SpeedButton2);

    // A kind and a swatch: pressed, chosen and checked, the others not.
    ChoiceButton* slab = form.kindChoices[1];
    ChoiceButton* green = form.colorChoices[3];
    QCOMPARE(slab->accessibleName(), QString("Slab"));
    QCOMPARE(green->accessibleName(), QString("Green"));
    QVERIFY(form.kindChoices[0]->isChecked());
    slab->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slab, Qt::Key_Space);
    QCOMPARE(form.studio.State().PlaceKind, BlockKind::SlabCube);
    green->setFocus(Qt::TabFocusReason);
    QTest::keyClick(green, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form.studio.State().CurrentColor, 3);
    for (std::size_t i = 0; i < 4; ++i) QCOMPARE(form.kindChoices[i]->isChecked(), i == 1);
    for (std::size_t i = 0; i < 6; ++i) QCOMPARE(form.colorChoices[i]->isChecked(), i == 3);
    QTest::keyClick(&form, Qt::Key_5);  // a Face Block is no kind of the palette
    for (ChoiceButton* kind : form.kindChoices) QVERIFY(!kind->isChecked());

    // The view focused: Space places at the keyboard's cursor, Backspace removes.
    form.Image1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Image1, Qt::Key_Right, Qt::ShiftModifier);
    const EditState& s = form.studio.State();
    QTest::keyClick(form.Image1, Qt::Key_Space);
    QCOMPARE(form.studio.Cells().At(s.HoverX, s.HoverY, s.CurrentZ).Kind, BlockKind::FaceLeft);
    form.kindChoices[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(form.studio.Cells().At(s.HoverX, s.HoverY, s.CurrentZ).Kind, BlockKind::Empty);
}

void MainformTest::splashClosesOnClickAndOnTimer()
{
    {
        Tsubform splash;
        QCOMPARE(splash.size(), QSize(260, 118));
        QCOMPARE(splash.Label1->text(), QString("Processing..."));
        splash.Timer1Timer();  // a tick before the splash is up is forgotten
        QTimer::singleShot(100, &splash, [&] { QTest::mouseClick(splash.Image1, Qt::LeftButton, {}, QPoint(50, 50)); });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(splash.exec(), Tsubform::SplashResult);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!splash.Timer1.isActive());  // closed, it wakes the program no more
    }
    {
        Tsubform splash;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(splash.exec(), Tsubform::SplashResult);
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1.isActive());
    }
}

void MainformTest::zoomKeysEnlargeTheLayoutByWholeFactors()
{
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect free = form.screen()->availableGeometry();
    const int most = std::min(free.width() / 321, free.height() / 233);
    QVERIFY(most >= 2);  // the offscreen screen is 800 × 600
    QCOMPARE(form.MaxZoom(), most);
    const std::size_t steps = form.studio.UndoHistory().UndoCount();
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form.Zoom(), 2);
    QCOMPARE(form.size(), QSize(642, 466));
    QCOMPARE(form.Image1->geometry(), QRect(136, 112, 480, 320));
    QCOMPARE(form.pre->geometry(), QRect(16, 112, 98, 226));
    QVERIFY(free.contains(form.geometry()));
    // The pointer picks by picture pixels: widget pixel (121, 267) lies in view pixel (60, 133), over (0, 0).
    MoveTo(form.Image1, 121, 267);
    QCOMPARE(form.studio.State().HoverX, 0);
    QCOMPARE(form.studio.State().HoverY, 0);
    // No further than the screen holds; Ctrl+Minus and Ctrl+0 go back; the desktop's size is the least.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), most);
    QCOMPARE(RememberedZoomSteps(), most - 1);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), most - 1);
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), 1);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.Zoom(), 1);
    QCOMPARE(form.size(), QSize(321, 233));
    QCOMPARE(form.Image1->geometry(), QRect(68, 56, 240, 160));
    // Not a change of the scene, and the plain keys keep their meaning: 0 and - alone do nothing here.
    QCOMPARE(form.studio.UndoHistory().UndoCount(), steps);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(form.Zoom(), 1);
    // The zoom a window leaves is the next one's.
    form.SetZoom(2);
    Tmainform next;
    QCOMPARE(next.Zoom(), 2);
    next.SetZoom(1);
}

QTEST_MAIN(MainformTest)
#include "mainform_test.moc"
