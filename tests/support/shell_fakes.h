#pragma once
// The window's outside services as tests script them: sound that stays silent or records what it was
// asked to play, file dialogs that answer what the test decided, and message boxes that record what
// they would have shown.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/sound.h"

namespace trevalo::testing {

class SilentSound : public SoundOutput {
public:
    void Play(const std::string&) override {}
};

class RecordingSound : public SoundOutput {
public:
    void Play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// A home of its own for the program's state and settings (recovery copies among them), for as long as
// this lives, so that no test meets what another left.
class PrivateHome {
public:
    PrivateHome()
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder_.filePath("state")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath("config")));
    }
    QString StateFolder() const { return folder_.filePath("state/trevalo"); }

private:
    QTemporaryDir folder_;
};

// Answers each dialog with the next of `answers`, then every dialog with the same `answer`, as a native
// dialog gives it: exactly as typed, with the scene filter for a save and `pictureFilter` for an export.
// No answer is a cancelled dialog. `shown` counts the dialogs.
class ScriptedDialogs : public FileDialogs {
public:
    std::optional<QString> OpenScene(QWidget*) override { return Next(); }
    std::optional<SaveChoice> SaveScene(QWidget*) override { return Choice("tr1"); }
    std::optional<SaveChoice> ExportPicture(QWidget*) override { return Choice(pictureFilter); }
    void SuggestFileName(const QString& name) override { suggested << name; }
    QStringList suggested;  // every name a save dialog was to start from
    // Takes `exportChoice` when set, the options as given otherwise; `exportCancelled` cancels.
    bool ChooseExportOptions(QWidget*, ExportOptions& options, bool transparentPossible, int currentLevel,
                             const ExportSizeOf& sizeOf) override
    {
        ++exportShown;
        offeredLevel = currentLevel;
        offeredExport = options;
        transparentWasPossible = transparentPossible;
        if (exportCancelled) return false;
        if (exportChoice) options = *exportChoice;
        shownSize = sizeOf(options);
        return true;
    }
    // The name and filter of a save dialog's choice, or a cancelled dialog.
    void Answer(const std::optional<SaveChoice>& choice)
    {
        answer = choice ? std::optional(choice->Name) : std::nullopt;
        if (choice) pictureFilter = choice->FilterSuffix;
    }
    std::optional<QString> answer;
    std::deque<std::optional<QString>> answers;
    QString pictureFilter = "bmp";
    int shown = 0;
    std::optional<ExportOptions> exportChoice;
    bool exportCancelled = false;
    int exportShown = 0;
    ExportOptions offeredExport;  // what the options dialog started from: the remembered options
    int offeredLevel = 0;         // and the current level it was given
    bool transparentWasPossible = false;
    std::optional<Rect> shownSize;

private:
    std::optional<QString> Next()
    {
        ++shown;
        if (answers.empty()) return answer;
        const bool given = answers.front().has_value();
        const QString name = answers.front().value_or(QString());
        answers.pop_front();
        if (!given) return std::nullopt;
        return name;
    }
    std::optional<SaveChoice> Choice(const QString& suffix)
    {
        const std::optional<QString> name = Next();
        if (!name) return std::nullopt;
        return SaveChoice{*name, suffix};
    }
};

// Every box in `shown` as "caption: text" (the error report as "error: text"), errors in `errors` too.
class RecordingMessages : public MessageBoxes {
public:
    void Information(QWidget*, const QString& text, const QString& caption) override
    {
        shown << caption + ": " + text;
        if (whileShown) whileShown();
    }
    void Error(QWidget*, const QString& text) override
    {
        shown << "error: " + text;
        errors << text;
    }
    bool ConfirmReplace(QWidget*, const QString& path) override
    {
        questions << path;
        if (whileAsked) whileAsked();
        return replace;
    }
    CloseAnswer AskSaveBeforeClose(QWidget*, const QString& detail) override
    {
        closeQuestions << detail;
        if (whileAskedToClose) whileAskedToClose();
        return closeAnswer;
    }
    SaveFirstAnswer AskSaveFirst(QWidget*, const QString& question, const QString& detail) override
    {
        saveFirstQuestions << question + " " + detail;
        return saveFirstAnswer;
    }
    RestoreAnswer OfferRestore(QWidget*, const QString& detail, int others) override
    {
        offers << detail;
        offeredWithOthers.push_back(others);
        if (!restoreAnswers.empty()) return restoreAnswers[(offers.size() - 1) % restoreAnswers.size()];
        return restoreAnswer;
    }
    bool ConfirmDiscardAll(QWidget*, int count) override
    {
        discardAllCounts.push_back(count);
        return discardAll;
    }
    FileChangedAnswer AskFileChanged(QWidget*, const QString& path) override
    {
        changedQuestions << path;
        return changedAnswer;
    }
    ExportCloseAnswer AskExportBeforeClose(QWidget*) override
    {
        ++exportCloseQuestions;
        if (whileAskedToClose) whileAskedToClose();
        return exportCloseAnswer;
    }
    void Reset()
    {
        shown.clear();
        errors.clear();
        questions.clear();
        closeQuestions.clear();
        saveFirstQuestions.clear();
        offers.clear();
        offeredWithOthers.clear();
        discardAllCounts.clear();
        changedQuestions.clear();
        exportCloseQuestions = 0;
    }
    QStringList shown;
    QStringList errors;
    QStringList questions;  // the files the user was asked about replacing
    bool replace = true;
    QStringList closeQuestions;  // the detail of every question before closing
    CloseAnswer closeAnswer = CloseAnswer::Cancel;
    std::function<void()> whileAskedToClose;
    // Every question before a load, a drop or NEW replaces an unsaved scene, as "question detail".
    QStringList saveFirstQuestions;
    SaveFirstAnswer saveFirstAnswer = SaveFirstAnswer::Discard;  // going on, as before the question was asked
    QStringList offers;                                          // the detail of every offer of a recovered scene
    RestoreAnswer restoreAnswer = RestoreAnswer::Later;
    std::vector<RestoreAnswer> restoreAnswers;  // when given, the answers in turn, over and over
    std::vector<int> offeredWithOthers;         // how many others waited at each offer
    std::vector<int> discardAllCounts;          // every question before discarding them all
    bool discardAll = true;
    QStringList changedQuestions;  // every file a save found changed on disk
    FileChangedAnswer changedAnswer = FileChangedAnswer::Cancel;
    int exportCloseQuestions = 0;  // how often closing found an export under way
    ExportCloseAnswer exportCloseAnswer = ExportCloseAnswer::Wait;
    std::function<void()> whileShown;
    std::function<void()> whileAsked;  // what happens to the disk after the dialog, before the write
};

}  // namespace trevalo::testing
