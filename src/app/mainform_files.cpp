// The window's file commands: load, save, picture export and dropped files.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

#include <algorithm>

#include "app/dialogs.h"
#include "app/words.h"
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

void Tmainform::SpeedButton2Click() { SaveScene(SaveWait::Started); }

bool Tmainform::SaveScene(SaveWait wait)
{
    const std::optional<QString> path = SaveTarget([this] { return services_.Dialogs->SaveScene(this); });
    if (!path) return false;
    SettleAfterDialog();
    return WriteScene(*path, wait);
}

bool Tmainform::WriteScene(const QString& path, SaveWait wait, bool fallBackToDialog)
{
    // A second save waits for the first, whose failure is told first.
    FinishSave(false);
    // Another window, or another program, may have written the scene's file since it was read or
    // written here, or removed it: the user says whether to write over that. A folder or a FIFO in its
    // place is left to the write, which refuses it and says why.
    const QFileInfo target(path);
    if (SystemName(target.absoluteFilePath()) == studio.SceneFile() && studio.SceneFileChangedOnDisk() &&
        (target.isFile() || !target.exists())) {
        switch (services_.Messages->AskFileChanged(this, path)) {
        case FileChangedAnswer::Replace: break;
        case FileChangedAnswer::SaveAs: return SaveScene(wait);
        case FileChangedAnswer::Cancel: return false;
        }
    }
    // The scene as it is now goes to the writer's thread; edits go on meanwhile.
    saves_->Start(path, studio.SceneText(), studio.Cells(), fallBackToDialog);
    if (wait == SaveWait::Started) return true;
    std::optional<SaveRunner::Outcome> outcome = saves_->Wait();
    return SaveEnded(*outcome, wait, true);
}

bool Tmainform::SaveEnded(SaveRunner::Outcome& outcome, SaveWait wait, bool mayFallBack)
{
    if (!outcome.Error.empty()) {
        services_.Messages->Error(this, CannotCreate(outcome.Path, ReasonInWords(outcome.Error)));
        // Where the scene's own file can no longer be written, the error comes first, then the dialog.
        return mayFallBack && outcome.FallBackToDialog && SaveScene(wait);
    }
    // The file holds the blocks as they were when the save began; the scene is unsaved again if it
    // changed since. Once it is saved, no copy is needed, and none still on its way may come back.
    studio.MarkSaved(*outcome.Cells, SystemName(QFileInfo(outcome.Path).absoluteFilePath()), outcome.Written);
    if (!studio.Unsaved()) {
        keeper_.Saved();
        recoveryTimer_->start();  // until the copy is gone, or noted as ended where it cannot go
    }
    return true;
}

void Tmainform::SaveHasEnded()
{
    // Told once no handler runs, so that its message never comes inside another's.
    if (handlerDepth_ > 0) {
        QTimer::singleShot(SaveOutcomeRetry, this, &Tmainform::SaveHasEnded);
        return;
    }
    std::optional<SaveRunner::Outcome> outcome = saves_->TakeEnded();
    if (outcome) Handle([&] { SaveEnded(*outcome, SaveWait::Started, true); });
}

bool Tmainform::SaveRunning() const { return saves_->Busy(); }

bool Tmainform::FinishSave(bool mayFallBack)
{
    std::optional<SaveRunner::Outcome> outcome = saves_->Wait();
    return !outcome || SaveEnded(*outcome, SaveWait::ForResult, mayFallBack);
}

bool Tmainform::SaveToSceneFile(SaveWait wait)
{
    // Where the file can no longer be written, the error comes first, then the dialog. A scene restored
    // from a recovery copy is saved where the user says, the first time.
    const QString file = FromSystemName(studio.SceneFile());
    if (file.isEmpty()) return SaveScene(wait);
    if (studio.SceneFileNeedsChoosing()) {
        services_.Dialogs->SuggestFileName(file);
        return SaveScene(wait);
    }
    return WriteScene(file, wait, true);
}

bool Tmainform::MayReplaceScene(const QString& question)
{
    // A save under way ends first; then the scene counts as saved only if its file is still what was
    // read or written here.
    FinishSave(true);
    studio.SceneFileChangedOnDisk();
    if (!studio.Unsaved()) return true;
    switch (services_.Messages->AskSaveFirst(this, question, SceneDescription())) {
    case SaveFirstAnswer::Save: return SaveToSceneFile(SaveWait::ForResult);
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
    FinishSave(true);
    QString error;
    FileStamp stamp;
    const std::optional<std::string> bytes = ReadSceneFile(path, error, MaxSceneFileBytes, &stamp);
    if (!bytes) {
        services_.Messages->Error(this, error);
        return;
    }
    // Behind the box the view shows what was stored before the bad line; then the scene is emptied, and
    // the file it came from is not its file. Nor is the one before: nothing of it is left on screen, and
    // a save to it would write the empty floor over it. The emptied scene is a new one, with nothing to
    // save; the scene before it is one undo away.
    const SceneReadResult read = studio.LoadText(
        *bytes, [this] { services_.Messages->Information(this, tr("Invalid file"), tr("information")); });
    if (!read.Valid) {
        studio.MarkOpened(std::string());
        return;
    }
    const std::string file = SystemName(QFileInfo(path).absoluteFilePath());
    if (read.ColorsFault == ColorFault::None) {
        studio.MarkOpened(file, stamp);
        return;
    }
    // The blocks are there, in the presets their lines name; the file's colours are not, so the scene
    // is not what the file holds, and a save writes it as it now stands.
    studio.MarkOpenedNotAsIs(file, stamp);
    services_.Messages->Information(this, ColorLinesFaultText(read.ColorsFault, read.ColorsBadLine), tr("information"));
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
