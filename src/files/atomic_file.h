#pragma once
// Whole-file writes that never leave a half-written file in place of the old one, nor anything beside
// it.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_stamp.h"

namespace trevalo {

// Writes the bytes to a temporary file beside the target, checks every write, flushes it to disk and
// only then renames it over the target (the target of a symbolic link, where the path is one), then
// flushes the folder. A replaced file keeps its mode, and its owner and group where the process may set
// them. Refused, with the target untouched: a folder, anything but a regular file, a file the process
// may not write, a file with other hard links. Returns an empty string on success, otherwise the reason;
// the old file is then untouched and no temporary file is left behind. A new file gets newFileMode, less
// the umask.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode = 0666);

// Whether a write removes the temporaries that killed writers left in the folder. A recovery copy's
// folder keeps them for the next start, which may put a whole one in place.
enum class LeftTemporaries { Remove, Keep };
std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode,
                                LeftTemporaries left);

// The same write in pieces, for a file too large to hold whole: Open, Write as often as needed, then
// Commit. Until Commit succeeds the target is untouched; a writer dropped or abandoned before that
// removes its temporary file.
//
// The temporary file has no name while it is written, where the file system can do that (O_TMPFILE),
// so that a kill leaves nothing; it is named ".NAME.trevalo-XXXXXX" just before it replaces the target,
// or all along where the file system cannot. A named temporary is held under a lock while it lives, and
// Open removes those of the folder that a killed writer left, whose lock it can take: never one that
// another window is writing.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter() { Abandon(); }

    // The checks and the temporary file of WriteFileAtomically; an empty string when it is open.
    std::string Open(const std::string& path, mode_t newFileMode = 0666,
                     LeftTemporaries left = LeftTemporaries::Remove);
    // False when a write failed; Error() then says why, and the writer is abandoned.
    bool Write(std::string_view bytes);
    // Flushes the written bytes to disk, which may take long (a USB stick, a network share); an empty
    // string on success, else the reason, and the writer is abandoned. Commit does it when it was not.
    std::string Flush();
    // Puts the flushed file in place of the target: fast, and cannot be taken back. Then flushes the
    // folder, unless `syncFolder` is false (SyncFolder does it later). An empty string on success.
    std::string Commit(bool syncFolder = true);
    void SyncFolder() const;
    // Removes the temporary file; the target stays as it was.
    void Abandon();
    const std::string& Error() const { return error_; }
    // The target as the commit left it.
    const std::optional<FileStamp>& Written() const { return written_; }
    // The file the writer replaces: the target of a symbolic link.
    const std::string& Target() const { return target_; }

private:
    std::string Fail(int error);
    std::string Name(int& error);  // the unnamed temporary, linked under a temporary name
    std::string NameTemporary();   // the same, kept as temp_; the reason when it failed

    int fd_ = -1;
    bool unnamed_ = false;  // an O_TMPFILE file, not yet linked
    bool flushed_ = false;
    LeftTemporaries left_ = LeftTemporaries::Remove;
    std::string target_, folder_, pattern_, temp_, error_;  // temp_: the temporary's name, once it has one
    std::optional<FileStamp> written_;
};

// Removes every named temporary this process is writing, for a process that is told to end at once: the
// target of each stays as it was.
void RemoveTemporariesBeingWritten();

// Runs before every flush, on the writer's thread, with the name of what is flushed: the target's for the
// written file, the folder's after the rename. Tests slow a flush down with it, as a slow disk does.
// Empty for none.
void SetFlushHookForTests(std::function<void(const std::string&)> hook);

}  // namespace trevalo
