#pragma once
// Whole-file writes that never leave a half-written file in place of the old one.
#include <string>
#include <string_view>

namespace trevalo {

// Writes the bytes to a temporary file beside the target, checks every write, flushes it to disk and
// only then renames it over the target (the target of a symbolic link, where the path is one). Returns
// an empty string on success, otherwise the system's reason; the old file is then untouched and no
// temporary file is left behind.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace trevalo
