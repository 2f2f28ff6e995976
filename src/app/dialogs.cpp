/*
 * Shows the scene and picture file dialogs, the export options dialog and the message boxes, and
 * turns what the user did into small values: an optional name, a bool or an answer enum. The three
 * file choosers pass through Show, which differs by filter list and by the remembered name it is
 * given. The questions with named buttons pass through Ask, which returns a position in the
 * caller's button list that the caller looks up in an answer list of the same order. Message texts
 * go through KeepPathsWhole once their file names are filled in. What persists between calls is
 * the last open name and the last save name.
 */
#include "app/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <utility>

#include "app/export_dialog.h"
#include "files/picture_format.h"

namespace trevalo {

namespace {

// The words of the dialogs and message boxes, in the user's language.
class Dialogs {
    // The context named here has to stay the same as the one in the QT_TRANSLATE_NOOP marks, or tr
    // would not find the filter names in a catalogue.
    Q_DECLARE_TR_FUNCTIONS(trevalo::Dialogs)
};

// The picture formats' filters, named by the file routines, for the catalogues.
[[maybe_unused]] constexpr const char* PictureFilterNames[] = {
    QT_TRANSLATE_NOOP("trevalo::Dialogs", "Save Bitmap(*.bmp)"),
    QT_TRANSLATE_NOOP("trevalo::Dialogs", "PNG image (*.png)"),
};

}  // namespace

// Looks for a dot in the last path component only: with suffix "tr1", "/my.files/house" becomes
// "/my.files/house.tr1", while "house.old" and ".house" stay as they are. A name that ends in '/'
// has no component to complete and is returned unchanged.
QString CompletedFileName(const QString& name, const QString& suffix)
{
    // Without a '/', lastIndexOf gives -1, so mid starts at 0 and takes the whole name.
    const QString base = name.mid(name.lastIndexOf('/') + 1);
    if (suffix.isEmpty() || base.isEmpty() || base.contains('.')) return name;
    return name + '.' + suffix;
}

const DesktopFileDialogs::Settings DesktopFileDialogs::SceneOpen{
    {QT_TRANSLATE_NOOP("trevalo::Dialogs", "blockfile (*.tr1)"), "tr1"}};
const DesktopFileDialogs::Settings DesktopFileDialogs::SceneSave{
    {QT_TRANSLATE_NOOP("trevalo::Dialogs", "blockfile (*.tr1)"), "tr1"}};
// Built once from PictureFormats(), in its order, so the first format there gives the default
// filter and suffix.
const DesktopFileDialogs::Settings DesktopFileDialogs::Picture = [] {
    Settings filters;
    for (const PictureFormat& f : PictureFormats()) filters.append(Filter{f.FilterLabel, f.Suffix});
    return filters;
}();

// Runs one modal file dialog. `settings` must hold at least one filter, since the first serves as
// the fallback. A cancelled dialog, or one that gives no file, returns nothing and leaves
// lastFileName as it was.
std::optional<SaveChoice> DesktopFileDialogs::Show(QWidget* parent, const QString& title, bool save,
                                                   const Settings& settings, QString& lastFileName)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(save ? "SaveDialog1" : "OpenDialog1");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts a name that does not exist; the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window asks about replacing a file, once it knows the name with its suffix.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The filters in the user's words; a filter is known by its words as shown.
    QStringList names;
    // `names` keeps the order of `settings`, so an index found in one is valid in the other;
    // suffixOf depends on that.
    for (const Filter& f : settings) names << Dialogs::tr(f.Name.toUtf8().constData());
    dialog.setNameFilters(names);
    // A filter name that is not in the list gives -1 and falls back to the first filter's suffix.
    const auto suffixOf = [&](const QString& filterName) {
        const qsizetype i = names.indexOf(filterName);
        return settings.at(i < 0 ? 0 : i).Suffix;
    };
    dialog.setDefaultSuffix(settings.constFirst().Suffix);
    // The default suffix set above covers the filter the dialog starts with; this follows later
    // changes. The lambda holds references to locals of this function, so the dialog must not
    // outlive the call.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!lastFileName.isEmpty()) dialog.selectFile(lastFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString suffix = suffixOf(dialog.selectedNameFilter());
    // The remembered name is completed, the returned one is not: if the dialog hands back "house"
    // under the tr1 filter, lastFileName becomes "house.tr1" while the caller gets "house" and
    // "tr1" and completes the name itself.
    lastFileName = CompletedFileName(dialog.selectedFiles().constFirst(), suffix);
    return SaveChoice{dialog.selectedFiles().constFirst(), suffix};
}

// Keeps its own remembered name, so opening a scene does not change where the next save dialog
// starts.
std::optional<QString> DesktopFileDialogs::OpenScene(QWidget* parent)
{
    const std::optional<SaveChoice> choice = Show(parent, Dialogs::tr("Open Scene"), false, SceneOpen, openFileName_);
    if (!choice) return std::nullopt;
    return choice->Name;
}

std::optional<SaveChoice> DesktopFileDialogs::SaveScene(QWidget* parent)
{
    return Show(parent, Dialogs::tr("Save Scene"), true, SceneSave, saveFileName_);
}

// An accepted export leaves the picture's name in saveFileName_, so the next scene save starts
// from it unless SuggestFileName sets another first.
std::optional<SaveChoice> DesktopFileDialogs::ExportPicture(QWidget* parent)
{
    // The picture settings hold for this dialog only; the scene save keeps its own and the shared name.
    return Show(parent, Dialogs::tr("Export Picture"), true, Picture, saveFileName_);
}

// `options` is written only on acceptance; after a cancel the caller still has the values it
// passed in.
bool DesktopFileDialogs::ChooseExportOptions(QWidget* parent, ExportOptions& options, bool transparentPossible,
                                             int currentLevel, const ExportSizeOf& sizeOf)
{
    ExportDialog dialog(parent, options, transparentPossible, currentLevel, sizeOf);
    if (dialog.exec() != QDialog::Accepted) return false;
    options = dialog.Options();
    return true;
}

// Works in two passes. The first turns the spaces inside quoted paths into no-break spaces, so
// that the split on plain spaces in the second sees such a path as one word. The result is for
// display: it holds characters the real path lacks, so it must not be used to reach the file.
QString KeepPathsWhole(const QString& text)
{
    // The opening marks all differ, so a character can start at most one kind of quotation. U+201C
    // closes the second pair and opens the fourth, which works because the scan jumps past a
    // closing mark.
    static constexpr std::pair<char16_t, char16_t> Quotes[] = {
        {u'"', u'"'}, {u'\u201e', u'\u201c'}, {u'\u00ab', u'\u00bb'}, {u'\u201c', u'\u201d'}};
    QString kept = text;
    for (qsizetype i = 0; i < kept.size(); ++i)
        for (const auto& [open, close] : Quotes) {
            if (kept[i] != QChar(open)) continue;
            const qsizetype end = kept.indexOf(QChar(close), i + 1);
            // An opening mark without its partner is ordinary text; the scan goes on with the next
            // character.
            if (end < 0) break;
            QString name = kept.mid(i + 1, end - i - 1);
            // One character replaces one character, so the length stays the same and `end` still
            // points at the closing mark.
            if (name.contains('/')) kept.replace(i + 1, name.size(), name.replace(' ', QChar(0x00a0)));
            // Continues after the closing mark. With straight quotes, the same character would
            // otherwise open a new quotation: in "a" or "b/c", the text between the two names
            // would be taken for a name.
            i = end;
            break;
        }
    // Empty parts are kept by split, so runs of spaces survive the join at the end.
    QStringList words = kept.split(' ');
    for (QString& word : words) {
        if (!word.contains('/')) continue;
        QString joined;
        for (const QChar c : word) {
            joined += c;
            if (c == '/' || c == '-') joined += QChar(0x2060);
        }
        word = joined;
    }
    return words.join(' ');
}

// The spacer takes a new last row across all the columns, and the grid owns it from then on. If
// the layout is not a grid, the box keeps its own width.
void DesktopMessageBoxes::Information(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, KeepPathsWhole(text), QMessageBox::Ok, parent);
    // A box as narrow as "Invalid file" leaves the window manager no room for its title beside the
    // title bar's buttons; a message box takes no minimum width, but a spacer in its grid widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(InformationMinimumWidth(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

int InformationMinimumWidth(const QString& caption)
{
    // The title in the title bar's font, which is at most the application's bold one, and room for
    // three title bar buttons and the margins.
    QFont font = QApplication::font();
    font.setBold(true);
    // The floor of 240 holds for captions up to 80 pixels wide; one of 100 pixels gives 260.
    return std::max(240, QFontMetrics(font).horizontalAdvance(caption) + 160);
}

void DesktopMessageBoxes::Error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, Dialogs::tr("Error"), KeepPathsWhole(text), QMessageBox::Ok, parent);
    box.exec();
}

bool DesktopMessageBoxes::ConfirmReplace(QWidget* parent, const QString& path)
{
    // The path is filled in before KeepPathsWhole runs, because the quotation marks around it are
    // what lets a path with spaces be recognised.
    QMessageBox box(QMessageBox::Warning, Dialogs::tr("Replace File?"),
                    KeepPathsWhole(Dialogs::tr("\"%1\" already exists.\nDo you want to replace it?").arg(path)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName("ReplaceQuestion");
    box.setDefaultButton(QMessageBox::No);
    // Any result other than Yes counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

namespace {

using Buttons = std::vector<std::pair<QString, QMessageBox::ButtonRole>>;

// A question with its buttons, placed where the desktop's button box puts their roles; the first is the
// default unless another is named, and Esc and the box's own close are the last. The index of the
// button clicked.
int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& name, const QString& title, const QString& text,
        const QString& detail, const Buttons& buttons, std::size_t defaultButton = 0)
{
    QMessageBox box(icon, title, KeepPathsWhole(text), QMessageBox::NoButton, parent);
    box.setObjectName(name);
    box.setInformativeText(KeepPathsWhole(detail));
    // Holds the buttons in the caller's order, which may differ from their order on the screen,
    // where the role decides. `buttons` must not be empty and defaultButton must be an index into
    // it.
    std::vector<QPushButton*> added;
    for (const auto& [label, role] : buttons) added.push_back(box.addButton(label, role));
    box.setDefaultButton(added[defaultButton]);
    box.setEscapeButton(added.back());
    box.exec();
    const auto clicked = std::find(added.begin(), added.end(), box.clickedButton());
    // If no listed button was clicked, the last one is the answer, so callers put their harmless
    // choice there.
    return static_cast<int>((clicked == added.end() ? added.end() - 1 : clicked) - added.begin());
}

}  // namespace

CloseAnswer DesktopMessageBoxes::AskSaveBeforeClose(QWidget* parent, const QString& detail)
{
    // Parallel to the button list below: index 1 is Close without Saving in both. Reordering one
    // without the other would return the wrong answer.
    static constexpr CloseAnswer Answers[] = {CloseAnswer::Save, CloseAnswer::CloseWithoutSaving, CloseAnswer::Cancel};
    return Answers[Ask(parent, QMessageBox::Warning, "CloseQuestion", Dialogs::tr("Save Changes?"),
                       Dialogs::tr("Save changes to the scene before closing?"), detail,
                       {{Dialogs::tr("Save"), QMessageBox::AcceptRole},
                        {Dialogs::tr("Close without Saving"), QMessageBox::DestructiveRole},
                        {Dialogs::tr("Cancel"), QMessageBox::RejectRole}})];
}

SaveFirstAnswer DesktopMessageBoxes::AskSaveFirst(QWidget* parent, const QString& question, const QString& detail)
{
    static constexpr SaveFirstAnswer Answers[] = {SaveFirstAnswer::Save, SaveFirstAnswer::Discard,
                                                  SaveFirstAnswer::Cancel};
    return Answers[Ask(parent, QMessageBox::Warning, "SaveFirstQuestion", Dialogs::tr("Save Changes?"), question,
                       detail,
                       {{Dialogs::tr("Save"), QMessageBox::AcceptRole},
                        {Dialogs::tr("Discard"), QMessageBox::DestructiveRole},
                        {Dialogs::tr("Cancel"), QMessageBox::RejectRole}})];
}

RestoreAnswer DesktopMessageBoxes::OfferRestore(QWidget* parent, const QString& detail, int others)
{
    // The two lists grow in step. With no others, index 2 is Later; with others, 2 is DiscardAll
    // and 3 is Later. The order differs from that of the RestoreAnswer enum, so the index cannot
    // simply be cast.
    Buttons buttons = {{Dialogs::tr("Restore"), QMessageBox::AcceptRole},
                       {Dialogs::tr("Discard"), QMessageBox::DestructiveRole}};
    std::vector<RestoreAnswer> answers = {RestoreAnswer::Restore, RestoreAnswer::Discard};
    if (others > 0) {
        buttons.push_back({Dialogs::tr("Discard All\u2026"), QMessageBox::DestructiveRole});
        answers.push_back(RestoreAnswer::DiscardAll);
    }
    // Added after the optional button, because Ask makes the last one the answer to Esc.
    buttons.push_back({Dialogs::tr("Keep for Later"), QMessageBox::RejectRole});
    answers.push_back(RestoreAnswer::Later);
    return answers[Ask(parent, QMessageBox::Question, "RestoreQuestion", Dialogs::tr("Restore Scene?"),
                       Dialogs::tr("Trevalo did not close normally. Restore the unsaved scene?"), detail, buttons)];
}

bool DesktopMessageBoxes::ConfirmDiscardAll(QWidget* parent, int count)
{
    // Index 0 is Discard All, so only that button gives true; the 1 passed at the end makes Cancel
    // the default.
    return Ask(parent, QMessageBox::Warning, "DiscardAllQuestion", Dialogs::tr("Discard All?"),
               Dialogs::tr("Discard every unsaved scene kept for recovery, %1 in all?").arg(count),
               Dialogs::tr("They cannot be brought back."),
               {{Dialogs::tr("Discard All"), QMessageBox::DestructiveRole},
                {Dialogs::tr("Cancel"), QMessageBox::RejectRole}},
               1) == 0;
}

FileChangedAnswer DesktopMessageBoxes::AskFileChanged(QWidget* parent, const QString& path)
{
    static constexpr FileChangedAnswer Answers[] = {FileChangedAnswer::Replace, FileChangedAnswer::SaveAs,
                                                    FileChangedAnswer::Cancel};
    // The 2 makes Cancel the default, in place of Ask's usual first button, which here would
    // replace the file.
    return Answers[Ask(parent, QMessageBox::Warning, "FileChangedQuestion", Dialogs::tr("File Changed"),
                       Dialogs::tr("The file changed on disk since Trevalo last read or wrote it."),
                       Dialogs::tr("Replacing \"%1\" loses what was written to it since.").arg(path),
                       {{Dialogs::tr("Replace"), QMessageBox::DestructiveRole},
                        {Dialogs::tr("Save As\u2026"), QMessageBox::AcceptRole},
                        {Dialogs::tr("Cancel"), QMessageBox::RejectRole}},
                       2)];
}

ExportCloseAnswer DesktopMessageBoxes::AskExportBeforeClose(QWidget* parent)
{
    // KeepOpen comes last so that Esc neither waits for the export nor cancels it.
    static constexpr ExportCloseAnswer Answers[] = {ExportCloseAnswer::Wait, ExportCloseAnswer::CancelAndClose,
                                                    ExportCloseAnswer::KeepOpen};
    return Answers[Ask(parent, QMessageBox::Question, "ExportCloseQuestion", Dialogs::tr("Export Under Way"),
                       Dialogs::tr("An export is still being written: wait for it, or cancel it and close?"), {},
                       {{Dialogs::tr("Wait"), QMessageBox::AcceptRole},
                        {Dialogs::tr("Cancel It and Close"), QMessageBox::DestructiveRole},
                        {Dialogs::tr("Keep Open"), QMessageBox::RejectRole}})];
}

}  // namespace trevalo
