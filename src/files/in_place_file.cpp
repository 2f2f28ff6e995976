/*
 * Writes bytes into the file itself instead of a replacement. The first failure stays in error_,
 * which makes Write refuse further bytes and Close report it, so a caller can check once at the
 * end.
 */
#include "files/in_place_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace trevalo {

InPlaceFileWriter::~InPlaceFileWriter()
{
    if (fd_ >= 0) ::close(fd_);
}

std::string InPlaceFileWriter::Open(const std::string& path)
{
    // Not emptied at open: a FIFO or a device would be opened (and perhaps waited on) first.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) return error_ = std::strerror(errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return error_ = std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return error_ = "Not a regular file";
    // O_NONBLOCK was for the open alone, so the flags are cleared; emptying waits until the file
    // is known to be regular.
    if (::fcntl(fd_, F_SETFL, 0) != 0 || ::ftruncate(fd_, 0) != 0) return error_ = std::strerror(errno);
    return {};
}

bool InPlaceFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0 || !error_.empty()) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A short write goes round again with the rest. Zero bytes taken would loop forever, so it
        // counts as a full disk.
        if (n <= 0) {
            error_ = std::strerror(n < 0 ? errno : ENOSPC);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string InPlaceFileWriter::Close()
{
    if (fd_ < 0) return error_.empty() ? "not open" : error_;
    const int fd = fd_;
    // Cleared first, so the destructor cannot close the descriptor again.
    fd_ = -1;
    if (::close(fd) != 0 && error_.empty()) error_ = std::strerror(errno);
    return error_;
}

}  // namespace trevalo
