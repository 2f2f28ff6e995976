#pragma once
// Every command of the window is one row: what it does, the keys that do it, its item in the pen's menu,
// the button that does it, and a short description of it. The key handler walks the rows and the menu
// is made from them, so a new key, menu item or button is a new row and nothing else; the keys sheet of
// the README and the manual page is written from them too.
#include <QKeySequence>
#include <QString>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QKeyEvent;

namespace trevalo {

class Tmainform;

// One way a key press names a command.
struct KeyChord {
    enum class Match {
        Standard,       // the desktop's own binding of Standard
        Exact,          // Key with exactly Modifiers held, the keypad's flag aside
        ShiftOptional,  // the same, with Shift too or not: some layouts need Shift to type the key
        AnyModifiers,   // Key, whatever is held (with Num Lock off the pad's 8 and 2 are Up and Down)
        Pad,            // the digit Key on the numeric pad with Num Lock on, whatever else is held
        MainRow,        // Key with exactly Modifiers held, not on the numeric pad
    };
    Match How = Match::Exact;
    int Key = 0;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
    const char* Label = "";  // as people write it: "Ctrl+Z", "Pad 3"
    bool Matches(const QKeyEvent& event) const;
};

struct Command {
    const char* Name;  // one word; a menu item's object name where it is one
    std::function<void(Tmainform&)> Run;
    const char* Description;  // a short phrase that says what it does, as a tooltip would
    std::vector<KeyChord> Keys = {};
    const char* Caption = nullptr;         // its item in the pen's menu, if it has one
    bool Shown = true;                     // whether that item shows; hidden ones are there all the same
    const char* SeparatorAfter = nullptr;  // the object name of a separator after the item
    int Button = 0;                        // the SpeedButton it is the click of, if any
    int Kind = 0;                          // the palette's kind it chooses, if any
    // The name of that button or kind for assistive technology and in its tooltip.
    const char* ControlName = nullptr;
    bool RunOnClick = true;  // false where the button acts by itself (the pen opens the menu at the release)
    // Whether the window's guard against nested handlers is taken around it: not for closing, whose
    // question takes the guard itself.
    bool Guarded = true;
};

// In the order of the pen's menu, and of matching: the first row whose key matches is the one.
std::span<const Command> Commands();
const Command* CommandNamed(std::string_view name);
const Command* CommandForKey(const QKeyEvent& event);

// The words of the rows are English; those the user sees are in the user's language, where a
// catalogue has them.
enum class Words { English, Users };

// A command's keys as people write them, joined: "Shift+F10, Menu"; empty for none.
QString KeysOf(const Command& command, Words words = Words::English);
// Its description, its menu item and its control's name, in the user's language.
QString DescriptionOf(const Command& command);
QString CaptionOf(const Command& command);
QString ControlNameOf(const Command& command);

// The keys of every command with keys, one line each in the row's order, as the README's table
// ("| Ctrl+Z | undo the last change |") or the manual page's paragraphs (.TP).
enum class SheetFormat { Markdown, Manual };
QString KeysSheet(SheetFormat format, Words words = Words::English);

}  // namespace trevalo
