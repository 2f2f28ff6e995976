#pragma once
// Recovery copies: while a window's scene is unsaved, a scene file in the state folder holds it, so that
// a crash, a kill or a logout loses nothing. Each window owns its copy through a lock on a file beside
// it, which the kernel drops when the process dies; a copy whose lock can be taken is an orphan, left by
// a window that did not close normally, and the next start offers it.
//
// In the folder, for a copy named ID: "ID.tr1", the copy; "ID.lock", its lock file; "ID.tr1.corrupt", a
// copy that could not be read, set aside. Files starting with "." are the atomic writes' temporaries.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "scene/grid.h"

namespace trevalo {

// $XDG_STATE_HOME/trevalo, or ~/.local/state/trevalo when that is unset or not an absolute path.
std::string RecoveryFolder();

// What a copy says of the scene besides its blocks.
struct RecoveryInfo {
    std::string SceneFile;       // the file the scene was last saved to or loaded from; empty for none
    std::int64_t ChangedAt = 0;  // the last change, in seconds since 1970
};

// A copy's text: the scene file's text, then comment lines that the scene reader passes over, naming the
// file and the time and ending with a line that a cut-short copy lacks.
std::string RecoveryText(std::string_view sceneText, const RecoveryInfo& info);
// Whether the text is a whole copy: a valid scene whose last line closes it. The info is read from it.
bool ReadRecoveryText(std::string_view text, RecoveryInfo& info);

// One held lock on a lock file: released when this goes, or handed on.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // The lock on `path` (made if missing), or an empty FileLock when another holder has it or it cannot
    // be opened; `error` then holds the reason (nothing when it is only held).
    static FileLock Try(const std::string& path, int& error);
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// A copy that no living window owns, locked by this start for as long as this object lives.
struct OrphanCopy {
    std::string Path;  // the copy itself
    std::string Text;  // read in full
    RecoveryInfo Info;
    FileLock Lock;
    // Deletes the copy and its lock file: the user discarded it, or it has been taken over.
    void Discard();
};

// The newest orphan in the folder that reads as a whole copy, locked for the caller. Every orphan is read
// in full: those that do not read as whole copies are renamed aside and their new names added to
// `setAside`; lock files left without a copy are removed. Nothing when there is no whole orphan or no
// folder.
std::optional<OrphanCopy> TakeNewestOrphan(const std::string& folder, std::vector<std::string>& setAside);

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

    // The first failure of the worker since the last call, as "reason", or empty.
    std::string TakeError();
    const std::string& Folder() const { return folder_; }
    std::string Path() const { return base_.empty() ? std::string() : base_ + ".tr1"; }
    bool Busy();  // something asked is not yet done

private:
    bool Open(std::string& error);
    void Run();
    std::string Apply(const std::optional<std::string>& text);

    std::string folder_;
    std::string base_;  // folder + "/" + ID
    FileLock lock_;

    std::mutex mutex_;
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
    std::thread worker_;
};

}  // namespace trevalo
