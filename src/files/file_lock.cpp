#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace trevalo {

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileLock::Release()
{
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

FileLock FileLock::Try(const std::string& path, int& error)
{
    error = 0;
    // An open-file-description lock of flock: two opens in one process exclude each other as two
    // processes do, and the kernel drops it when the process dies.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return {};
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) error = errno;
        close(fd);
        return {};
    }
    return FileLock(fd);
}

}  // namespace trevalo
