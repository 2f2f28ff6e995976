#include "files/recovery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "files/atomic_file.h"
#include "files/scene_file.h"

namespace trevalo {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Makes the folder and those above it, for this user only, as state folders are.
int MakeFolders(const std::string& folder)
{
    // Starting at 1 skips the leading slash: "/a/b" makes "/a", then, with no slash left, the
    // whole path.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    // EEXIST is also what a plain file of that name gives, so the result is checked to be a
    // folder.
    if (stat(folder.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// A name no other window, in this process or another, has taken: the time, the process and a count.
std::string NewCopyName()
{
    // The count keeps names apart when two are made within the same millisecond.
    static std::atomic<unsigned> count{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "scene-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" +
           std::to_string(getpid()) + "-" + std::to_string(count++);
}

}  // namespace

// --- a window's copy -----------------------------------------------------------------------------

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {}

RecoveryCopy::~RecoveryCopy()
{
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !asked_ && !working_; });
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    if (base_.empty()) return;
    struct stat info {};
    if (stat((base_ + std::string(RecoveryCopySuffix)).c_str(), &info) != 0)
        unlink((base_ + std::string(RecoveryLockSuffix)).c_str());
}

bool RecoveryCopy::Open(std::string& error)
{
    {
        std::lock_guard lock(mutex_);
        if (lock_.Held()) return true;
    }
    if (const int made = MakeFolders(folder_)) {
        error = Reason(made);
        return false;
    }
    // Nothing is kept where others may read or plant copies.
    if (std::string why = MakeFolderPrivate(folder_); !why.empty()) {
        error = std::move(why);
        return false;
    }
    // The lock is taken under a name no scan looks at, then moved into place, so that no start ever
    // sees this copy's lock file free.
    const std::string base = folder_ + "/" + NewCopyName();
    const std::string pending = folder_ + "/." + NewCopyName() + std::string(RecoveryLockSuffix);
    int failed = 0;
    FileLock lock = FileLock::Try(pending, failed);
    if (!lock.Held()) {
        error = Reason(failed ? failed : EWOULDBLOCK);
        return false;
    }
    if (rename(pending.c_str(), (base + std::string(RecoveryLockSuffix)).c_str()) != 0) {
        error = Reason(errno);
        unlink(pending.c_str());
        return false;
    }
    {
        std::lock_guard guard(mutex_);
        base_ = base;
        lock_ = std::move(lock);
    }
    if (!worker_.joinable()) worker_ = std::thread(&RecoveryCopy::Run, this);
    return true;
}

std::string RecoveryCopy::Path() const
{
    std::lock_guard lock(mutex_);
    return base_.empty() ? std::string() : base_ + std::string(RecoveryCopySuffix);
}

bool RecoveryCopy::Write(std::string text, std::string& error)
{
    if (!Open(error)) return false;
    {
        std::lock_guard lock(mutex_);
        wish_ = std::move(text);
        wishIsScene_ = false;
        asked_ = true;
    }
    wake_.notify_all();
    return true;
}

bool RecoveryCopy::Write(const CellGrid& cells, const RecoveryInfo& info, std::string& error)
{
    if (!Open(error)) return false;
    {
        std::lock_guard lock(mutex_);
        // The worker's first swap leaves this null again, so a second grid is made then; after
        // that the two take turns.
        if (!wishCells_) wishCells_ = CellGrid::Create();
        CopyWorkingRange(cells, *wishCells_);
        wishInfo_ = info;
        wishIsScene_ = true;
        wish_ = std::string();
        asked_ = true;
    }
    wake_.notify_all();
    return true;
}

void RecoveryCopy::Remove()
{
    {
        std::lock_guard lock(mutex_);
        if (!lock_.Held()) return;
        wish_.reset();
        wishIsScene_ = false;
        asked_ = true;
    }
    wake_.notify_all();
}

void RecoveryCopy::Flush()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !asked_ && !working_; });
}

bool RecoveryCopy::Busy()
{
    std::lock_guard lock(mutex_);
    return asked_ || working_;
}

bool RecoveryCopy::WriteNow(std::string text, std::string& error)
{
    if (!Open(error)) return false;
    Flush();
    error = Apply(std::move(text), Path());
    return error.empty();
}

void RecoveryCopy::RemoveNow()
{
    Flush();
    const std::string path = Path();
    if (!path.empty()) Apply(std::nullopt, path);
}

std::optional<std::string> RecoveryCopy::TakeWriteResult()
{
    std::lock_guard lock(mutex_);
    return std::exchange(writeResult_, std::nullopt);
}

bool RecoveryCopy::HasWriteResult() const
{
    std::lock_guard lock(mutex_);
    return writeResult_.has_value();
}

std::string RecoveryCopy::TakeError()
{
    std::lock_guard lock(mutex_);
    return std::exchange(error_, std::string());
}

std::vector<std::string> RecoveryCopy::TakeLeftBehind()
{
    std::lock_guard lock(mutex_);
    return std::exchange(leftBehind_, {});
}

bool RecoveryCopy::HasLeftBehind() const
{
    std::lock_guard lock(mutex_);
    return !leftBehind_.empty();
}

std::string RecoveryCopy::Apply(const std::optional<std::string>& text, const std::string& path)
{
    if (!text) {
        if (unlink(path.c_str()) != 0 && errno != ENOENT) return Reason(errno);
        return {};
    }
    // The user's work, for the user only. A temporary a killed window left is the next start's to look at.
    return WriteFileAtomically(path, *text, 0600, LeftTemporaries::Keep);
}

void RecoveryCopy::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return asked_ || stopping_; });
        if (!asked_) return;
        std::optional<std::string> wish = std::move(wish_);
        const bool scene = std::exchange(wishIsScene_, false);
        const RecoveryInfo info = wishInfo_;
        if (scene) std::swap(wishCells_, workCells_);
        asked_ = false;
        working_ = true;
        const std::string path = base_.empty() ? std::string() : base_ + std::string(RecoveryCopySuffix);
        lock.unlock();
        if (scene) wish = RecoveryText(WriteSceneText(*workCells_), info);
        const std::string failure = path.empty() ? std::string() : Apply(wish, path);
        lock.lock();
        working_ = false;
        if (!failure.empty() && error_.empty()) error_ = failure;
        if (wish) writeResult_ = failure;
        // A copy that cannot be removed is left for good, unless a write for it came meanwhile: its ID is
        // handed on to be noted as ended, and the next write starts another.
        if (!wish && !failure.empty() && !asked_ && !base_.empty()) {
            leftBehind_.push_back(base_.substr(base_.rfind('/') + 1));
            base_.clear();
            lock_.Release();
        }
        done_.notify_all();
    }
}

}  // namespace trevalo
