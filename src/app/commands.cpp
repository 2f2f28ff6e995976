/*
 * Holds one fixed table of the window's commands and answers questions about it: which command a
 * key press means, which has a given name, and how its keys and texts read. A key event passes
 * through the rows in order, and the first match wins, so the rows' order is part of the
 * behaviour. Nothing here runs a command: a look-up gives back the row, and its Run takes the
 * window to act on. The texts lie in the table in English and are translated only when asked for.
 */
#include "app/commands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

#include "app/mainform.h"

namespace trevalo {

namespace {

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// Leaves the choice of keys to Qt, which knows the platform's bindings for undo, copy and the
// like. The label is only the text shown for the chord and plays no part in matching, here and in
// the builders below.
KeyChord Standard(QKeySequence::StandardKey key, const char* label)
{
    return {KeyChord::Match::Standard, 0, Qt::NoModifier, key, label};
}
// Wants just these modifiers and no others, so M and Shift+M can be two commands. The keypad's
// flag does not count as held: the keypad's Enter, which Qt reports as Key_Enter with
// KeypadModifier, still matches Exact(Qt::Key_Enter, {}).
KeyChord Exact(int key, Qt::KeyboardModifiers modifiers, const char* label)
{
    return {KeyChord::Match::Exact, key, modifiers, QKeySequence::UnknownKey, label};
}
// For keys whose character may need Shift, depending on the layout. Where Shift and = type +, the
// press arrives as Key_Plus with Ctrl and Shift held; the keypad's Plus comes without Shift, and
// both must zoom.
KeyChord CtrlAndShiftOptional(int key, const char* label)
{
    return {KeyChord::Match::ShiftOptional, key, Ctrl, QKeySequence::UnknownKey, label};
}
// Takes the key whatever is held with it, so a row with such a chord must stand after the rows
// that want the same key with a certain modifier; above them it would take their presses.
KeyChord Any(int key, const char* label)
{
    return {KeyChord::Match::AnyModifiers, key, Qt::NoModifier, QKeySequence::UnknownKey, label};
}
// Exact, but not on the keypad. The digit 1 has the same key code in both places, and only the
// keypad's flag tells them apart: in the main row it chooses the cube, on the keypad it moves the
// scene.
KeyChord MainRow(int key, Qt::KeyboardModifiers modifiers, const char* label)
{
    return {KeyChord::Match::MainRow, key, modifiers, QKeySequence::UnknownKey, label};
}
// Qt's codes for the digits follow one another, so Pad(3, ...) wants Key_0 + 3, which is Key_3;
// digit must be from 0 to 9. With Num Lock off the keypad sends Home, arrows and such instead of
// digits, and these chords do not match.
KeyChord Pad(int digit, const char* label)
{
    return {KeyChord::Match::Pad, Qt::Key_0 + digit, Qt::NoModifier, QKeySequence::UnknownKey, label};
}

// A one-cell move of the whole scene; the ghost follows at once, also after a refused move.
std::function<void(Tmainform&)> Shift(int dx, int dy, int dz)
{
    // The offsets are captured by value, since the function lives on in the table after this call.
    // Going by the rows' descriptions, the signs run against the scene's move: dx = -1 takes it to
    // the lower right, which is the way x grows for the keyboard's cursor.
    return [dx, dy, dz](Tmainform& f) { f.ShiftScene(dx, dy, dz); };
}

// A choice of the kind or colour by a key or the menu, which no pointer move follows: the ghost shows
// the new block at once. (A press on the palette shows it at the next move over the view.)
std::function<void(Tmainform&)> ShownAtOnce(void (*choose)(Tmainform&))
{
    // Holds a plain function pointer, so the lambda a row passes in must capture nothing; whatever
    // it needs it has to reach through the window.
    return [choose](Tmainform& f) {
        choose(f);
        f.studio.Refresh();
    };
}

// Each row names the fields it sets in the order Command declares them, as designated initialisers
// must; fields left out keep their defaults. A row without Keys, such as "floor", cannot be
// reached by a key and is left out of the keys' sheet. Names must differ, since a look-up by name
// stops at the first. QT_TRANSLATE_NOOP only marks a text for the catalogues, so building the
// table needs no translator.
std::vector<Command> MakeCommands()
{
    using F = Tmainform;
    // Keys are matched in the rows' order, and the pen's menu follows it too.
    return {
        {.Name = "undo",
         .Run = [](F& f) { f.EditUndo(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "undo the last change"),
         .Keys = {Standard(QKeySequence::Undo, "Ctrl+Z")}},
        {.Name = "redo",
         .Run = [](F& f) { f.EditRedo(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "redo the last change undone"),
         .Keys = {Standard(QKeySequence::Redo, "Ctrl+Shift+Z"), Exact(Qt::Key_Y, Ctrl, "Ctrl+Y")}},
        {.Name = "copyPicture",
         .Run = [](F& f) { f.CopyPicture(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "copy the export's picture to the clipboard"),
         .Keys = {Exact(Qt::Key_C, Ctrl | Qt::ShiftModifier, "Ctrl+Shift+C")}},
        {.Name = "zoomIn",
         .Run = [](F& f) { f.ZoomIn(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "zoom the window in"),
         .Keys = {CtrlAndShiftOptional(Qt::Key_Plus, "Ctrl+Plus"), CtrlAndShiftOptional(Qt::Key_Equal, "Ctrl+=")}},
        {.Name = "zoomOut",
         .Run = [](F& f) { f.ZoomOut(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "zoom the window out"),
         .Keys = {CtrlAndShiftOptional(Qt::Key_Minus, "Ctrl+Minus")}},
        {.Name = "zoomReset",
         .Run = [](F& f) { f.ZoomReset(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "back to the desktop's own size"),
         .Keys = {CtrlAndShiftOptional(Qt::Key_0, "Ctrl+0")}},
        // Shift and 0 type ")" on most layouts; where they type 0, it is Ctrl+0.
        {.Name = "defaultWindow",
         .Run = [](F& f) { f.DefaultWindow(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "back to the window of the first start"),
         .Keys = {Exact(Qt::Key_ParenRight, Ctrl | Qt::ShiftModifier, "Ctrl+Shift+0")}},
        {.Name = "fullScreen",
         .Run = [](F& f) { f.SwitchFullScreen(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "fill the screen, or give it back"),
         .Keys = {Exact(Qt::Key_F11, {}, "F11")}},
        // The view's own zoom, in whole device pixels, about its middle; the keypad's Plus and Minus too.
        {.Name = "zoomViewIn",
         .Run = [](F& f) { f.ZoomViewIn(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "zoom the view in"),
         .Keys = {{KeyChord::Match::ShiftOptional, Qt::Key_Plus, {}, QKeySequence::UnknownKey, "Plus"}}},
        {.Name = "zoomViewOut",
         .Run = [](F& f) { f.ZoomViewOut(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "zoom the view out"),
         .Keys = {{KeyChord::Match::ShiftOptional, Qt::Key_Minus, {}, QKeySequence::UnknownKey, "Minus"}}},
        {.Name = "fitFloor",
         .Run = [](F& f) { f.FitWholeFloor(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the whole floor in view, as large as it fits"),
         .Keys = {MainRow(Qt::Key_Home, {}, "Home")}},
        {.Name = "viewAtWindowSize",
         .Run = [](F& f) { f.ViewAtWindowFactor(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the view back at the window's zoom"),
         .Keys = {MainRow(Qt::Key_Home, Qt::ShiftModifier, "Shift+Home")}},
        {.Name = "copy",
         .Run = [](F& f) { f.EditCopy(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "copy the selected blocks"),
         .Keys = {Standard(QKeySequence::Copy, "Ctrl+C")}},
        {.Name = "cut",
         .Run = [](F& f) { f.EditCut(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "cut the selected blocks"),
         .Keys = {Standard(QKeySequence::Cut, "Ctrl+X")}},
        {.Name = "paste",
         .Run = [](F& f) { f.EditPaste(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "paste blocks from the clipboard"),
         .Keys = {Standard(QKeySequence::Paste, "Ctrl+V")}},
        {.Name = "selectAll",
         .Run = [](F& f) { f.EditSelectAll(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "select every block"),
         .Keys = {Standard(QKeySequence::SelectAll, "Ctrl+A")}},
        {.Name = "delete",
         .Run = [](F& f) { f.EditDelete(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "remove the selected blocks"),
         .Keys = {Exact(Qt::Key_Delete, {}, "Delete")}},
        {.Name = "escape",
         .Run = [](F& f) { f.EditEscape(); },
         .Description =
             QT_TRANSLATE_NOOP("trevalo::Commands", "cancel a fill's drag, end the paste, or clear the selection"),
         .Keys = {Exact(Qt::Key_Escape, {}, "Esc")}},
        {.Name = "turnPaste",
         .Run = [](F& f) { f.TurnPaste(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "turn the pasted blocks half round"),
         .Keys = {Exact(Qt::Key_R, {}, "R")}},
        {.Name = "mirrorX",
         .Run = [](F& f) { f.studio.SwitchMirror(false); },
         .Description = QT_TRANSLATE_NOOP(
             "trevalo::Commands", "mirror across x through the hovered cell: again for between it and the next, "
                                  "again for off"),
         .Keys = {Exact(Qt::Key_M, {}, "M")}},
        {.Name = "mirrorY",
         .Run = [](F& f) { f.studio.SwitchMirror(true); },
         .Description =
             QT_TRANSLATE_NOOP("trevalo::Commands", "mirror across y through the hovered cell, the same way"),
         .Keys = {Exact(Qt::Key_M, Qt::ShiftModifier, "Shift+M")}},
        {.Name = "upperLevels",
         .Run = [](F& f) { f.studio.StepUpperLevels(); },
         .Description =
             QT_TRANSLATE_NOOP("trevalo::Commands", "the levels above the current one shown, faint or hidden, in turn"),
         .Keys = {Exact(Qt::Key_H, {}, "H")}},
        // The view pans by a quarter of itself: before the level's rows, which take Up and Down with
        // anything held. The arrows of the main block only: with Num Lock off, Ctrl and the pad's 8 and 2
        // still step the level.
        {.Name = "panLeft",
         .Run = [](F& f) { f.PanView(-1, 0); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the view a quarter of itself to the left"),
         .Keys = {MainRow(Qt::Key_Left, Ctrl, "Ctrl+Left")}},
        {.Name = "panRight",
         .Run = [](F& f) { f.PanView(1, 0); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the view a quarter of itself to the right"),
         .Keys = {MainRow(Qt::Key_Right, Ctrl, "Ctrl+Right")}},
        {.Name = "panUp",
         .Run = [](F& f) { f.PanView(0, -1); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the view a quarter of itself up"),
         .Keys = {MainRow(Qt::Key_Up, Ctrl, "Ctrl+Up")}},
        {.Name = "panDown",
         .Run = [](F& f) { f.PanView(0, 1); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the view a quarter of itself down"),
         .Keys = {MainRow(Qt::Key_Down, Ctrl, "Ctrl+Down")}},
        // The keyboard's cursor: before the level's rows, which take Up and Down with anything held.
        // Each arrow takes the cursor up or down the screen as it points: Up and Right up, Left and
        // Down down, along the floor's slanted axes.
        {.Name = "cursorRight",
         .Run = [](F& f) { f.MoveKeyboardCursor(1, 0); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the hovered cell one along x: down and to the right"),
         .Keys = {Exact(Qt::Key_Right, Qt::ShiftModifier, "Shift+Right")}},
        {.Name = "cursorLeft",
         .Run = [](F& f) { f.MoveKeyboardCursor(-1, 0); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the hovered cell one back along x: up and to the left"),
         .Keys = {Exact(Qt::Key_Left, Qt::ShiftModifier, "Shift+Left")}},
        {.Name = "cursorUp",
         .Run = [](F& f) { f.MoveKeyboardCursor(0, -1); },
         .Description =
             QT_TRANSLATE_NOOP("trevalo::Commands", "the hovered cell one back along y: up and to the right"),
         .Keys = {Exact(Qt::Key_Up, Qt::ShiftModifier, "Shift+Up")}},
        {.Name = "cursorDown",
         .Run = [](F& f) { f.MoveKeyboardCursor(0, 1); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the hovered cell one along y: down and to the left"),
         .Keys = {Exact(Qt::Key_Down, Qt::ShiftModifier, "Shift+Down")}},
        {.Name = "place",
         .Run = [](F& f) { f.ClickView(Qt::LeftButton); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "place at the hovered cell, as a left click does"),
         .Keys = {Exact(Qt::Key_Space, {}, "Space"), Exact(Qt::Key_Return, {}, "Return"),
                  Exact(Qt::Key_Enter, {}, "Enter")}},
        {.Name = "remove",
         .Run = [](F& f) { f.ClickView(Qt::RightButton); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "remove at the hovered cell, as a right click does"),
         .Keys = {Exact(Qt::Key_Backspace, {}, "Backspace")}},
        {.Name = "levelUp",
         .Run = [](F& f) { f.StepLevel(1); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "one level up"),
         .Keys = {Any(Qt::Key_Up, "Up")}},
        {.Name = "levelDown",
         .Run = [](F& f) { f.StepLevel(-1); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "one level down"),
         .Keys = {Any(Qt::Key_Down, "Down")}},
        // The palette's kinds and the colours, as a press on them chooses them.
        {.Name = "chooseCube",
         .Run = ShownAtOnce([](F& f) { f.studio.ChooseKind(BlockKind::Cube); }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "place cubes next"),
         .Keys = {MainRow(Qt::Key_1, {}, "1")},
         .Kind = BlockKind::Cube,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Cube")},
        {.Name = "chooseSlab",
         .Run = ShownAtOnce([](F& f) { f.studio.ChooseKind(BlockKind::SlabCube); }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "place slabs next"),
         .Keys = {MainRow(Qt::Key_2, {}, "2")},
         .Kind = BlockKind::SlabCube,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Slab")},
        {.Name = "chooseRampRight",
         .Run = ShownAtOnce([](F& f) { f.studio.ChooseKind(BlockKind::RampRight); }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "place ramps rising to the left next"),
         .Keys = {MainRow(Qt::Key_3, {}, "3")},
         .Kind = BlockKind::RampRight,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Ramp Rising Left")},
        {.Name = "chooseRampLeft",
         .Run = ShownAtOnce([](F& f) { f.studio.ChooseKind(BlockKind::RampLeft); }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "place ramps rising to the right next"),
         .Keys = {MainRow(Qt::Key_4, {}, "4")},
         .Kind = BlockKind::RampLeft,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Ramp Rising Right")},
        {.Name = "putFaceBlock1",
         .Run = ShownAtOnce([](F& f) { f.putFaceBlock1Click(); }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "place a Face Block next"),
         .Keys = {MainRow(Qt::Key_5, {}, "5")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "put  \"Face Block\""),
         .SeparatorAfter = "N1"},
        {.Name = "nextColor",
         .Run = ShownAtOnce(
             [](F& f) { f.studio.ChooseColor((f.studio.State().CurrentColor + 1) % f.studio.Colors().Size()); }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the next colour"),
         .Keys = {Exact(Qt::Key_C, {}, "C")}},
        {.Name = "previousColor",
         .Run = ShownAtOnce([](F& f) {
             // Counted at each press, as colours can be added and removed in between. There must
             // be at least one: a remainder by 0 is undefined.
             const int n = f.studio.Colors().Size();
             // n is added first because % keeps the sign of a negative left side: from colour 0,
             // -1 % 8 would be -1. With n = 8, colour 0 gives 7 % 8 = 7, the last one, and colour
             // 5 gives 12 % 8 = 4.
             f.studio.ChooseColor((f.studio.State().CurrentColor + n - 1) % n);
         }),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the colour before"),
         .Keys = {Exact(Qt::Key_C, Qt::ShiftModifier, "Shift+C")}},
        {.Name = "editColors",
         .Run = [](F& f) { f.ShowColors(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "all the scene's colours: choose, add, change, import"),
         .Keys = {Exact(Qt::Key_P, {}, "P")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "Colours…"),
         .SeparatorAfter = "N3"},
        {.Name = "rotate1801",
         .Run = [](F& f) { f.rotate1801Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "turn the scene half round"),
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "rotate 180"),
         .SeparatorAfter = "N2"},
        // The one-cell moves are in the menu too, hidden.
        {.Name = "incX1",
         .Run = Shift(-1, 0, 0),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "move the scene one cell to the lower right"),
         .Keys = {Pad(3, "Keypad 3")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "inc X"),
         .Shown = false},
        {.Name = "decX1",
         .Run = Shift(1, 0, 0),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "move the scene one cell to the upper left"),
         .Keys = {Pad(7, "Keypad 7")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "dec X"),
         .Shown = false},
        {.Name = "incY1",
         .Run = Shift(0, -1, 0),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "move the scene one cell to the lower left"),
         .Keys = {Pad(1, "Keypad 1")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "inc Y"),
         .Shown = false},
        {.Name = "decY1",
         .Run = Shift(0, 1, 0),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "move the scene one cell to the upper right"),
         .Keys = {Pad(9, "Keypad 9")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "dec Y"),
         .Shown = false},
        {.Name = "incZ1",
         .Run = Shift(0, 0, -1),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "move the scene one level up"),
         .Keys = {Pad(8, "Keypad 8")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "inc Z"),
         .Shown = false},
        {.Name = "decZ1",
         .Run = Shift(0, 0, 1),
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "move the scene one level down"),
         .Keys = {Pad(2, "Keypad 2")},
         .Caption = QT_TRANSLATE_NOOP("trevalo::Commands", "dec Z"),
         .Shown = false},
        {.Name = "open",
         .Run = [](F& f) { f.SpeedButton1Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "open a scene"),
         .Keys = {Exact(Qt::Key_O, Ctrl, "Ctrl+O")},
         .Button = 1,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Open Scene")},
        {.Name = "saveToFile",
         .Run = [](F& f) { f.SaveToSceneFile(F::SaveWait::Started); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "save the scene to its file"),
         .Keys = {Exact(Qt::Key_S, Ctrl, "Ctrl+S")}},
        {.Name = "save",
         .Run = [](F& f) { f.SpeedButton2Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "save the scene as a file"),
         .Keys = {Exact(Qt::Key_S, Ctrl | Qt::ShiftModifier, "Ctrl+Shift+S")},
         .Button = 2,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Save Scene")},
        {.Name = "new",
         .Run = [](F& f) { f.SpeedButton3Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "clear the scene"),
         .Keys = {Exact(Qt::Key_N, Ctrl, "Ctrl+N")},
         .Button = 3,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "New Scene")},
        {.Name = "floor",
         .Run = [](F& f) { f.SpeedButton4Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "the next floor colour"),
         .Button = 4,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Change Floor")},
        {.Name = "export",
         .Run = [](F& f) { f.SpeedButton7Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "export a picture"),
         .Keys = {Exact(Qt::Key_E, Ctrl, "Ctrl+E")},
         .Button = 7,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Export Picture")},
        {.Name = "menu",
         .Run = [](F& f) { f.OpenMenuBesideThePen(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "open the pen's menu"),
         .Keys = {Exact(Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"), Exact(Qt::Key_Menu, {}, "Menu")},
         .Button = 5,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Menu"),
         .RunOnClick = false},
        {.Name = "keys",
         .Run = [](F& f) { f.ShowKeysSheet(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "show every command and its keys"),
         .Keys = {Exact(Qt::Key_F1, {}, "F1")}},
        {.Name = "close",
         .Run = [](F& f) { f.SpeedButton6Click(); },
         .Description = QT_TRANSLATE_NOOP("trevalo::Commands", "close the window"),
         .Keys = {Exact(Qt::Key_W, Ctrl, "Ctrl+W"), Exact(Qt::Key_Q, Ctrl, "Ctrl+Q")},
         .Button = 6,
         .ControlName = QT_TRANSLATE_NOOP("trevalo::Commands", "Close"),
         .Guarded = false},
    };
}

}  // namespace

// How decides which of the chord's other fields count: Standard alone for the platform's bindings,
// otherwise Key, in some cases together with Modifiers.
bool KeyChord::Matches(const QKeyEvent& event) const
{
    // KeypadModifier tells where a key sits, not what the user holds down, so it is taken out;
    // left in, Ctrl with the keypad's Plus would not equal Ctrl. The Pad and MainRow cases need it
    // and read the event's modifiers again.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    switch (How) {
    // Inside this method Standard is the chord's own field, not the builder function of the same
    // name above.
    case Match::Standard: return event.matches(Standard);
    case Match::Exact: return event.key() == Key && held == Modifiers;
    // Shift is dropped from what is held but not from Modifiers, so a chord of this kind must not
    // list Shift, or it could never match. For Ctrl+Plus, Ctrl and Shift held leave Ctrl and
    // match; Ctrl and Alt held do not.
    case Match::ShiftOptional: return event.key() == Key && (held & ~Qt::ShiftModifier) == Modifiers;
    case Match::AnyModifiers: return event.key() == Key;
    // Modifiers is not looked at: Ctrl with the keypad's 3 still moves the scene as 3 alone does.
    case Match::Pad: return event.key() == Key && (event.modifiers() & Qt::KeypadModifier);
    // With Num Lock off the keypad's 7 arrives as Home with the flag set; the last test keeps it
    // from fitting the whole floor.
    case Match::MainRow: return event.key() == Key && held == Modifiers && !(event.modifiers() & Qt::KeypadModifier);
    }
    return false;
}

// Hands out a read-only view of the one table, built at the first call. The vector is static and
// not changed afterwards, so the span and pointers to its rows stay valid until the program's
// statics are destroyed, and callers may keep them.
std::span<const Command> Commands()
{
    static const std::vector<Command> commands = MakeCommands();
    return commands;
}

// The comparison is of the characters, case included. An unknown name gives null, so a caller has
// to check before using the row.
const Command* CommandNamed(std::string_view name)
{
    for (const Command& c : Commands())
        if (name == c.Name) return &c;
    return nullptr;
}

// Ctrl+Up matches panUp and, further down, levelUp, and gives panUp; Shift+Up gives cursorUp. With
// Ctrl and Shift both held, neither of those two rows fits and the press falls through to levelUp.
// Null means that no row wants the press. Guarded is not looked at here.
const Command* CommandForKey(const QKeyEvent& event)
{
    for (const Command& c : Commands())
        for (const KeyChord& chord : c.Keys)
            if (chord.Matches(event)) return &c;
    return nullptr;
}

namespace {

// Must be spelled as in the marks below: a translation is found by context and English text
// together, and a mismatch quietly gives the English back. A new word in a label needs its own
// entry there, or the catalogues will not offer it to translators.
constexpr const char* KeysContext = "trevalo::Keys";
// The names of keys and modifiers in the labels, for the catalogues: a label is translated part by part.
[[maybe_unused]] constexpr const char* KeyNames[] = {
    QT_TRANSLATE_NOOP("trevalo::Keys", "Ctrl"),   QT_TRANSLATE_NOOP("trevalo::Keys", "Shift"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Plus"),   QT_TRANSLATE_NOOP("trevalo::Keys", "Minus"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Delete"), QT_TRANSLATE_NOOP("trevalo::Keys", "Esc"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Up"),     QT_TRANSLATE_NOOP("trevalo::Keys", "Down"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Left"),   QT_TRANSLATE_NOOP("trevalo::Keys", "Right"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Space"),  QT_TRANSLATE_NOOP("trevalo::Keys", "Return"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Enter"),  QT_TRANSLATE_NOOP("trevalo::Keys", "Backspace"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Menu"),   QT_TRANSLATE_NOOP("trevalo::Keys", "Keypad %1"),
    QT_TRANSLATE_NOOP("trevalo::Keys", "Home"),
};

// "Ctrl+Shift+S" with each part in the user's words; "Keypad 3" as "Keypad %1".
QString TranslatedLabel(const QString& label)
{
    // The plus sign is the separator, which is why a label writes the key itself as "Plus":
    // "Ctrl+Plus" splits into "Ctrl" and "Plus". Parts without a catalogue entry, such as "S" or
    // "F11", come back from translate unchanged.
    QStringList parts = label.split('+');
    for (QString& part : parts) {
        // One entry serves all the keypad's digits, and its translation may put the digit where
        // the language wants it. "Keypad " is 7 characters long, so mid(7) of "Keypad 3" is "3".
        if (part.startsWith("Keypad "))
            part = QCoreApplication::translate("trevalo::Keys", "Keypad %1").arg(part.mid(7));
        else if (!part.isEmpty()) part = QCoreApplication::translate(KeysContext, part.toUtf8().constData());
    }
    return parts.join('+');
}

// Looks the text up anew at each call, so a translator installed later counts from the next call
// on. The context has to equal the one in the table's marks.
QString Translated(const char* text)
{
    // Null stands for a text the row does not have and gives an empty string without a look-up.
    return text ? QCoreApplication::translate("trevalo::Commands", text) : QString();
}

}  // namespace

// The labels are joined in the row's order: redo gives "Ctrl+Shift+Z, Ctrl+Y" when not translated,
// and a command without keys gives an empty string.
QString KeysOf(const Command& command, Words words)
{
    QStringList keys;
    for (const KeyChord& chord : command.Keys)
        keys << (words == Words::Users ? TranslatedLabel(chord.Label) : QString(chord.Label));
    return keys.join(", ");
}

QString DescriptionOf(const Command& command) { return Translated(command.Description); }

QString CaptionOf(const Command& command) { return Translated(command.Caption); }

QString ControlNameOf(const Command& command) { return Translated(command.ControlName); }

// Builds the sheet from the table itself, so a new row with keys shows up without a change here.
// Markdown gives a table of two columns, any other format the source of a manual page's list, and
// either can be had in the user's language or in English.
QString KeysSheet(SheetFormat format, Words words)
{
    // Without the users' words the text is taken straight from the table, so the result is the
    // same whatever translator is installed.
    const auto description = [words](const Command& c) {
        return words == Words::Users ? DescriptionOf(c) : QString(c.Description);
    };
    QStringList lines;
    if (format == SheetFormat::Markdown) {
        const bool users = words == Words::Users;
        // Both texts go into one arg call, which fills %1 and %2 in a single pass; with two calls
        // a "%2" inside the first text would be filled as well. Markdown needs the line of dashes
        // after the heading to read the rows as a table.
        lines << QString("| %1 | %2 |")
                     .arg(users ? QCoreApplication::translate("trevalo::Keys", "keys") : QString("keys"),
                          users ? QCoreApplication::translate("trevalo::Keys", "what they do")
                                : QString("what they do"))
              << "|---|---|";
    }
    for (const Command& c : Commands()) {
        if (c.Keys.empty()) continue;
        // In a manual page .TP makes the next line the tag and what follows its indented text, so
        // those three entries must stay together in this order. The texts go in as they are: a "|"
        // in one would open another column of the Markdown table.
        if (format == SheetFormat::Markdown) lines << QString("| %1 | %2 |").arg(KeysOf(c, words), description(c));
        else lines << ".TP" << QString(".B %1").arg(KeysOf(c, words)) << description(c);
    }
    return lines.join('\n') + '\n';
}

}  // namespace trevalo
