#pragma once
// The file dialogs and message boxes the commands use, behind interfaces that tests can script.
#include <QString>
#include <optional>

class QWidget;

namespace trevalo {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The scene to load; the file need not exist.
    virtual std::optional<QString> OpenScene(QWidget* parent) = 0;
    // Where to save the scene; an existing file is replaced only after the user agreed.
    virtual std::optional<QString> SaveScene(QWidget* parent) = 0;
    // Where to save the picture. The scene save dialog is borrowed with picture settings, which it gets
    // back afterwards; the two share the last file name.
    virtual std::optional<QString> ExportPicture(QWidget* parent) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with one OK button and no icon.
    virtual void Information(QWidget* parent, const QString& text, const QString& caption) = 0;
    // The application's error report: its title as caption and an error icon.
    virtual void Error(QWidget* parent, const QString& text) = 0;
};

// The desktop's own dialogs where the platform offers them, Qt's otherwise.
class DesktopFileDialogs final : public FileDialogs {
public:
    std::optional<QString> OpenScene(QWidget* parent) override;
    std::optional<QString> SaveScene(QWidget* parent) override;
    std::optional<QString> ExportPicture(QWidget* parent) override;

    struct Settings {
        QString Filter;
        QString DefaultSuffix;
    };
    static const Settings SceneOpen, SceneSave, Picture;

private:
    std::optional<QString> Show(QWidget* parent, bool save, const Settings& settings, QString& lastFileName);

    QString openFileName_;
    QString saveFileName_;  // shared by the scene save and the picture export
};

class DesktopMessageBoxes final : public MessageBoxes {
public:
    void Information(QWidget* parent, const QString& text, const QString& caption) override;
    void Error(QWidget* parent, const QString& text) override;
};

}  // namespace trevalo
