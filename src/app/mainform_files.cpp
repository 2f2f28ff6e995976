// The window's file commands: load, save, picture export and dropped files.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>

#include <algorithm>

#include "app/dialogs.h"
#include "app/export_runner.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "app/settings.h"
#include "files/picture_format.h"

namespace trevalo {

void Tmainform::SettleAfterDialog() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::optional<QString> Tmainform::SaveTarget(const std::function<std::optional<SaveChoice>()>& dialog,
                                             QString* filterSuffix)
{
    // A No to replacing the file goes back to the dialog, which shows the folder and name it was left
    // with.
    for (;;) {
        const std::optional<SaveChoice> choice = dialog();
        if (!choice) return std::nullopt;
        const QString path = CompletedFileName(choice->Name, choice->FilterSuffix);
        // Only a regular file is ever replaced: the write reports a folder, a FIFO or a device, so
        // nobody is asked about replacing one.
        if (!QFileInfo(path).isFile() || services_.Messages->ConfirmReplace(this, path)) {
            if (filterSuffix) *filterSuffix = choice->FilterSuffix;
            return path;
        }
    }
}

void Tmainform::SpeedButton2Click() { SaveScene(); }

bool Tmainform::SaveScene()
{
    const std::optional<QString> path = SaveTarget([this] { return services_.Dialogs->SaveScene(this); });
    if (!path) return false;
    SettleAfterDialog();
    return WriteScene(*path);
}

bool Tmainform::WriteScene(const QString& path)
{
    QString error;
    if (!WriteWholeFile(path, QByteArray::fromStdString(studio.SceneText()), error)) {
        services_.Messages->Error(this, error);
        return false;
    }
    // The file holds the scene now: no copy is needed, and none still on its way may come back.
    studio.MarkSaved(SystemName(QFileInfo(path).absoluteFilePath()));
    keeper_.Saved();
    return true;
}

bool Tmainform::SaveToSceneFile()
{
    // Where the file can no longer be written, the error comes first, then the dialog.
    const QString file = FromSystemName(studio.SceneFile());
    return (!file.isEmpty() && WriteScene(file)) || SaveScene();
}

bool Tmainform::MayReplaceScene(const QString& question)
{
    if (!studio.Unsaved()) return true;
    switch (services_.Messages->AskSaveFirst(this, question, SceneDescription())) {
    case SaveFirstAnswer::Save: return SaveToSceneFile();
    case SaveFirstAnswer::Discard: return true;  // the work stays one undo away
    case SaveFirstAnswer::Cancel: return false;
    }
    return false;
}

void Tmainform::SpeedButton1Click()
{
    if (!MayReplaceScene(tr(OpenQuestion))) return;
    const std::optional<QString> path = services_.Dialogs->OpenScene(this);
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
        services_.Messages->Error(this, error);
        return;
    }
    // Behind the box the view shows what was stored before the bad line; then the scene is emptied, and
    // the file it came from is not its file. Nor is the one before: nothing of it is left on screen, and
    // a save to it would write the empty floor over it. The emptied scene is a new one, with nothing to
    // save; the scene before it is one undo away.
    if (!studio
             .LoadText(*bytes, [this] { services_.Messages->Information(this, tr("Invalid file"), tr("information")); })
             .Valid) {
        studio.MarkOpened(std::string());
        return;
    }
    studio.MarkOpened(SystemName(QFileInfo(path).absoluteFilePath()));
}

void Tmainform::SpeedButton7Click()
{
    QString filterSuffix;
    const std::optional<QString> path =
        SaveTarget([this] { return services_.Dialogs->ExportPicture(this); }, &filterSuffix);
    if (!path) return;
    const PictureFormat& format = ExportFormat(*path, filterSuffix);
    // Then the export's own options; cancelling them is cancelling the export, and the view keeps its
    // highlight and ghost.
    ExportOptions options = RememberedExportOptions();
    // The size does not depend on transparency, which a format without it leaves out.
    if (!services_.Dialogs->ChooseExportOptions(this, options, format.KeepsTransparency, studio.State().CurrentZ,
                                                [this](const ExportOptions& o) { return studio.ExportSize(o); }))
        return;
    RememberExportOptions(options);
    SettleAfterDialog();
    std::optional<Studio::ExportJob> job = PrepareExport(format, options, *path);
    if (!job) return;
    // As the export always did, the view then shows the scene without the highlight and ghost until
    // the next move. The picture is encoded and written while the window goes on.
    studio.ShowViewWithoutOverlay();
    exports_->ToFile(std::move(*job), *path);
}

std::optional<Studio::ExportJob> Tmainform::PrepareExport(const PictureFormat& format, const ExportOptions& options,
                                                          const QString& path)
{
    Studio::ExportJob job = studio.PrepareExport(format, options);
    switch (job.Why) {
    case Studio::Exported::Failure::None: return job;
    case Studio::Exported::Failure::NothingToCrop:
        services_.Messages->Information(this, tr("There is nothing to crop: no block is drawn."),
                                        tr("Nothing to Export"));
        break;
    case Studio::Exported::Failure::TooLarge:
        services_.Messages->Error(
            this, tr("Cannot create file \"%1\": the picture would be %2 × %3 pixels, more than %4 on a side "
                     "or %5 MiB of pixels.")
                      .arg(path)
                      .arg(job.Size.W)
                      .arg(job.Size.H)
                      .arg(Studio::MaxPictureSide)
                      .arg(Studio::MaxPictureBytes >> 20));
        break;
    case Studio::Exported::Failure::NoMemory: break;  // not before it is encoded
    }
    return std::nullopt;
}

void Tmainform::CopyPicture()
{
    // Always a PNG, which keeps transparency; the view is not touched. The clipboard gets it once it
    // is encoded.
    std::optional<Studio::ExportJob> job =
        PrepareExport(*PictureFormatOfSuffix("png"), RememberedExportOptions(), "clipboard");
    if (job) exports_->ToClipboard(std::move(*job));
}

ExportOptions Tmainform::RememberedExportOptions() const
{
    return trevalo::RememberedExportOptions(studio.State().CurrentZ);
}

void Tmainform::RememberExportOptions(const ExportOptions& o) { trevalo::RememberExportOptions(o); }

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
    Handle([&] { WMDropFiles(*event); });
}

void Tmainform::WMDropFiles(const QDropEvent& drop, bool anyName)
{
    dd.ReadDrop(drop);
    // Only the first file counts, and only a scene file; anything else is ignored without a word.
    if ((anyName || dd.FileExt.compare(".tr1", Qt::CaseInsensitive) == 0) && MayReplaceScene(tr(OpenQuestion)))
        LoadScene(dd.FileName);
}

}  // namespace trevalo
