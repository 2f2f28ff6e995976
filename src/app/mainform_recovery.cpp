// The window's side of keeping the user's work: the question before an unsaved scene is closed away, the
// recovery copy brought up to date by a deadline after every change, the offer of a copy left by a
// window that did not close normally, and the ends of a session (logout, a signal).
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimer>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs.h"
#include "app/file_io.h"
#include "app/mainform.h"
#include "files/scene_file.h"

namespace trevalo {

namespace {

// A failure to keep a copy is shown once per run, whichever window meets it first.
bool recoveryTroubleShown = false;
// How often a pending copy's deadline is looked at.
constexpr std::chrono::milliseconds RecoveryLook{100};

std::int64_t SecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QString FromSystem(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }
std::string ToSystem(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

void Tmainform::SetUpRecovery(const Services& services)
{
    clock_ = services.Clock ? services.Clock : [] { return std::chrono::steady_clock::now(); };
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setInterval(RecoveryLook);
    connect(recoveryTimer_, &QTimer::timeout, this, &Tmainform::RecoveryTick);
}

QString Tmainform::RecoveryCopyPath() const { return FromSystem(recovery_.Path()); }

void Tmainform::FlushRecovery() { recovery_.Flush(); }

// --- the copy ------------------------------------------------------------------------------------

void Tmainform::NoteSceneChange()
{
    if (studio.SceneGeneration() == notedGeneration_) return;
    notedGeneration_ = studio.SceneGeneration();
    lastChange_ = SecondsNow();
    ending_ = false;  // the session went on after all
    // A deadline from the first change not yet in the copy, not a wait for a pause: changes that go on
    // do not put it off.
    if (recoveryPending_) return;
    recoveryPending_ = true;
    recoveryDue_ = clock_() + RecoveryDeadline;
    recoveryTimer_->start();
}

void Tmainform::RecoveryTick()
{
    // A scene half-way through a change (a load whose bad line is being reported) is not copied.
    if (recoveryPending_ && clock_() >= recoveryDue_ && !studio.Changing()) KeepRecoveryCopy();
    if (const std::string failed = recovery_.TakeError(); !failed.empty() && recoveryTrouble_.isEmpty())
        recoveryTrouble_ = FromSystem(failed);
    ShowRecoveryTrouble();
    if (!recoveryPending_ && recoveryTrouble_.isEmpty() && !recovery_.Busy()) recoveryTimer_->stop();
}

void Tmainform::KeepRecoveryCopy()
{
    recoveryPending_ = false;
    if (!studio.Unsaved()) {
        recovery_.Remove();
        return;
    }
    std::string failed;
    if (!recovery_.Write(studio.Cells(), {ToSystem(sceneFile_), lastChange_}, failed))
        recoveryTrouble_ = FromSystem(failed);
}

void Tmainform::ForgetRecoveryCopy()
{
    // A write still waiting or under way is overtaken: the removal is done after it.
    recoveryPending_ = false;
    recovery_.Remove();
    if (adopted_) adopted_->Discard();
}

void Tmainform::KeepForRecoveryNow()
{
    recoveryPending_ = false;
    if (!studio.Unsaved()) {
        recovery_.RemoveNow();
        if (adopted_) adopted_->Discard();
        return;
    }
    std::string failed;
    if (recovery_.WriteNow(RecoveryText(studio.SceneText(), {ToSystem(sceneFile_), lastChange_}), failed)) {
        if (adopted_) adopted_->Discard();  // the restored copy goes once this window's own is written
    } else {
        recoveryTrouble_ = FromSystem(failed);
    }
}

void Tmainform::ShowRecoveryTrouble()
{
    if (recoveryTrouble_.isEmpty() || handlerDepth_ > 0) return;
    const QString reason = std::exchange(recoveryTrouble_, QString());
    if (std::exchange(recoveryTroubleShown, true)) return;
    Running running(*this);
    messages_->Error(this, QString("Cannot keep a recovery copy of the scene in \"%1\": %2. Unsaved changes will be "
                                   "lost if Trevalo does not close normally.")
                               .arg(FromSystem(recovery_.Folder()), reason));
}

void Tmainform::SessionEnding()
{
    KeepForRecoveryNow();
    ending_ = true;
}

// --- closing -------------------------------------------------------------------------------------

QString Tmainform::SceneDescription() const
{
    return sceneFile_.isEmpty() ? QString("The scene has never been saved.")
                                : QString("The scene was last saved as \"%1\".").arg(sceneFile_);
}

void Tmainform::closeEvent(QCloseEvent* event)
{
    studio.EndPaste();  // whether or not the window then closes
    if (ending_) {
        event->accept();  // the copy stays for the next start
        return;
    }
    if (!studio.Unsaved()) {
        ForgetRecoveryCopy();
        recovery_.Flush();
        event->accept();
        return;
    }
    Running running(*this);
    bool close = false;
    switch (messages_->AskSaveBeforeClose(this, SceneDescription())) {
    case CloseAnswer::Save: close = SaveScene(); break;
    case CloseAnswer::CloseWithoutSaving:
        ForgetRecoveryCopy();
        recovery_.Flush();
        close = true;
        break;
    case CloseAnswer::Cancel: break;
    }
    if (close) event->accept();
    else event->ignore();
}

// --- the offer at start ------------------------------------------------------------------------

bool Tmainform::OfferRecovery()
{
    std::vector<std::string> setAside;
    std::optional<OrphanCopy> orphan = TakeNewestOrphan(recovery_.Folder(), setAside);
    if (!setAside.empty()) {
        QStringList names;
        for (const std::string& name : setAside) names << "\"" + FromSystem(name) + "\"";
        messages_->Error(
            this,
            QString("A recovery copy of a scene could not be read and was set aside as %1.").arg(names.join(", ")));
    }
    if (!orphan) return false;
    const QString changed =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(orphan->Info.ChangedAt), QLocale::LongFormat);
    QString detail =
        orphan->Info.SceneFile.empty()
            ? QString("The scene had never been saved. It was last changed on %1.").arg(changed)
            : QString("The scene of \"%1\", last changed on %2.").arg(FromSystem(orphan->Info.SceneFile), changed);
    if (!startupFile_.isEmpty()) detail += QString("\nRestoring it does not open \"%1\".").arg(startupFile_);
    switch (messages_->OfferRestore(this, detail)) {
    case RestoreAnswer::Restore: Restore(*orphan); return true;
    case RestoreAnswer::Discard: orphan->Discard(); return false;
    case RestoreAnswer::Later: return false;  // its lock goes with it: a later start offers it again
    }
    return false;
}

void Tmainform::Restore(OrphanCopy& orphan)
{
    Running running(*this);
    studio.LoadText(orphan.Text);  // one step, which undo takes back
    // Unsaved against what its file holds now, or against the empty floor.
    sceneFile_ = FromSystem(orphan.Info.SceneFile);
    std::unique_ptr<CellGrid> saved = CellGrid::Create();
    QString unreadable;
    if (const std::optional<std::string> bytes =
            sceneFile_.isEmpty() ? std::nullopt : ReadSceneFile(sceneFile_, unreadable);
        bytes && !ReadSceneText(*bytes, *saved).Valid)
        saved = CellGrid::Create();
    studio.MarkSaved(*saved);
    notedGeneration_ = studio.SceneGeneration();
    lastChange_ = orphan.Info.ChangedAt;
    adopted_ = std::move(orphan);
    KeepForRecoveryNow();
}

}  // namespace trevalo
