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

// The same write in pieces, for a file too large to hold whole: Open, Write as often as needed, then
// Commit. Until Commit succeeds the target is untouched; a writer dropped or abandoned before that
// removes its temporary file.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter() { Abandon(); }

    // The checks and the temporary file of WriteFileAtomically; an empty string when it is open.
    std::string Open(const std::string& path, mode_t newFileMode = 0666);
    // False when a write failed; Error() then says why, and the writer is abandoned.
    bool Write(std::string_view bytes);
    // Flushes the file, renames it over the target and flushes the folder; an empty string on success.
    std::string Commit();
    // Removes the temporary file; the target stays as it was.
    void Abandon();
    const std::string& Error() const { return error_; }

private:
    std::string Fail(int error);

    int fd_ = -1;
    std::string target_, folder_, temp_, error_;
};

}  // namespace trevalo
