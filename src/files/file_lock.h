#pragma once
// A lock on a lock file that the kernel drops when the process dies: a recovery copy whose lock can be
// taken belongs to no living window.
#include <string>

namespace trevalo {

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

}  // namespace trevalo
