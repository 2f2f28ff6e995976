// The window's file commands: load, save, picture export and dropped files.
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>

#include "app/dialogs.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "files/bitmap.h"
#include "files/png.h"
#include "files/scene_file.h"

namespace trevalo {

void Tmainform::SettleAfterDialog() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::optional<QString> Tmainform::SaveTarget(const std::optional<SaveChoice>& choice)
{
    if (!choice) return std::nullopt;
    const QString path = CompletedFileName(choice->Name, choice->FilterSuffix);
    // A folder is not replaced: the write reports it.
    const QFileInfo target(path);
    if (target.exists() && !target.isDir() && !messages_->ConfirmReplace(this, path)) return std::nullopt;
    return path;
}

void Tmainform::SpeedButton2Click()
{
    Running running(*this);
    const std::optional<QString> path = SaveTarget(dialogs_->SaveScene(this));
    if (!path) return;
    SettleAfterDialog();
    const std::string text = WriteSceneText(studio.Cells());
    QString error;
    if (!WriteWholeFile(*path, QByteArray::fromStdString(text), error)) messages_->Error(this, error);
}

void Tmainform::SpeedButton1Click()
{
    Running running(*this);
    const std::optional<QString> path = dialogs_->OpenScene(this);
    if (!path) return;
    SettleAfterDialog();
    LoadScene(*path);
}

void Tmainform::LoadScene(const QString& path)
{
    // The whole file is read before anything else happens: a file that cannot be read leaves the
    // user's scene as it was.
    QString error;
    const std::optional<std::string> bytes = ReadSceneFile(path, error);
    if (!bytes) {
        messages_->Error(this, error);
        return;
    }
    // One undo step: the load, and for a bad file the clearing after it too.
    Studio::Step step(studio);
    const SceneReadResult result = studio.Load(*bytes);
    if (result.Valid) return;
    // Behind the box the view shows what was stored before the bad line; then the scene is emptied.
    messages_->Information(this, "Invalid file", "information");
    studio.Clear();
}

void Tmainform::SpeedButton7Click()
{
    Running running(*this);
    const std::optional<SaveChoice> choice = dialogs_->ExportPicture(this);
    const std::optional<QString> path = SaveTarget(choice);
    if (!path) return;
    // The picture shows the scene without the highlight and ghost; so does the view until the next move.
    studio.ShowViewWithoutOverlay();
    // A name ending in .png or .bmp says the format; any other follows the chosen filter.
    const QString suffix = QFileInfo(*path).suffix().toLower();
    const bool png = suffix == "png" || (suffix != "bmp" && choice->FilterSuffix == "png");
    const std::vector<std::uint8_t> bytes = png ? EncodePng(studio.Image1()) : EncodeBmp(studio.Image1());
    QString error;
    if (bytes.empty())
        messages_->Error(this, QString("Cannot create file \"%1\": out of memory.").arg(*path));
    else if (!WriteWholeFile(*path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                             error))
        messages_->Error(this, error);
}

void Tmainform::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void Tmainform::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    WMDropFiles(*event);
}

void Tmainform::WMDropFiles(const QDropEvent& drop)
{
    Running running(*this);
    dd.ReadDrop(drop);
    // Only the first file counts, and only a scene file; anything else is ignored without a word.
    if (dd.FileExt.compare(".tr1", Qt::CaseInsensitive) == 0) LoadScene(dd.FileName);
}

}  // namespace trevalo
