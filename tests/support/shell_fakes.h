#pragma once
// The window's outside services as tests script them: sound that stays silent or records what it was
// asked to play, file dialogs that answer what the test decided, and message boxes that record what
// they would have shown.
#include <QString>
#include <QStringList>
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

// Answers every dialog with the same name, as a native dialog gives it: exactly as typed, with the scene
// filter for a save and `pictureFilter` for an export. No answer is a cancelled dialog.
class ScriptedDialogs : public FileDialogs {
public:
    std::optional<QString> OpenScene(QWidget*) override { return answer; }
    std::optional<SaveChoice> SaveScene(QWidget*) override { return Choice("tr1"); }
    std::optional<SaveChoice> ExportPicture(QWidget*) override { return Choice(pictureFilter); }
    // The name and filter of a save dialog's choice, or a cancelled dialog.
    void Answer(const std::optional<SaveChoice>& choice)
    {
        answer = choice ? std::optional(choice->Name) : std::nullopt;
        if (choice) pictureFilter = choice->FilterSuffix;
    }
    std::optional<QString> answer;
    QString pictureFilter = "bmp";

private:
    std::optional<SaveChoice> Choice(const QString& suffix) const
    {
        if (!answer) return std::nullopt;
        return SaveChoice{*answer, suffix};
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
    void Reset()
    {
        shown.clear();
        errors.clear();
        questions.clear();
    }
    QStringList shown;
    QStringList errors;
    QStringList questions;  // the files the user was asked about replacing
    bool replace = true;
    std::function<void()> whileShown;
    std::function<void()> whileAsked;  // what happens to the disk after the dialog, before the write
};

}  // namespace trevalo::testing
