#pragma once
// When a window's recovery copy is written: no later than a deadline after the first change not yet in
// it, whether changes go on or not; never while a change is under way; removed once the scene is saved or
// closed away; written at once when the process is told to end. A write that fails is tried again, at
// once on the next change and otherwise after a delay that grows, until one works. A copy restored at
// start is adopted and removed once this window's own copy holds its scene. A front end calls Changed
// after every handler and Tick from a timer while Changed or Tick asks for one, and tells the user what
// TakeTrouble and TakeRecovered give.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/recovery.h"
#include "studio/studio.h"

namespace trevalo {

class RecoveryKeeper {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // A copy of an unsaved scene is on disk no later than this after a change, changes or not.
    static constexpr std::chrono::milliseconds Deadline{1000};
    // After a failed write, the next is tried this long after it, twice as long after each further
    // failure, up to the longest.
    static constexpr std::chrono::milliseconds FirstRetry{1000};
    static constexpr std::chrono::milliseconds LongestRetry{30000};

    // Copies go to `folder`; the deadline is kept by `clock` (the steady clock when empty).
    explicit RecoveryKeeper(std::string folder = RecoveryFolder(), Clock clock = {});
    ~RecoveryKeeper();

    // After every handler: the scene may have changed. True when a copy is pending and the caller is to
    // look again (Tick) until Idle.
    bool Changed(const Studio& studio);
    // A look at the deadline: the copy is written once it is due and no change is under way.
    void Tick(const Studio& studio);
    // Nothing pending, nothing to tell and the writer idle: the caller may stop looking.
    bool Idle();

    // The scene is saved, or closed without saving: no copy, and none still on its way may come back.
    void Saved();
    // The program is told to end at once: the copy is written now if the scene is unsaved, removed if
    // not.
    void KeepNow(const Studio& studio);
    // The desktop session is ending: the copy is written now, and the window closes without asking.
    void SessionEnding(const Studio& studio);
    bool Ending() const { return ending_; }

    // At start: the newest orphan of the folder, locked; those that could not be read are set aside and
    // named in `setAside`; `others` is how many whole ones are left for later starts. Copies named in
    // `ended` (by ID) are never offered: their windows ended normally. A folder that others may write
    // offers nothing, and is trouble to tell.
    std::optional<OrphanCopy> TakeOrphan(std::vector<std::string>& setAside, int& others,
                                         const std::vector<std::string>& ended = {});
    // The session has just restored this orphan: it is held until this window's own copy is written,
    // which happens now.
    void Adopt(const Studio& studio, OrphanCopy orphan);

    // Copies are no longer kept: the reason, told once while the trouble lasts, by whichever keeper of
    // the process meets it first; nothing otherwise.
    std::optional<std::string> TakeTrouble();
    // Copies are kept again after trouble that was told: true once.
    bool TakeRecovered();
    bool Troubled() const { return troubled_; }
    // The IDs of copies this window was done with (saved, or closed) but could not remove, since the last
    // call: to be noted as ended, so that no later start offers them as lost work.
    std::vector<std::string> TakeLeftBehind() { return copy_.TakeLeftBehind(); }

    const std::string& Folder() const { return copy_.Folder(); }
    std::string CopyPath() const { return copy_.Path(); }
    void Flush() { copy_.Flush(); }  // waits for the writer

private:
    void Keep(const Studio& studio);
    RecoveryInfo Info(const Studio& studio) const;
    void Failed(std::string reason);  // a write failed: told if it starts trouble, and tried again
    void Worked();                    // a write worked: trouble, if any, is over

    RecoveryCopy copy_;
    Clock clock_;
    std::optional<OrphanCopy> adopted_;  // a restored orphan, held until this window's own copy is written
    bool pending_ = false;
    std::chrono::steady_clock::time_point due_;
    std::uint64_t notedGeneration_ = 0;
    std::int64_t lastChange_ = 0;  // seconds since 1970
    bool troubled_ = false;        // the last write failed
    std::chrono::milliseconds retry_ = FirstRetry;
    std::string trouble_;     // a failure to keep the copy, not yet told
    bool recovered_ = false;  // copies are kept again, not yet told
    bool ending_ = false;     // the session ends: close without asking
};

}  // namespace trevalo
