// The window's file commands: load, save, picture export and dropped files.
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>

#include "app/dialogs.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "files/picture_format.h"

namespace trevalo {

void Tmainform::SettleAfterDialog() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::optional<QString> Tmainform::SaveTarget(const std::optional<SaveChoice>& choice)
{
    if (!choice) return std::nullopt;
    const QString path = CompletedFileName(choice->Name, choice->FilterSuffix);
    // Only a regular file is ever replaced: the write reports a folder, a FIFO or a device, so nobody
    // is asked about replacing one.
    const QFileInfo target(path);
    if (target.isFile() && !messages_->ConfirmReplace(this, path)) return std::nullopt;
    return path;
}

void Tmainform::SpeedButton2Click()
{
    Running running(*this);
    const std::optional<QString> path = SaveTarget(dialogs_->SaveScene(this));
    if (!path) return;
    SettleAfterDialog();
    QString error;
    if (!WriteWholeFile(*path, QByteArray::fromStdString(studio.SceneText()), error)) messages_->Error(this, error);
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
    // Behind the box the view shows what was stored before the bad line; then the scene is emptied.
    studio.LoadText(*bytes, [this] { messages_->Information(this, "Invalid file", "information"); });
}

void Tmainform::SpeedButton7Click()
{
    Running running(*this);
    const std::optional<SaveChoice> choice = dialogs_->ExportPicture(this);
    const std::optional<QString> path = SaveTarget(choice);
    if (!path) return;
    // The picture shows the scene without the highlight and ghost; so does the view until the next move.
    const std::vector<std::uint8_t> bytes = studio.Picture(ExportFormat(*path, choice->FilterSuffix));
    QString error;
    if (bytes.empty()) messages_->Error(this, QString("Cannot create file \"%1\": out of memory.").arg(*path));
    else if (!WriteWholeFile(
                 *path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                 error))
        messages_->Error(this, error);
}

const PictureFormat& Tmainform::ExportFormat(const QString& path, const QString& filterSuffix)
{
    // A name whose suffix is a picture format's says the format; any other follows the chosen filter.
    if (const PictureFormat* named = PictureFormatOfName(QFileInfo(path).fileName().toStdString())) return *named;
    if (const PictureFormat* filtered = PictureFormatOfSuffix(filterSuffix.toStdString())) return *filtered;
    return PictureFormats().front();
}

// A drop is always taken as a copy, whatever the source proposes: a file manager told that its file was
// moved would remove it. A source that offers no copy gets no drop.
void Tmainform::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls() || !(event->possibleActions() & Qt::CopyAction)) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void Tmainform::dropEvent(QDropEvent* event)
{
    if (!(event->possibleActions() & Qt::CopyAction)) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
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
