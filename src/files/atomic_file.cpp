#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <set>

namespace trevalo {

namespace {

constexpr std::string_view TemporaryTag = ".trevalo-";
constexpr std::size_t RandomLetters = 6;

std::string Reason(int error) { return std::strerror(error); }

// The file a path names, following a symbolic link so that the link itself stays.
std::string TargetOf(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool FolderError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The named temporaries this process is writing, for a process told to end at once.
std::mutex beingWrittenMutex;
std::set<std::string> beingWritten;

void NoteBeingWritten(const std::string& name)
{
    const std::lock_guard lock(beingWrittenMutex);
    beingWritten.insert(name);
}

void NoteWritten(const std::string& name)
{
    const std::lock_guard lock(beingWrittenMutex);
    beingWritten.erase(name);
}

std::mutex hookMutex;
std::function<void(const std::string&)> flushHook;

void RunFlushHook(const std::string& path)
{
    std::function<void(const std::string&)> hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = flushHook;
    }
    if (hook) hook(path);
}

// `pattern` with its last RandomLetters characters made random.
std::string RandomName(const std::string& pattern)
{
    static std::mutex randomMutex;
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::lock_guard lock(randomMutex);
    std::string name = pattern;
    for (std::size_t i = name.size() - RandomLetters; i < name.size(); ++i)
        name[i] = Letters[random() % (sizeof Letters - 1)];
    return name;
}

// Creates a new, empty temporary file with a name of `pattern`. Created with `mode` (0666 for a user's
// file) so the kernel applies the process's umask, as for any new file; the caller copies the mode of a
// file being replaced. Returns the descriptor, or -1 with errno set.
int CreateNamedTemporary(const std::string& pattern, std::string& name, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = RandomName(pattern);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Whether a name is a temporary of these writes: ".", a name, ".trevalo-", six letters.
bool IsTemporaryName(std::string_view name)
{
    const std::size_t tail = TemporaryTag.size() + RandomLetters;
    return name.size() > 1 + tail && name.front() == '.' &&
           name.substr(name.size() - tail, TemporaryTag.size()) == TemporaryTag;
}

// Removes the temporaries of the folder that no living writer holds: a writer keeps its lock until its
// file is in place or gone.
void RemoveLeftTemporaries(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> left;
    while (const dirent* entry = readdir(dir))
        if (IsTemporaryName(entry->d_name)) left.push_back(folder + "/" + entry->d_name);
    closedir(dir);
    for (const std::string& path : left) {
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        // Removed only while locked here, and only if the name still holds the file that was locked.
        if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            unlink(path.c_str());
        close(fd);
    }
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode)
{
    return WriteFileAtomically(path, bytes, newFileMode, LeftTemporaries::Remove);
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode,
                                LeftTemporaries left)
{
    AtomicFileWriter writer;
    if (std::string reason = writer.Open(path, newFileMode, left); !reason.empty()) return reason;
    if (!writer.Write(bytes)) return writer.Error();
    return writer.Commit();
}

std::string AtomicFileWriter::Open(const std::string& path, mode_t newFileMode, LeftTemporaries left)
{
    Abandon();
    error_.clear();
    written_.reset();
    flushed_ = false;
    target_ = TargetOf(path);
    struct stat info {};
    const bool replacing = stat(target_.c_str(), &info) == 0;
    if (replacing) {
        if (S_ISDIR(info.st_mode)) return error_ = Reason(EISDIR);
        // A FIFO, a device or a socket stays what it is.
        if (!S_ISREG(info.st_mode)) return error_ = "Not a regular file";
        // A file the user may not write is not replaced behind its back, even in a folder they may
        // write; root may, as a direct write would let it.
        if (access(target_.c_str(), W_OK) != 0) {
            const int error = errno;
            if (FolderError(error)) return error_ = Reason(error) + " (the file is read-only)";
            return error_ = Reason(error);
        }
        // Its other names would keep the old content while this one got the new.
        if (info.st_nlink > 1)
            return error_ = "The file has other names (hard links), which replacing it would separate from it";
    }
    const std::size_t slash = target_.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    left_ = left;
    if (left == LeftTemporaries::Remove) RemoveLeftTemporaries(folder_);
    // A name near the longest a folder takes leaves less of itself in the temporary's.
    const std::size_t extra = 1 + TemporaryTag.size() + RandomLetters;
    const std::string stem = name.substr(0, NAME_MAX > extra ? NAME_MAX - extra : 0);
    pattern_ = folder_ + (folder_.back() == '/' ? "" : "/") + "." + stem + std::string(TemporaryTag) +
               std::string(RandomLetters, 'X');
    // Nameless where the file system allows it; named all along where it does not.
    int fd = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode);
    unnamed_ = fd >= 0;
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        fd = CreateNamedTemporary(pattern_, temp_, newFileMode);
        if (fd >= 0) NoteBeingWritten(temp_);
    }
    if (fd < 0) {
        const int error = errno;
        temp_.clear();
        if (FolderError(error)) return error_ = Reason(error) + " (the folder cannot be written)";
        return error_ = Reason(error);
    }
    fd_ = fd;
    // Held until the file is in place or gone: Open in another process leaves it alone.
    if (flock(fd_, LOCK_EX) != 0) return Fail(errno);
    // A file that is replaced keeps its owner and group where this process may give them, then its mode
    // (after the owner, which may clear set-id bits).
    if (replacing) {
        if (fchown(fd_, info.st_uid, info.st_gid) != 0 && errno != EPERM) return Fail(errno);
        if (fchmod(fd_, info.st_mode & 07777) != 0) return Fail(errno);
    }
    return {};
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0) {
        if (error_.empty()) error_ = Reason(EBADF);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(n < 0 ? errno : EIO);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string AtomicFileWriter::Flush()
{
    if (fd_ < 0) return error_.empty() ? error_ = Reason(EBADF) : error_;
    RunFlushHook(target_);
    // Where a killed writer's whole temporary is kept for the next start, it has its name before the
    // flush, which is the long wait: a kill then leaves it, whole.
    if (unnamed_ && left_ == LeftTemporaries::Keep)
        if (std::string failed = NameTemporary(); !failed.empty()) return failed;
    if (fsync(fd_) != 0) return Fail(errno);
    flushed_ = true;
    return {};
}

std::string AtomicFileWriter::NameTemporary()
{
    int error = 0;
    temp_ = Name(error);
    if (temp_.empty()) return Fail(error);
    unnamed_ = false;
    return {};
}

std::string AtomicFileWriter::Name(int& error)
{
    // Linked under a temporary name first: a link cannot replace a name, a rename can.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = RandomName(pattern_);
        NoteBeingWritten(name);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0))
            return name;
        error = errno;
        NoteWritten(name);
        if (error != EEXIST) return {};
    }
    error = EEXIST;
    return {};
}

std::string AtomicFileWriter::Commit(bool syncFolder)
{
    if (fd_ < 0) return error_.empty() ? Reason(EBADF) : error_;
    // Written, flushed, named, renamed, then the folder flushed: after a crash the name holds the old
    // file or the whole new one.
    if (!flushed_)
        if (std::string failed = Flush(); !failed.empty()) return failed;
    if (unnamed_)
        if (std::string failed = NameTemporary(); !failed.empty()) return failed;
    if (rename(temp_.c_str(), target_.c_str()) != 0) return Fail(errno);
    NoteWritten(temp_);
    temp_.clear();
    struct stat info {};
    if (fstat(fd_, &info) == 0) written_ = StampOf(info);
    // The lock goes with the descriptor, once no temporary name is left. Every byte is on disk already.
    close(fd_);
    fd_ = -1;
    if (syncFolder) SyncFolder();
    return {};
}

void AtomicFileWriter::SyncFolder() const
{
    // The rename is done and cannot be taken back; a folder that cannot be flushed leaves it to the
    // system's own time.
    const int dir = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    RunFlushHook(folder_);
    fsync(dir);
    close(dir);
}

void AtomicFileWriter::Abandon()
{
    // The name goes while the lock is still held.
    if (!temp_.empty()) {
        unlink(temp_.c_str());
        NoteWritten(temp_);
    }
    temp_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    unnamed_ = false;
}

std::string AtomicFileWriter::Fail(int error)
{
    Abandon();
    return error_ = Reason(error);
}

void RemoveTemporariesBeingWritten()
{
    const std::lock_guard lock(beingWrittenMutex);
    for (const std::string& name : beingWritten) unlink(name.c_str());
    beingWritten.clear();
}

void SetFlushHookForTests(std::function<void(const std::string&)> hook)
{
    const std::lock_guard lock(hookMutex);
    flushHook = std::move(hook);
}

}  // namespace trevalo
