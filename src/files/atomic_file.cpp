#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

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

mode_t NewFileMode(const std::string& target)
{
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::string target = Target(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return Reason(EISDIR);
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + (folder.back() == '/' ? "" : "/") + "." + name + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = mkstemp(temp.data());
    if (fd < 0) return Reason(errno);
    const auto fail = [&](int error) {
        close(fd);
        unlink(temp.data());
        return Reason(error);
    };
    if (fchmod(fd, NewFileMode(target)) != 0) return fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) return fail(errno);
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.data());
        return Reason(error);
    }
    if (rename(temp.data(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temp.data());
        return Reason(error);
    }
    return {};
}

}  // namespace trevalo
