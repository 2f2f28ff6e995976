#pragma once
// One window's recovery copy, written by a thread of its own so that a change costs the window a copy
// of the cells and no more.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/file_lock.h"
#include "files/orphans.h"
#include "files/recovery_text.h"
#include "scene/grid.h"

namespace trevalo {

// One window's copy. Writes go to a worker thread, in order, and only the newest wish counts: a removal
// asked for after a write is never undone by that write finishing late.
class RecoveryCopy {
public:
    explicit RecoveryCopy(std::string folder = RecoveryFolder());
    // Waits for the worker. A copy on disk stays, as the unsaved scene's, and is offered at the next
    // start; the lock file goes with the copy.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // The copy is to hold this text. Makes the folder and takes the lock on the first call; false, with
    // the reason in `error`, when that fails (nothing is queued then).
    bool Write(std::string text, std::string& error);
    // The same for a scene: only its working range is copied here, and the writer makes the text, so
    // the caller's thread spends a copy of the cells and no more.
    bool Write(const CellGrid& cells, const RecoveryInfo& info, std::string& error);
    // The copy is to be gone.
    void Remove();
    // Waits until the worker has done everything asked so far.
    void Flush();
    // The same as Write and Remove, done before returning: for a signal or the session's end.
    bool WriteNow(std::string text, std::string& error);
    void RemoveNow();

    // How the newest write the worker finished since the last call went: empty when it wrote the copy,
    // else the reason; nothing when none finished.
    std::optional<std::string> TakeWriteResult();
    bool HasWriteResult() const;  // one finished and not yet taken
    // The first failure of the worker since the last call, writes and removals alike, or empty.
    std::string TakeError();
    // The IDs of copies this window was done with but could not remove (a folder it may no longer
    // write): since the last call. Each is left for good, and the next write starts a copy of another ID.
    std::vector<std::string> TakeLeftBehind();
    bool HasLeftBehind() const;
    const std::string& Folder() const { return folder_; }
    std::string Path() const;
    bool Busy();  // something asked is not yet done

private:
    bool Open(std::string& error);
    void Run();
    std::string Apply(const std::optional<std::string>& text, const std::string& path);

    std::string folder_;
    // folder + "/" + ID, and the lock on ID.lock; empty before the first write and after a copy was left
    // behind. The worker changes them, under the mutex.
    std::string base_;
    FileLock lock_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool asked_ = false;               // a wish waits for the worker
    std::optional<std::string> wish_;  // the text to write, or nothing for a removal
    // A scene to write instead of wish_'s text: its cells, and what the copy says of it. The worker
    // swaps the two grids and makes the text from its own while the next wish may fill the other.
    bool wishIsScene_ = false;
    RecoveryInfo wishInfo_;
    std::unique_ptr<CellGrid> wishCells_;
    std::unique_ptr<CellGrid> workCells_;
    bool working_ = false;
    bool stopping_ = false;
    std::string error_;
    std::optional<std::string> writeResult_;
    std::vector<std::string> leftBehind_;
    std::thread worker_;
};

}  // namespace trevalo
