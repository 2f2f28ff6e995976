#include "files/orphans.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/whole_file.h"

namespace trevalo {

namespace {

constexpr std::string_view CorruptSuffix = ".corrupt";

struct Candidate {
    std::string Base;  // folder + "/" + ID
    std::int64_t ModifiedNs = 0;
};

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
        if (stat((base + std::string(RecoveryCopySuffix)).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        copies.push_back({base, std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec});
    }
    closedir(dir);
    std::sort(copies.begin(), copies.end(), [](const Candidate& a, const Candidate& b) {
        return a.ModifiedNs != b.ModifiedNs ? a.ModifiedNs > b.ModifiedNs : a.Base > b.Base;
    });
    return copies;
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

std::optional<OrphanCopy> TakeNewestOrphan(const std::string& folder, std::vector<std::string>& setAside)
{
    std::vector<std::string> lockFiles;
    std::optional<OrphanCopy> found;
    for (const Candidate& copy : CopiesNewestFirst(folder, lockFiles)) {
        int error = 0;
        FileLock lock = FileLock::Try(copy.Base + std::string(RecoveryLockSuffix), error);
        if (!lock.Held()) continue;  // a living window's, or one we may not lock
        const std::string path = copy.Base + std::string(RecoveryCopySuffix);
        std::string reason;
        std::optional<std::string> text = ReadWholeFile(path, reason);
        if (!text) continue;  // gone meanwhile: its window closed after all
        RecoveryInfo info;
        if (!ReadRecoveryText(*text, info)) {
            const std::string aside = path + std::string(CorruptSuffix);
            if (rename(path.c_str(), aside.c_str()) == 0) setAside.push_back(aside);
            unlink((copy.Base + std::string(RecoveryLockSuffix)).c_str());
            continue;
        }
        // Older whole orphans are read too, so that a corrupt one among them is found now, and are
        // left for later starts.
        if (!found) found = OrphanCopy{path, std::move(*text), std::move(info), std::move(lock)};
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
