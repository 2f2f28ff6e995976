#include "files/orphans.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>

#include "files/scene_file.h"
#include "files/whole_file.h"
#include "scene/edit.h"

namespace trevalo {

namespace {

constexpr std::string_view CorruptSuffix = ".corrupt";
constexpr const char* NotTheUsersFolder = "the folder belongs to another user";
constexpr const char* OpenToOthers = "other users may write the folder";

struct Candidate {
    std::string Base;  // folder + "/" + ID
    std::int64_t ModifiedNs = 0;
};

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

std::vector<Candidate> CopiesNewestFirst(const std::string& folder, std::vector<std::string>& lockFiles)
{
    std::vector<Candidate> copies;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return copies;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.') continue;
        const std::string base = folder + "/" + std::string(name.substr(0, name.rfind('.')));
        if (name.ends_with(RecoveryLockSuffix)) lockFiles.push_back(base);
        if (!name.ends_with(RecoveryCopySuffix)) continue;
        struct stat info {};
        const std::string path = base + std::string(RecoveryCopySuffix);
        if (lstat(path.c_str(), &info) != 0 || !IsOwnPrivateFile(path)) continue;
        copies.push_back({base, Nanoseconds(info.st_mtim)});
    }
    closedir(dir);
    std::sort(copies.begin(), copies.end(), [](const Candidate& a, const Candidate& b) {
        return a.ModifiedNs != b.ModifiedNs ? a.ModifiedNs > b.ModifiedNs : a.Base > b.Base;
    });
    return copies;
}

std::int64_t ModifiedNs(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? Nanoseconds(info.st_mtim) : -1;
}

// A write of a copy that its window did not live to finish: the atomic write's temporary, hidden beside
// the copy (".ID.tr1.trevalo-XXXXXX"). Its window's lock is free. A whole one, written and flushed but
// not yet renamed, holds the newest scene: it becomes the copy, unless the copy is newer. Any other goes.
void FinishLeftWrites(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::pair<std::string, std::string>> left;  // the copy's base and the temporary
    while (const dirent* entry = readdir(dir)) {
        // ".", the copy's name "ID.tr1", then ".trevalo-" and six characters.
        const std::string_view name = entry->d_name;
        constexpr std::string_view Tag = ".trevalo-";
        constexpr std::size_t Tail = Tag.size() + 6;
        if (name.size() <= 1 + RecoveryCopySuffix.size() + Tail || name.front() != '.') continue;
        const std::string_view copyName = name.substr(1, name.size() - 1 - Tail);
        if (name.substr(name.size() - Tail, Tag.size()) != Tag || !copyName.ends_with(RecoveryCopySuffix)) continue;
        const std::string_view id = copyName.substr(0, copyName.size() - RecoveryCopySuffix.size());
        left.emplace_back(folder + "/" + std::string(id), folder + "/" + std::string(name));
    }
    closedir(dir);
    for (const auto& [base, temporary] : left) {
        const std::string lockPath = base + std::string(RecoveryLockSuffix);
        if (access(lockPath.c_str(), F_OK) != 0) continue;  // not a window's copy
        int error = 0;
        const FileLock lock = FileLock::Try(lockPath, error);
        if (!lock.Held()) continue;  // its window lives and is writing it now
        const std::string copy = base + std::string(RecoveryCopySuffix);
        if (!IsOwnPrivateFile(temporary)) continue;
        std::string reason;
        const std::optional<std::string> text = ReadWholeFile(temporary, reason);
        RecoveryInfo info;
        if (text && ReadRecoveryText(*text, info) && ModifiedNs(temporary) >= ModifiedNs(copy))
            rename(temporary.c_str(), copy.c_str());
        else unlink(temporary.c_str());
    }
}

// Whether the copy's blocks are those its scene's file holds now: saved after all, by this window or
// another, so there is nothing to offer.
bool SavedSince(const std::string& copyText, const RecoveryInfo& info)
{
    if (info.SceneFile.empty()) return false;
    const std::unique_ptr<CellGrid> copied = CellGrid::Create(), saved = CellGrid::Create();
    return ReadSceneFileBlocks(info.SceneFile, *saved) && ReadSceneText(copyText, *copied).Valid &&
           SameBlocks(*copied, *saved);
}

// A copy that does not read as a whole one is renamed aside, for the user to look at, and its lock file
// goes.
void SetAside(const std::string& base, std::vector<std::string>& setAside)
{
    const std::string path = base + std::string(RecoveryCopySuffix);
    const std::string aside = path + std::string(CorruptSuffix);
    if (rename(path.c_str(), aside.c_str()) == 0) setAside.push_back(aside);
    unlink((base + std::string(RecoveryLockSuffix)).c_str());
}

}  // namespace

std::string RecoveryFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/trevalo";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/state/trevalo";
}

void OrphanCopy::Discard()
{
    if (!Lock.Held()) return;
    const std::string base = Path.substr(0, Path.size() - RecoveryCopySuffix.size());
    unlink(Path.c_str());
    unlink((base + std::string(RecoveryLockSuffix)).c_str());
    Lock.Release();
}

std::string MakeFolderPrivate(const std::string& folder)
{
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    // A link to the folder counts as the folder only if it is the user's own too.
    if (S_ISLNK(info.st_mode) && info.st_uid != geteuid()) return NotTheUsersFolder;
    if (stat(folder.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
    if (info.st_uid != geteuid()) return NotTheUsersFolder;
    if ((info.st_mode & 077) == 0) return {};
    if (chmod(folder.c_str(), info.st_mode & 07700) != 0 && (info.st_mode & 022) != 0) return OpenToOthers;
    return {};
}

bool IsOwnPrivateFile(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 022) == 0;
}

std::optional<OrphanCopy> TakeNewestOrphan(const std::string& folder, std::vector<std::string>& setAside, int* others,
                                           const std::vector<std::string>* ended, std::string* untrusted)
{
    if (others) *others = 0;
    if (std::string why = MakeFolderPrivate(folder); !why.empty()) {
        if (untrusted) *untrusted = std::move(why);
        return std::nullopt;
    }
    FinishLeftWrites(folder);
    std::vector<std::string> lockFiles;
    std::optional<OrphanCopy> found;
    for (const Candidate& copy : CopiesNewestFirst(folder, lockFiles)) {
        int error = 0;
        FileLock lock = FileLock::Try(copy.Base + std::string(RecoveryLockSuffix), error);
        if (!lock.Held()) continue;  // a living window's, or one we may not lock
        const std::string path = copy.Base + std::string(RecoveryCopySuffix);
        // Its window ended normally, or saved its scene, and could not remove it then.
        const std::string id = copy.Base.substr(copy.Base.rfind('/') + 1);
        if (ended && std::find(ended->begin(), ended->end(), id) != ended->end()) {
            OrphanCopy{path, {}, {}, std::move(lock)}.Discard();
            continue;
        }
        std::string reason;
        RecoveryInfo info;
        if (found) {
            // Older orphans wait for later starts and are only counted: their closing lines are read,
            // not their scenes, which are read in full when their turn comes.
            const std::optional<std::string> tail = ReadFileTail(path, RecoveryTailBytes, reason);
            if (!tail) continue;  // gone meanwhile
            if (!ReadRecoveryTail(*tail, info)) SetAside(copy.Base, setAside);
            else if (others) ++*others;
            continue;
        }
        std::optional<std::string> text = ReadWholeFile(path, reason);
        if (!text) continue;  // gone meanwhile: its window closed after all
        if (!ReadRecoveryText(*text, info)) {
            SetAside(copy.Base, setAside);
            continue;
        }
        OrphanCopy orphan{path, std::move(*text), std::move(info), std::move(lock)};
        if (SavedSince(orphan.Text, orphan.Info)) {
            orphan.Discard();
            continue;
        }
        found = std::move(orphan);
    }
    // Lock files whose window died while its scene was saved.
    for (const std::string& base : lockFiles) {
        struct stat info {};
        if (stat((base + std::string(RecoveryCopySuffix)).c_str(), &info) == 0) continue;
        int error = 0;
        FileLock lock = FileLock::Try(base + std::string(RecoveryLockSuffix), error);
        if (lock.Held()) unlink((base + std::string(RecoveryLockSuffix)).c_str());
    }
    return found;
}

}  // namespace trevalo
