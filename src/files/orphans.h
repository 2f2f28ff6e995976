#pragma once
// Recovery copies left behind. While a window's scene is unsaved, a scene file in the state folder holds
// it, so that a crash, a kill or a logout loses nothing. Each window owns its copy through a lock on a
// file beside it; a copy whose lock can be taken is an orphan, left by a window that did not close
// normally, and the next start offers it.
//
// In the folder, for a copy named ID: "ID.tr1", the copy; "ID.lock", its lock file; "ID.tr1.corrupt", a
// copy that could not be read, set aside. Files starting with "." are the atomic writes' temporaries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_lock.h"
#include "files/recovery_text.h"

namespace trevalo {

constexpr std::string_view RecoveryCopySuffix = ".tr1";
constexpr std::string_view RecoveryLockSuffix = ".lock";

// $XDG_STATE_HOME/trevalo, or ~/.local/state/trevalo when that is unset or not an absolute path.
std::string RecoveryFolder();

// Copies are the user's unsaved work, and a copy names the file its scene is saved to: a folder that
// others may write is never trusted, as private state folders never are. The folder must be this user's
// own and writable by nobody else; one that is the user's own is made so (mode 0700). The reason when it
// is not and cannot be made so; nothing when it is, or is not there.
std::string MakeFolderPrivate(const std::string& folder);
// Whether a file in the folder is one this user wrote for itself: a regular file (not a link), the
// user's own, writable by nobody else.
bool IsOwnPrivateFile(const std::string& path);

// A copy that no living window owns, locked by this start for as long as this object lives.
struct OrphanCopy {
    std::string Path;  // the copy itself
    std::string Text;  // read in full
    RecoveryInfo Info;
    FileLock Lock;
    // Deletes the copy and its lock file: the user discarded it, or it has been taken over.
    void Discard();
};

// The newest orphan in the folder that reads as a whole copy, locked for the caller. A copy whose window
// died after writing it whole but before putting it in place is put in place first; a copy whose
// blocks its scene's file holds now is removed, not offered. Orphans are read in full from the newest
// down until one is offered; those that do not read as whole copies are renamed aside and their new
// names added to `setAside`. Older orphans are only counted into `others`, when given: each whose
// closing lines are whole (one that lacks them is set aside too). Their scenes are read when their turn
// comes, so a count may include a copy that then proves unreadable or saved. Lock files left without a
// copy are removed. Nothing when there is no whole orphan or no folder.
//
// Only copies this user wrote are looked at (IsOwnPrivateFile), and none at all in a folder that is not
// private (MakeFolderPrivate), whose reason goes to `untrusted` when given. Copies named in `ended` (by
// their ID, the name without ".tr1") belong to windows that closed normally or saved but could not
// remove them: they are removed where they can be, and never offered.
std::optional<OrphanCopy> TakeNewestOrphan(const std::string& folder, std::vector<std::string>& setAside,
                                           int* others = nullptr, const std::vector<std::string>* ended = nullptr,
                                           std::string* untrusted = nullptr);

}  // namespace trevalo
