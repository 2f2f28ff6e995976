// The scene's colours through the real window: the swatches, P and its window of every colour, codes
// typed into it, palette files, and a colour removed while blocks wear it.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "app/colors_dialog.h"
#include "app/mainform.h"
#include "app/surface_view.h"
#include "support/shell_fakes.h"
#include "support/studio_access.h"
#include "pointer.h"

using namespace trevalo;

// Drives the colours window inside a real main form and checks the outcome in the form's studio:
// its palette, current colour, cells and drawn pictures. QtTest runs init before each test and
// cleanup after it, so each test gets a new form, while the fakes and their recorded answers live
// on in the one test object. Whatever the program would ask the user goes to callbacks that read
// the members when called, so a test sets its answer first and clicks afterwards. What was offered
// or told is kept for checking.
class ColorsWindowTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    void init()
    {
        // Left from an earlier test, these would mislead the next: told is compared with a size of
        // exactly 1, and an unset replacement stands for a cancelled question.
        told.clear();
        replacement.reset();
        questions.Color = [this](QWidget*, const QColor&) { return pickedColor; };
        questions.PaletteFile = [this](QWidget*, bool) { return paletteFile; };
        questions.Replacement = [this](QWidget*, const QStringList& colors) {
            offered = colors;
            return replacement;
        };
        questions.Tell = [this](QWidget*, const QString& text) { told << text; };
        // The services point at members of this object, which therefore have to outlive the form.
        Services services{&sound, &dialogs, &messages};
        services.Colors = &questions;
        form = std::make_unique<Tmainform>(services);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void typedCodesBecomeColoursAndTheFirstIsChosen();
    void aBlockInATypedColourAndTheKeysThatStepThroughAll();
    void removingAColourInUseAsksWhichTakesItsPlace();
    void paletteFilesComeInAndGoOut();
    void aFileWithBadColourLinesLoadsInPresetsAndSaysWhere();
    void theGhostFollowsTheKindAndColourKeysAtOnce();

private:
    // Gives null when no window came up or it was not exposed in time. The callers check this with
    // QVERIFY themselves, because that macro returns without a value and can't be used in a
    // function that returns a pointer.
    ColorsDialog* OpenWindow()
    {
        QTest::keyClick(form.get(), Qt::Key_P);
        ColorsDialog* window = form->ColorsWindow();
        if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
        return window;
    }
    QPushButton* Button(ColorsDialog* window, const char* name) { return window->findChild<QPushButton*>(name); }

    testing::SilentSound sound;
    testing::ScriptedDialogs dialogs;
    testing::RecordingMessages messages;
    ColorQuestions questions;
    std::optional<QColor> pickedColor;
    std::optional<QString> paletteFile;
    // An index into the list of colours offered, not into the palette; the two differ from the
    // removed colour on.
    std::optional<int> replacement;
    QStringList offered, told;
    // Declared last so that it is destroyed first, before the fakes it was given pointers to.
    std::unique_ptr<Tmainform> form;
};

void ColorsWindowTest::typedCodesBecomeColoursAndTheFirstIsChosen()
{
    ColorsDialog* window = OpenWindow();
    QVERIFY(window);
    QCOMPARE(window->Grid()->count(), 6);
    QTest::mouseClick(window->Codes(), Qt::LeftButton);
    QTest::keyClicks(window->Codes(), "#008080, 4b0082");
    // Return adds nothing yet: the three codes go in together at the click below. That is why the
    // current colour becomes 6, the first of the three, and not 8, and why a single undo at the
    // end takes the palette from 9 back to 6.
    QTest::keyClick(window->Codes(), Qt::Key_Return);
    QTest::keyClicks(window->Codes(), "ffd700");
    QTest::mouseClick(Button(window, "addCodes"), Qt::LeftButton);
    QCOMPARE(form->studio.Colors().Size(), 9);
    QCOMPARE(form->studio.Colors()[6], FaceOf(0, 128, 128));
    QCOMPARE(form->studio.State().CurrentColor, 6);
    QCOMPARE(window->Grid()->count(), 9);
    QCOMPARE(window->Grid()->item(6)->toolTip(), QString("Teal #008080"));
    QVERIFY(window->Codes()->toPlainText().isEmpty());
    // A bad code is named, and adds nothing.
    QTest::keyClicks(window->Codes(), "ff0000 #12345");
    QTest::mouseClick(Button(window, "addCodes"), Qt::LeftButton);
    // ff0000 is a good code, yet the count stays at 9: one bad code keeps back the whole entry.
    QCOMPARE(form->studio.Colors().Size(), 9);
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].contains("#12345"));
    // Chosen by the keys in the grid, and Enter: the colour of the blocks placed next.
    window->Grid()->setFocus();
    window->Grid()->setCurrentRow(7);
    // From row 7 to row 8, the last of the nine, which Return then chooses.
    QTest::keyClick(window->Grid(), Qt::Key_Right);
    QTest::keyClick(window->Grid(), Qt::Key_Return);
    QCOMPARE(form->studio.State().CurrentColor, 8);
    QTRY_VERIFY(!window->isVisible());
    // With Ctrl, the selected blocks take the colour too.
    form->studio.HoverCell(0, 0);
    form->studio.Place();
    form->studio.SelectAll();
    window = OpenWindow();
    QVERIFY(window);
    // The block was placed in colour 8, so finding 6 in its cell below shows that Ctrl+Return
    // recoloured it.
    window->Grid()->setCurrentRow(6);
    QTest::keyClick(window->Grid(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 6);
    // Takes back the recolouring; the next undo takes back the placement, and the third the added
    // codes.
    QVERIFY(form->studio.Undo());
    QVERIFY(form->studio.Undo());
    // One undo step each time.
    QVERIFY(form->studio.Undo());
    QCOMPARE(form->studio.Colors().Size(), 6);
}

void ColorsWindowTest::aBlockInATypedColourAndTheKeysThatStepThroughAll()
{
    const FaceColor teal = FaceOf(0, 128, 128);
    // Teal becomes colour 6, the seventh, which the stepping with C further down relies on.
    form->studio.AddColors(std::span(&teal, 1));
    // The swatches show the first six colours: a colour changed there is drawn and named so.
    form->studio.ChangeColor(1, teal);
    const Surface& swatches = *form->studio.FindSurface("Image6");
    // Both x 25 here and x 24 below fall on the second swatch, colour 1, the one just changed.
    QCOMPARE(swatches.Get(18 + 7, 7), static_cast<Pixel>(teal));
    QCOMPARE(form->Image6->ToolTipAt(24, 7), QString("Teal #008080"));
    form->studio.Undo();
    // The undo took back only the change of colour 1; the added seventh colour is still there.
    QCOMPARE(form->Image6->ToolTipAt(24, 7), QString("Yellow"));
    // C goes on past the sixth colour, and round to the first.
    form->studio.ChooseColor(5);
    QTest::keyClick(form.get(), Qt::Key_C);
    QCOMPARE(form->studio.State().CurrentColor, 6);
    QTest::keyClick(form.get(), Qt::Key_C);
    QCOMPARE(form->studio.State().CurrentColor, 0);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(form->studio.State().CurrentColor, 6);
    // A block placed in it is described with the colour's name.
    form->studio.HoverCell(0, 0);
    form->studio.Place();
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 6);
    // Waited for, since the description need not be there as soon as Place returns.
    QTRY_COMPARE(form->Image1->accessibleDescription(), QString("x:27 y:17 level 1: cube, teal #008080"));
}

void ColorsWindowTest::removingAColourInUseAsksWhichTakesItsPlace()
{
    form->studio.HoverCell(0, 0);
    form->studio.ChooseColor(2);
    form->studio.Place();
    ColorsDialog* window = OpenWindow();
    QVERIFY(window);
    window->Grid()->setCurrentRow(2);
    // Cancelled, nothing goes.
    QTest::mouseClick(Button(window, "remove"), Qt::LeftButton);
    // Six colours less the one being removed. Without blue, green moves up from palette index 3 to
    // place 2 in the offer.
    QCOMPARE(offered.size(), 5);
    QCOMPARE(offered[2], QString("Green"));
    QCOMPARE(form->studio.Colors().Size(), 6);
    replacement = 2;  // the third of those offered: green
    QTest::mouseClick(Button(window, "remove"), Qt::LeftButton);
    QCOMPARE(form->studio.Colors().Size(), 5);
    // The index is 2 before and after: the block went to green, and green itself moved from 3 to 2
    // when blue left. Only the next check, on the colour at 2, tells this from nothing having
    // happened.
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 2);
    QCOMPARE(form->studio.Colors()[2], PresetFaces[3]);
    // A colour no block wears goes without a question; moved, its blocks keep it.
    offered.clear();
    window->Grid()->setCurrentRow(4);
    QTest::mouseClick(Button(window, "remove"), Qt::LeftButton);
    QVERIFY(offered.isEmpty());
    QCOMPARE(form->studio.Colors().Size(), 4);
    window->Grid()->setCurrentRow(2);
    QTest::mouseClick(Button(window, "earlier"), Qt::LeftButton);
    // Green moved from 2 to 1, and both the block's index and the grid's current row went with it.
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 1);
    QCOMPARE(window->Grid()->currentRow(), 1);
}

void ColorsWindowTest::paletteFilesComeInAndGoOut()
{
    QTemporaryDir dir;
    const QString gpl = dir.filePath("mine.gpl");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // import reads it.
    std::ofstream(gpl.toStdString()) << "GIMP Palette\nName: Mine\n#\n255 0 0 Red\n0 0 255 Blue\n";
    ColorsDialog* window = OpenWindow();
    QVERIFY(window);
    paletteFile = gpl;
    QTest::mouseClick(Button(window, "import"), Qt::LeftButton);
    QCOMPARE(form->studio.Colors().Size(), 8);
    QCOMPARE(form->studio.Colors()[7], FaceOf(0, 0, 255));
    // A bad file names its line and adds nothing.
    std::ofstream(gpl.toStdString()) << "GIMP Palette\n255 0 0\n0 0\n";
    QTest::mouseClick(Button(window, "import"), Qt::LeftButton);
    // The second line holds a valid red, but the third has only two numbers, so neither is added.
    QCOMPARE(form->studio.Colors().Size(), 8);
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].contains("3"));
    // Out as .hex.
    paletteFile = dir.filePath("out.hex");
    // The export asks through the same callback as the import, so the path had to be changed
    // first.
    QTest::mouseClick(Button(window, "export"), Qt::LeftButton);
    QFile out(*paletteFile);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The six presets and then the two imported colours, in palette order, in lower case and
    // without a number sign.
    QCOMPARE(out.readAll(), QByteArray("ee4040\nf8ad17\n4069ee\n34a834\neeeeee\n262626\nff0000\n0000ff\n"));
}

void ColorsWindowTest::aFileWithBadColourLinesLoadsInPresetsAndSaysWhere()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad colours.tr1");
    // The fourth line announces seven colours and only one follows, so the message names the line
    // with the count. The block's record ends in colour 2, which is kept and now means the preset
    // at that index.
    std::ofstream(path.toStdString(), std::ios::binary)
        << "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n# Palette=7\r\n# Color=ee4040\r\n";
    dialogs.answer = path;
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).Kind, 1);
    QCOMPARE(form->studio.Cells().At(0, 0, 1).ColorIndex, 2);
    QVERIFY(form->studio.Colors().IsPresets());
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].contains("line 4") && messages.shown[0].contains("fewer colours"),
             qPrintable(messages.shown[0]));
    QVERIFY(form->studio.Unsaved());  // the file's colours are not the scene's
}

// Keys change the kind and colour with the pointer still: the ghost shows the block they chose at once,
// and a click places it.
void ColorsWindowTest::theGhostFollowsTheKindAndColourKeysAtOnce()
{
    MoveTo(form->Image1, 60, 133);
    // The pointer has to be over a cell here, as the result is dereferenced at once.
    const HoveredCell hovered = *form->studio.Hovered();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int kind, color;
    };
    // The steps build on each other: each row gives the kind and colour after all keys so far, so
    // C keeps slab 2 and moves the colour from 0 to 1, and key 3 then keeps that 1.
    const Step steps[] = {{Qt::Key_2, {}, 2, 0},  {Qt::Key_C, {}, 2, 1},
                          {Qt::Key_3, {}, 21, 1}, {Qt::Key_C, Qt::ShiftModifier, 21, 0},
                          {Qt::Key_5, {}, 30, 0}, {Qt::Key_1, {}, 1, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(form.get(), step.key, step.modifiers);
        // A new studio, set by direct calls to the same kind, colour and cell, draws the picture
        // expected. Comparing straight after the key, without waiting, is what proves that the
        // ghost changes at once.
        Studio reference;
        testing::StartUp(reference);
        if (step.kind == BlockKind::FaceLeft) reference.ChooseFaceBlock();
        else reference.ChooseKind(step.kind);
        reference.ChooseColor(step.color);
        // HoverCell counts cells without the coordinate offsets that the hovered cell includes, so
        // they are taken off.
        reference.HoverCell(hovered.X - CoordinateOffsetX, hovered.Y - CoordinateOffsetY);
        QVERIFY2(form->studio.Image1() == reference.Image1(), qPrintable(QString("after key %1").arg(step.key)));
    }
}

QTEST_MAIN(ColorsWindowTest)
#include "colors_test.moc"
