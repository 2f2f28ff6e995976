#include "studio/recovery_keeper.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace trevalo {

namespace {

// How many keepers of the process cannot keep their copies: trouble is told when the first meets it,
// and its end when the last is over it, so that several windows never tell the same trouble twice.
std::atomic<int> troubledKeepers{0};
std::atomic<bool> troubleTold{false};  // by one of them, while the trouble lasts

std::int64_t SecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(std::string folder, Clock clock)
    : copy_(std::move(folder)), clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); })
{}

RecoveryKeeper::~RecoveryKeeper()
{
    if (troubled_ && --troubledKeepers == 0) troubleTold = false;  // nobody left to tell
}

RecoveryInfo RecoveryKeeper::Info(const Studio& studio) const { return {studio.SceneFile(), lastChange_}; }

bool RecoveryKeeper::Changed(const Studio& studio)
{
    if (studio.SceneGeneration() == notedGeneration_) return false;
    notedGeneration_ = studio.SceneGeneration();
    lastChange_ = SecondsNow();
    ending_ = false;  // the session went on after all
    // While copies fail, the next change is tried at once.
    if (troubled_) {
        pending_ = true;
        due_ = clock_();
        return true;
    }
    // A deadline from the first change not yet in the copy, not a wait for a pause: changes that go on
    // do not put it off.
    if (pending_) return false;
    pending_ = true;
    due_ = clock_() + Deadline;
    return true;
}

void RecoveryKeeper::Tick(const Studio& studio)
{
    if (std::optional<std::string> result = copy_.TakeWriteResult()) {
        if (result->empty()) Worked();
        else Failed(std::move(*result));
    }
    // A scene half-way through a change (a load whose bad line is being reported) is not copied.
    if (pending_ && clock_() >= due_ && !studio.Changing()) Keep(studio);
}

bool RecoveryKeeper::Idle()
{
    // A write the worker finished between a tick's start of it and this look has an outcome still to be
    // taken: a failure then is told, and tried again, at the next tick.
    return !pending_ && trouble_.empty() && !recovered_ && !copy_.Busy() && !copy_.HasWriteResult() &&
           !copy_.HasLeftBehind();
}

void RecoveryKeeper::Keep(const Studio& studio)
{
    pending_ = false;
    if (!studio.Unsaved()) {
        copy_.Remove();
        return;
    }
    std::string failed;
    if (!copy_.Write(studio.Cells(), Info(studio), failed)) Failed(std::move(failed));
}

void RecoveryKeeper::Failed(std::string reason)
{
    if (!troubled_) {
        troubled_ = true;
        retry_ = FirstRetry;
        // Told by the first keeper of the process to meet it.
        if (troubledKeepers++ == 0) {
            trouble_ = std::move(reason);
            troubleTold = true;
        }
    } else {
        retry_ = std::min(2 * retry_, LongestRetry);
    }
    // Tried again, with whatever the scene is by then.
    if (!pending_) {
        pending_ = true;
        due_ = clock_() + retry_;
    }
}

void RecoveryKeeper::Worked()
{
    if (!troubled_) return;
    troubled_ = false;
    retry_ = FirstRetry;
    trouble_.clear();
    // The end is told by the last keeper to get over it, if the trouble was told.
    if (--troubledKeepers == 0 && troubleTold.exchange(false)) recovered_ = true;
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
        Worked();
    } else {
        Failed(std::move(failed));
    }
}

void RecoveryKeeper::SessionEnding(const Studio& studio)
{
    KeepNow(studio);
    ending_ = true;
}

std::optional<OrphanCopy> RecoveryKeeper::TakeOrphan(std::vector<std::string>& setAside, int& others,
                                                     const std::vector<std::string>& ended)
{
    std::string untrusted;
    std::optional<OrphanCopy> orphan = TakeNewestOrphan(copy_.Folder(), setAside, &others, &ended, &untrusted);
    if (!untrusted.empty()) Failed(std::move(untrusted));
    return orphan;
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
    return std::exchange(trouble_, std::string());
}

bool RecoveryKeeper::TakeRecovered() { return std::exchange(recovered_, false); }

}  // namespace trevalo
