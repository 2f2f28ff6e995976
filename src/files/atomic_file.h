#pragma once
// Whole-file writes that never leave a half-written file in place of the old one.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace trevalo {

// Writes the bytes to a temporary file beside the target, checks every write, flushes it to disk and
// only then renames it over the target (the target of a symbolic link, where the path is one), then
// flushes the folder. A replaced file keeps its mode, and its owner and group where the process may set
// them. Refused, with the target untouched: a folder, anything but a regular file, a file the process
// may not write, a file with other hard links. Returns an empty string on success, otherwise the reason;
// the old file is then untouched and no temporary file is left behind. A new file gets newFileMode, less
// the umask.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode = 0666);

}  // namespace trevalo
