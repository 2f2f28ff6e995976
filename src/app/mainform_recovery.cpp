// The window's side of keeping the user's work: the question before an unsaved scene is closed away, the
// timer and the messages of the recovery copy, the offer of a copy left by a window that did not close
// normally, and the ends of a session (logout, a signal). When the copy is written is the keeper's.
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs.h"
#include "app/export_runner.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "app/settings.h"

namespace trevalo {

QString Tmainform::RecoveryCopyPath() const { return FromSystemName(keeper_.CopyPath()); }

void Tmainform::FlushRecovery() { keeper_.Flush(); }

void Tmainform::NoteSceneChange()
{
    if (keeper_.Changed(studio)) recoveryTimer_->start();
}

void Tmainform::RecoveryTick()
{
    keeper_.Tick(studio);
    NoteLeftBehind();
    ShowRecoveryTrouble();
    if (keeper_.Idle()) recoveryTimer_->stop();
}

void Tmainform::NoteLeftBehind()
{
    const std::vector<std::string> left = keeper_.TakeLeftBehind();
    if (left.empty()) return;
    QStringList ids;
    for (const std::string& id : left) ids << FromSystemName(id);
    // A copy that could not be removed is never offered as lost work: the settings say it ended.
    if (!NoteEndedRecoveryCopies(ids)) copyMayComeBack_ = true;
}

void Tmainform::KeepForRecoveryNow() { keeper_.KeepNow(studio); }

void Tmainform::ShowRecoveryTrouble()
{
    if (handlerDepth_ > 0) return;  // once no handler runs
    if (const std::optional<std::string> reason = keeper_.TakeTrouble()) {
        Running running(*this);
        services_.Messages->Error(
            this, tr("Cannot keep a recovery copy of the scene in \"%1\": %2. Unsaved changes will be lost if "
                     "Trevalo does not close normally.")
                      .arg(FromSystemName(keeper_.Folder()), ReasonInWords(*reason)));
    }
    if (keeper_.TakeRecovered()) {
        Running running(*this);
        services_.Messages->Information(
            this, tr("Recovery copies are kept again in \"%1\".").arg(FromSystemName(keeper_.Folder())),
            tr("Recovery"));
    }
}

void Tmainform::EndRecovery()
{
    keeper_.Saved();
    keeper_.Flush();
    keeper_.Tick(studio);
    NoteLeftBehind();
    if (!std::exchange(copyMayComeBack_, false)) return;
    services_.Messages->Information(
        this,
        tr("The recovery copy of the scene in \"%1\" could not be removed, nor noted as no longer needed: the "
           "next start may offer it again.")
            .arg(FromSystemName(keeper_.Folder())),
        tr("Recovery"));
}

void Tmainform::SessionEnding() { keeper_.SessionEnding(studio); }

// --- closing -------------------------------------------------------------------------------------

QString Tmainform::SceneDescription() const
{
    const QString file = FromSystemName(studio.SceneFile());
    if (file.isEmpty()) return tr("The scene has never been saved.");
    return (studio.SceneFileWritten() ? tr("The scene was last saved as \"%1\".")
                                      : tr("The scene was opened from \"%1\"."))
        .arg(file);
}

void Tmainform::closeEvent(QCloseEvent* event)
{
    // An export under way is waited for or cancelled, as the user says, and its error told while the
    // window is there. At the session's end there is no asking.
    // Waiting, the window works on, the progress shows, and the close comes again once the export
    // has ended.
    if (exports_->Busy() && !keeper_.Ending()) {
        Running running(*this);
        switch (services_.Messages->AskExportBeforeClose(this)) {
        case ExportCloseAnswer::KeepOpen:
            closeAfterExports_ = false;  // also after an earlier Wait
            event->ignore();
            return;
        case ExportCloseAnswer::CancelAndClose: exports_->CancelAll(); break;
        case ExportCloseAnswer::Wait:
            closeAfterExports_ = true;
            event->ignore();
            return;
        }
    }
    exports_->Finish();
    // The next start opens as this window is now, at its size when it is not maximised or full
    // screen, and looks where it looks (with two windows, the last to close wins).
    const Rect camera = studio.View().Camera();
    RememberCamera(camera.X, camera.Y);
    const QSize normal = fullScreen_ ? beforeFullScreen_.size() : isMaximized() ? normalGeometry().size() : size();
    const QSize art = ArtSizeOf(normal);
    RememberWindowSize(art.width(), art.height());
    RememberViewZoom(viewZoom_);
    studio.EndPaste();  // whether or not the window then closes
    if (keeper_.Ending()) {
        event->accept();  // the copy stays for the next start
        return;
    }
    // A save under way ends first, its failure told; then the scene counts as saved only if its file
    // is still the one read or written here.
    {
        Running running(*this);
        FinishSave(true);
    }
    studio.SceneFileChangedOnDisk();
    if (!studio.Unsaved()) {
        EndRecovery();
        event->accept();
        return;
    }
    Running running(*this);
    bool close = false, answeredSave = false;
    switch (services_.Messages->AskSaveBeforeClose(this, SceneDescription())) {
    case CloseAnswer::Save:
        close = SaveToSceneFile(SaveWait::ForResult);
        answeredSave = true;
        break;
    case CloseAnswer::CloseWithoutSaving:
        EndRecovery();
        close = true;
        break;
    case CloseAnswer::Cancel: break;
    }
    if (close && answeredSave) EndRecovery();
    if (close) event->accept();
    else event->ignore();
}

// --- the offer at start ------------------------------------------------------------------------

bool Tmainform::OfferRecovery()
{
    std::vector<std::string> setAside, ended;
    const QStringList endedIds = EndedRecoveryCopies();
    for (const QString& id : endedIds) ended.push_back(SystemName(id));
    int others = 0;
    std::optional<OrphanCopy> orphan = keeper_.TakeOrphan(setAside, others, ended);
    // Those that ended and are gone now need noting no longer.
    QStringList still;
    for (const QString& id : endedIds)
        if (QFileInfo::exists(FromSystemName(keeper_.Folder()) + "/" + id + ".tr1")) still << id;
    if (still != endedIds) KeepEndedRecoveryCopies(still);
    ShowRecoveryTrouble();  // a folder that others may write
    TellSetAside(setAside);
    if (!orphan) return false;
    // A copy whose time is out of range says nothing of it.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(orphan->Info.ChangedAt);
    const QString changed = when.isValid() ? QLocale().toString(when, QLocale::LongFormat) : QString();
    const QString file = FromSystemName(orphan->Info.SceneFile);
    QString detail =
        file.isEmpty()
            ? (changed.isEmpty() ? tr("The scene had never been saved.")
                                 : tr("The scene had never been saved. It was last changed on %1.").arg(changed))
            : (changed.isEmpty() ? tr("The scene of \"%1\".").arg(file)
                                 : tr("The scene of \"%1\", last changed on %2.").arg(file, changed));
    if (others == 1) detail += "\n" + tr("1 other unsaved scene waits for a later start.");
    if (others > 1) detail += "\n" + tr("%n other unsaved scenes wait for later starts.", nullptr, others);
    if (!startupFile_.isEmpty()) detail += "\n" + tr("Restoring it does not open \"%1\".").arg(startupFile_);
    for (;;) {
        switch (services_.Messages->OfferRestore(this, detail, others)) {
        case RestoreAnswer::Restore: Restore(*orphan); return true;
        case RestoreAnswer::Discard: orphan->Discard(); return false;
        case RestoreAnswer::Later: return false;  // its lock goes with it: a later start offers it again
        case RestoreAnswer::DiscardAll:
            // Asked once more, as nothing brings them back; a No goes back to the offer.
            if (!services_.Messages->ConfirmDiscardAll(this, others + 1)) continue;
            orphan->Discard();
            DiscardOrphans(ended);
            return false;
        }
    }
}

void Tmainform::DiscardOrphans(const std::vector<std::string>& ended)
{
    // Each in turn, newest first, as the next starts would have offered them; one that cannot be read
    // is set aside, as ever, and said so.
    std::vector<std::string> setAside;
    int left = 0;
    std::set<std::string> gone;  // one that could not be removed is not taken twice
    while (std::optional<OrphanCopy> next = keeper_.TakeOrphan(setAside, left, ended)) {
        if (!gone.insert(next->Path).second) break;
        next->Discard();
    }
    TellSetAside(setAside);
}

void Tmainform::TellSetAside(const std::vector<std::string>& setAside)
{
    if (setAside.empty()) return;
    QStringList names;
    for (const std::string& name : setAside) names << "\"" + FromSystemName(name) + "\"";
    services_.Messages->Error(
        this, setAside.size() == 1
                  ? tr("A recovery copy of a scene could not be read and was set aside as %1.").arg(names.first())
                  : tr("%n recovery copies of scenes could not be read and were set aside as %1.", nullptr,
                       static_cast<int>(setAside.size()))
                        .arg(names.join(", ")));
}

void Tmainform::Restore(OrphanCopy& orphan)
{
    Running running(*this);
    // One step, which undo takes back; unsaved against what its file holds now, or the empty floor.
    studio.RestoreCopy(orphan.Text, orphan.Info.SceneFile);
    keeper_.Adopt(studio, std::move(orphan));
}

}  // namespace trevalo
