#include "app/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace trevalo {

const DesktopFileDialogs::Settings DesktopFileDialogs::SceneOpen{"blockfile (*.tr1)", "tr1"};
const DesktopFileDialogs::Settings DesktopFileDialogs::SceneSave{"blockfile (*.tr1)", "tr1"};
const DesktopFileDialogs::Settings DesktopFileDialogs::Picture{"Save Bitmap(*.bmp)", "bmp"};

std::optional<QString> DesktopFileDialogs::Show(QWidget* parent, bool save, const Settings& settings,
                                                QString& lastFileName)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(save ? "SaveDialog1" : "OpenDialog1");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts a name that does not exist; the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(settings.Filter);
    dialog.setDefaultSuffix(settings.DefaultSuffix);
    if (!lastFileName.isEmpty()) dialog.selectFile(lastFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastFileName = dialog.selectedFiles().constFirst();
    return lastFileName;
}

std::optional<QString> DesktopFileDialogs::OpenScene(QWidget* parent)
{
    return Show(parent, false, SceneOpen, openFileName_);
}

std::optional<QString> DesktopFileDialogs::SaveScene(QWidget* parent)
{
    return Show(parent, true, SceneSave, saveFileName_);
}

std::optional<QString> DesktopFileDialogs::ExportPicture(QWidget* parent)
{
    // The picture settings hold for this dialog only; the scene save keeps its own and the shared name.
    return Show(parent, true, Picture, saveFileName_);
}

void DesktopMessageBoxes::Information(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void DesktopMessageBoxes::Error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, "Trevalo", text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace trevalo
