#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <utility>

namespace trevalo {

namespace {

constexpr const char* TooLarge = "the file is too large to be a scene";
constexpr const char* NotARegularFile = "Not a regular file";

}  // namespace

std::optional<std::string> ReadWholeStream(std::istream& in, std::string& reason, std::uint64_t maxBytes)
{
    std::string text;
    char buffer[1 << 16];
    // Read in pieces, so that a file growing while it is read cannot take all memory.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // The last piece is usually short: read then reports failure although gcount is above 0,
        // and those bytes still belong to the text.
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            reason = TooLarge;
            return std::nullopt;
        }
    }
    // Plain end of input also stops the loop, with eof and fail set; bad alone marks a real read
    // error.
    if (in.bad()) {
        reason = std::strerror(EIO);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason, std::uint64_t maxBytes,
                                         FileStamp* stamp)
{
    // Opened without waiting, and looked at before anything is read: a FIFO with no writer would block
    // the open itself, and a device may never end.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        close(fd);
        reason = std::move(why);
        return std::nullopt;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return fail(std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return fail(NotARegularFile);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return fail(TooLarge);
    if (stamp) *stamp = StampOf(info);
    // Read straight into the text, with room for what the file says it holds and one byte more, which
    // finds its end. A file that says less (procfs says 0) gets room doubled as it is read, up to the
    // limit: a file that grows while it is read, or never ends, cannot take more memory than that.
    constexpr std::size_t Piece = 1 << 16;
    std::string text;
    text.resize(std::min<std::uint64_t>(std::max<std::uint64_t>(static_cast<std::uint64_t>(info.st_size) + 1, Piece),
                                        maxBytes + 1));
    std::size_t done = 0;
    while (true) {
        if (done == text.size()) {
            if (done >= maxBytes) {
                // Full to the limit: one byte more is too much, and is not made room for.
                char more = 0;
                ssize_t n = 0;
                while ((n = read(fd, &more, 1)) < 0 && errno == EINTR) {}
                if (n < 0) return fail(std::strerror(errno));
                if (n > 0) return fail(TooLarge);
                break;
            }
            text.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * text.size(), maxBytes)));
        }
        const ssize_t n = read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    if (done > maxBytes) {
        reason = TooLarge;
        return std::nullopt;
    }
    text.resize(done);
    if (text.capacity() > 2 * done + Piece) text.shrink_to_fit();  // room the file did not need
    return text;
}

std::optional<std::string> ReadFileTail(const std::string& path, std::size_t bytes, std::string& reason)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> tail;
    if (fstat(fd, &info) != 0) reason = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) reason = NotARegularFile;
    else {
        const auto size = static_cast<std::size_t>(info.st_size);
        const std::size_t want = std::min(size, bytes);
        std::string text(want, '\0');
        std::size_t done = 0;
        while (done < want) {
            // The offset counts from the size seen by fstat: for 20000 bytes and a tail of 16384
            // the reading starts at 3616, and moves on by done after a short read.
            const ssize_t n = pread(fd, text.data() + done, want - done, static_cast<off_t>(size - want + done));
            if (n < 0 && errno == EINTR) continue;
            // Zero means the file has shrunk since fstat. That and a read error both leave done
            // below want, and the incomplete tail is reported as an I/O error instead of being
            // returned.
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
        if (done == want) tail = std::move(text);
        else reason = std::strerror(EIO);
    }
    close(fd);
    return tail;
}

}  // namespace trevalo
