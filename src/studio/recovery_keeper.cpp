#include "studio/recovery_keeper.h"

#include <atomic>
#include <utility>

namespace trevalo {

namespace {

// A failure to keep a copy is reported once per run, whichever window meets it first.
std::atomic<bool> troubleReported{false};

std::int64_t SecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(std::string folder, Clock clock)
    : copy_(std::move(folder)), clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); })
{}

RecoveryInfo RecoveryKeeper::Info(const Studio& studio) const { return {studio.SceneFile(), lastChange_}; }

bool RecoveryKeeper::Changed(const Studio& studio)
{
    if (studio.SceneGeneration() == notedGeneration_) return false;
    notedGeneration_ = studio.SceneGeneration();
    lastChange_ = SecondsNow();
    ending_ = false;  // the session went on after all
    // A deadline from the first change not yet in the copy, not a wait for a pause: changes that go on
    // do not put it off.
    if (pending_) return false;
    pending_ = true;
    due_ = clock_() + Deadline;
    return true;
}

void RecoveryKeeper::Tick(const Studio& studio)
{
    // A scene half-way through a change (a load whose bad line is being reported) is not copied.
    if (pending_ && clock_() >= due_ && !studio.Changing()) Keep(studio);
    if (std::string failed = copy_.TakeError(); !failed.empty() && trouble_.empty()) trouble_ = std::move(failed);
}

bool RecoveryKeeper::Idle() { return !pending_ && trouble_.empty() && !copy_.Busy(); }

void RecoveryKeeper::Keep(const Studio& studio)
{
    pending_ = false;
    if (!studio.Unsaved()) {
        copy_.Remove();
        return;
    }
    std::string failed;
    if (!copy_.Write(studio.Cells(), Info(studio), failed)) trouble_ = std::move(failed);
}

void RecoveryKeeper::Saved()
{
    // A write still waiting or under way is overtaken: the removal is done after it.
    pending_ = false;
    copy_.Remove();
    if (adopted_) adopted_->Discard();
}

void RecoveryKeeper::KeepNow(const Studio& studio)
{
    pending_ = false;
    if (!studio.Unsaved()) {
        copy_.RemoveNow();
        if (adopted_) adopted_->Discard();
        return;
    }
    std::string failed;
    if (copy_.WriteNow(RecoveryText(studio.SceneText(), Info(studio)), failed)) {
        if (adopted_) adopted_->Discard();  // the restored copy goes once this window's own is written
    } else {
        trouble_ = std::move(failed);
    }
}

void RecoveryKeeper::SessionEnding(const Studio& studio)
{
    KeepNow(studio);
    ending_ = true;
}

std::optional<OrphanCopy> RecoveryKeeper::TakeOrphan(std::vector<std::string>& setAside, int& others) const
{
    return TakeNewestOrphan(copy_.Folder(), setAside, &others);
}

void RecoveryKeeper::Adopt(const Studio& studio, OrphanCopy orphan)
{
    notedGeneration_ = studio.SceneGeneration();
    lastChange_ = orphan.Info.ChangedAt;
    adopted_ = std::move(orphan);
    KeepNow(studio);
}

std::optional<std::string> RecoveryKeeper::TakeTrouble()
{
    if (trouble_.empty()) return std::nullopt;
    std::string reason = std::exchange(trouble_, std::string());
    if (troubleReported.exchange(true)) return std::nullopt;
    return reason;
}

}  // namespace trevalo
