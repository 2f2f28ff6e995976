// The window's file commands: load, save, picture export and dropped files.
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QMimeData>

#include "app/dialogs.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "files/bitmap.h"
#include "files/scene_file.h"

namespace trevalo {

void Tmainform::SettleAfterDialog() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void Tmainform::SpeedButton2Click()
{
    Running running(*this);
    const std::optional<QString> path = dialogs_->SaveScene(this);
    if (!path) return;
    SettleAfterDialog();
    const std::string text = WriteSceneText(studio.Cells);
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
    const std::optional<QByteArray> bytes = ReadWholeFile(path, error);
    if (!bytes) {
        messages_->Error(this, error);
        return;
    }
    const SceneReadResult result = studio.LoadSceneText(std::string_view(bytes->constData(), bytes->size()));
    if (result.Valid) return;
    // Behind the box the view shows what was stored before the bad line; then the scene is emptied.
    messages_->Information(this, "Invalid file", "information");
    studio.ClearScene();
}

void Tmainform::SpeedButton7Click()
{
    Running running(*this);
    const std::optional<QString> path = dialogs_->ExportPicture(this);
    if (!path) return;
    // The picture shows the scene without the highlight and ghost; so does the view until the next move.
    studio.RefreshView(NoCell, 0);
    const std::vector<std::uint8_t> bmp = EncodeBmp(studio.Image1);
    QString error;
    if (!WriteWholeFile(*path, QByteArray(reinterpret_cast<const char*>(bmp.data()), static_cast<qsizetype>(bmp.size())),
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
