#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace trevalo {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// The file a path names, following a symbolic link so that the link itself stays.
std::string Target(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Creates a new, empty temporary file beside the target: ".name.XXXXXX" with a random tail. Created with
// `mode` (0666 for a user's file) so the kernel applies the process's umask, as for any new file; the caller copies the
// mode of a file being replaced. Returns the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& pattern, std::string& name, mode_t mode)
{
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = pattern;
        for (char& c : name)
            if (c == '\x01') c = Letters[random() % (sizeof Letters - 1)];
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode)
{
    AtomicFileWriter writer;
    if (std::string reason = writer.Open(path, newFileMode); !reason.empty()) return reason;
    if (!writer.Write(bytes)) return writer.Error();
    return writer.Commit();
}

std::string AtomicFileWriter::Open(const std::string& path, mode_t newFileMode)
{
    Abandon();
    error_.clear();
    target_ = Target(path);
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
            if (error == EACCES || error == EPERM || error == EROFS)
                return error_ = Reason(error) + " (the file is read-only)";
            return error_ = Reason(error);
        }
        // Its other names would keep the old content while this one got the new.
        if (info.st_nlink > 1)
            return error_ = "The file has other names (hard links), which replacing it would separate from it";
    }
    const std::size_t slash = target_.rfind('/');
    folder_ = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    const std::string pattern =
        folder_ + (folder_.back() == '/' ? "" : "/") + "." + name + "." + std::string(6, '\x01');
    const int fd = CreateTemporary(pattern, temp_, newFileMode);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            return error_ = Reason(error) + " (the folder cannot be written)";
        return error_ = Reason(error);
    }
    fd_ = fd;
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

std::string AtomicFileWriter::Commit()
{
    if (fd_ < 0) return error_.empty() ? Reason(EBADF) : error_;
    // Write, flush the file, rename, flush the folder: after a crash the name holds the old file or the
    // whole new one.
    if (fsync(fd_) != 0) return Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp_.c_str());
        temp_.clear();
        return error_ = Reason(error);
    }
    if (rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        unlink(temp_.c_str());
        temp_.clear();
        return error_ = Reason(error);
    }
    temp_.clear();
    // The rename is done and cannot be taken back; a folder that cannot be flushed leaves it to the
    // system's own time.
    const int dir = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return {};
}

void AtomicFileWriter::Abandon()
{
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
}

std::string AtomicFileWriter::Fail(int error)
{
    Abandon();
    return error_ = Reason(error);
}

}  // namespace trevalo
