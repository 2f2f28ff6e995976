#pragma once
// Reading a whole file into memory before anything else looks at it, with a limit on its size.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "files/file_stamp.h"

namespace trevalo {

// Larger files cannot be scenes: the text of a scene whose every cell of the working range is taken,
// with the longest numbers, is about 6.5 MB. The limit is counted in bytes read, whatever the file
// says of its size: a file of procfs says 0 and may never end.
constexpr std::uint64_t MaxSceneFileBytes = 16ull << 20;

// The whole file, or nothing with the system's reason in `reason`. A folder, anything that is not a
// regular file (a FIFO, a device, a socket: refused at once, without waiting for it), a file above
// maxBytes and a file that grows past it while it is read are refused too; no more than maxBytes and a
// piece are ever read. `stamp`, when given, gets the stamp of the file that was read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason,
                                         std::uint64_t maxBytes = MaxSceneFileBytes, FileStamp* stamp = nullptr);
// The last `bytes` of a regular file (all of it when it is shorter), or nothing with the reason.
std::optional<std::string> ReadFileTail(const std::string& path, std::size_t bytes, std::string& reason);
// The same for what a stream holds, such as standard input.
std::optional<std::string> ReadWholeStream(std::istream& in, std::string& reason,
                                           std::uint64_t maxBytes = MaxSceneFileBytes);

}  // namespace trevalo
