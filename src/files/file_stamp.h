#pragma once
// Which file a name holds, as far as the system tells it without reading: a file replaced, rewritten or
// touched by anyone since has another stamp.
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

namespace trevalo {

struct FileStamp {
    std::uint64_t Device = 0, Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

inline FileStamp StampOf(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

// The stamp of the file the path names (through symbolic links); nothing when there is none.
inline std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return StampOf(info);
}

}  // namespace trevalo
