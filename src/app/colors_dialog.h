#pragma once
// The scene's colours, every one of them: a grid to choose from by pointer or keys, and the buttons that
// add, change, move, remove, import and export them. Each change is the session's, so it is one undo
// step and the view follows at once.
#include <QDialog>
#include <functional>
#include <optional>

#include "studio/studio.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace trevalo {

// What the colours' dialog asks the user beyond itself, so that tests can answer for them.
struct ColorQuestions {
    // A colour from the desktop's colour dialog, starting at `start`; nothing when cancelled.
    std::function<std::optional<QColor>(QWidget*, const QColor& start)> Color;
    // A palette file to import (save false) or to export to (save true); nothing when cancelled.
    std::function<std::optional<QString>(QWidget*, bool save)> PaletteFile;
    // Which of `colors` takes the place of a removed colour that blocks use; nothing when cancelled.
    std::function<std::optional<int>(QWidget*, const QStringList& colors)> Replacement;
    // A message for the user.
    std::function<void(QWidget*, const QString&)> Tell;
};
// The desktop's colour and file dialogs and message boxes.
ColorQuestions DesktopColorQuestions();

// A window of its own beside the main one: the user may go on building while it is open. Enter or Use
// chooses the colour; with Ctrl held, the selected blocks take it too.
class ColorsDialog : public QDialog {
    Q_OBJECT
public:
    // `run` runs each change the way the window runs its commands.
    ColorsDialog(Studio& studio, QWidget* parent, ColorQuestions questions,
                 std::function<void(const std::function<void()>&)> run);

    // The grid and buttons as the scene's colours stand; the window calls it when they change.
    void ShowColors();

    QListWidget* Grid() const { return grid_; }
    QPlainTextEdit* Codes() const { return codes_; }

private:
    int Selected() const;
    void Run(const std::function<void()>& change) { run_(change); }
    void AddCodes();
    void AddByDialog();
    void ChangeSelected();
    void MoveSelected(int step);
    void RemoveSelected();
    void Import();
    void Export();
    void ChooseSelected();

    Studio& studio_;
    ColorQuestions questions_;
    std::function<void(const std::function<void()>&)> run_;
    QListWidget* grid_ = nullptr;
    QPlainTextEdit* codes_ = nullptr;
    QPushButton *add_ = nullptr, *addCodes_ = nullptr, *change_ = nullptr, *earlier_ = nullptr, *later_ = nullptr,
                *remove_ = nullptr, *import_ = nullptr, *export_ = nullptr;
};

}  // namespace trevalo
