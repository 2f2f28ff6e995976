#pragma once
// The file dialogs and message boxes the commands use, behind interfaces that tests can script.
#include <QString>
#include <functional>
#include <optional>

#include "render/export.h"

class QWidget;

namespace trevalo {

// A name chosen in a save dialog, as the dialog gives it: with or without a suffix, depending on the
// dialog and on what the user typed; and the suffix of the filter that was chosen, without the dot.
struct SaveChoice {
    QString Name;
    QString FilterSuffix;
};

// The name a save writes to: a name without any suffix gets the chosen filter's, as the dialogs
// themselves complete it.
QString CompletedFileName(const QString& name, const QString& suffix);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The scene to load; the file need not exist.
    virtual std::optional<QString> OpenScene(QWidget* parent) = 0;
    // Where to save the scene. The dialogs never ask about replacing a file themselves: a native dialog
    // asks before the suffix is added and so misses the file that is really replaced. The window asks,
    // once, about the completed name.
    virtual std::optional<SaveChoice> SaveScene(QWidget* parent) = 0;
    // Where to save the picture, as a bitmap (the first filter) or a PNG. The scene save dialog is
    // borrowed with picture settings, which it gets back afterwards; the two share the last file name.
    virtual std::optional<SaveChoice> ExportPicture(QWidget* parent) = 0;
    // The "Export" options, shown after the picture's file dialog, starting from `options`; false when
    // cancelled. `sizeOf` gives the size that options make (nothing when there is nothing to crop);
    // transparency is greyed out, and kept, when the chosen format has none. "Up to the current level"
    // is up to currentLevel.
    using ExportSizeOf = std::function<std::optional<Rect>(const ExportOptions&)>;
    virtual bool ChooseExportOptions(QWidget* parent, ExportOptions& options, bool transparentPossible,
                                     int currentLevel, const ExportSizeOf& sizeOf) = 0;
    // The name the next save dialog starts from.
    virtual void SuggestFileName(const QString& /*name*/) {}
};

// What the user answers when an unsaved scene is closed.
enum class CloseAnswer { Save, CloseWithoutSaving, Cancel };
// What the user answers when an unsaved scene is about to be replaced or cleared.
enum class SaveFirstAnswer { Save, Discard, Cancel };
// What the user answers when a scene left by a window that did not close normally is offered.
enum class RestoreAnswer { Restore, Discard, Later, DiscardAll };
// What the user answers when a save would replace a file that changed on disk since it was read or
// written here.
enum class FileChangedAnswer { Replace, SaveAs, Cancel };
// What the user answers when the window is closed while an export is being written.
enum class ExportCloseAnswer { Wait, CancelAndClose, KeepOpen };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with one OK button and no icon.
    virtual void Information(QWidget* parent, const QString& text, const QString& caption) = 0;
    // The application's error report: "Error" as caption and an error icon.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Whether the existing file at `path` may be replaced; No is the default answer.
    virtual bool ConfirmReplace(QWidget* parent, const QString& path) = 0;
    // "Save changes to the scene before closing?" with Save (the default), Close without Saving and
    // Cancel; Esc and closing the box are Cancel.
    virtual CloseAnswer AskSaveBeforeClose(QWidget* parent, const QString& detail) = 0;
    // `question` ("Save changes to the scene before opening another?") with Save (the default),
    // Discard and Cancel; Esc and closing the box are Cancel.
    virtual SaveFirstAnswer AskSaveFirst(QWidget* parent, const QString& question, const QString& detail) = 0;
    // "Trevalo did not close normally. Restore the unsaved scene?" with Restore (the default), Discard
    // and Keep for Later, and Discard All… when `others` more wait; Esc and closing the box are Later.
    virtual RestoreAnswer OfferRestore(QWidget* parent, const QString& detail, int others) = 0;
    // Whether every one of the `count` unsaved scenes kept for recovery goes for good; Cancel is the
    // default.
    virtual bool ConfirmDiscardAll(QWidget* parent, int count) = 0;
    // "The file changed on disk since Trevalo last read or wrote it." about `path`, with Replace, Save
    // As… and Cancel (the default); Esc and closing the box are Cancel.
    virtual FileChangedAnswer AskFileChanged(QWidget* parent, const QString& path) = 0;
    // "An export is still being written: wait for it, or cancel it and close?" with Wait (the default),
    // Cancel It and Close, and Keep Open; Esc and closing the box are Keep Open.
    virtual ExportCloseAnswer AskExportBeforeClose(QWidget* parent) = 0;
};

// The desktop's own dialogs where the platform offers them, Qt's otherwise.
class DesktopFileDialogs final : public FileDialogs {
public:
    std::optional<QString> OpenScene(QWidget* parent) override;
    std::optional<SaveChoice> SaveScene(QWidget* parent) override;
    std::optional<SaveChoice> ExportPicture(QWidget* parent) override;
    bool ChooseExportOptions(QWidget* parent, ExportOptions& options, bool transparentPossible, int currentLevel,
                             const ExportSizeOf& sizeOf) override;
    void SuggestFileName(const QString& name) override { saveFileName_ = name; }

    struct Filter {
        QString Name;
        QString Suffix;
    };
    using Settings = QList<Filter>;  // the first is the default
    static const Settings SceneOpen, SceneSave, Picture;

private:
    // `title` says what the dialog is for, in Qt's, GTK's and the desktop portal's dialogs alike.
    std::optional<SaveChoice> Show(QWidget* parent, const QString& title, bool save, const Settings& settings,
                                   QString& lastFileName);

    QString openFileName_;
    QString saveFileName_;  // shared by the scene save and the picture export
};

// The least width of an information box with this caption: wide enough that a window manager shows
// the whole caption beside its title bar's buttons.
int InformationMinimumWidth(const QString& caption);

// A message's text as a box shows it, with every file's path kept on one line: in a quoted name that
// holds a '/', spaces become no-break spaces; and in it, as in any word that holds a '/', a word joiner
// follows each '/' and '-', where a line could otherwise break.
QString KeepPathsWhole(const QString& text);

class DesktopMessageBoxes final : public MessageBoxes {
public:
    void Information(QWidget* parent, const QString& text, const QString& caption) override;
    void Error(QWidget* parent, const QString& text) override;
    bool ConfirmReplace(QWidget* parent, const QString& path) override;
    CloseAnswer AskSaveBeforeClose(QWidget* parent, const QString& detail) override;
    SaveFirstAnswer AskSaveFirst(QWidget* parent, const QString& question, const QString& detail) override;
    RestoreAnswer OfferRestore(QWidget* parent, const QString& detail, int others) override;
    bool ConfirmDiscardAll(QWidget* parent, int count) override;
    FileChangedAnswer AskFileChanged(QWidget* parent, const QString& path) override;
    ExportCloseAnswer AskExportBeforeClose(QWidget* parent) override;
};

}  // namespace trevalo
