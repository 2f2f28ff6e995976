#include "files/recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "files/atomic_file.h"
#include "files/scene_file.h"
#include "files/whole_file.h"
#include "scene/edit.h"

namespace trevalo {

namespace {

constexpr std::string_view CopySuffix = ".tr1";
constexpr std::string_view LockSuffix = ".lock";
constexpr std::string_view CorruptSuffix = ".corrupt";
constexpr std::string_view FileLine = "# Recovery of=";
constexpr std::string_view ChangedLine = "# Recovery changed=";
constexpr std::string_view EndLine = "# Recovery end";

bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A file name on one ASCII line: bytes outside printable ASCII, and "%", as %XX.
std::string Escaped(std::string_view name)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && c != '%') {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = digit(text[i + 1]), low = digit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The lines of a text ended by CR LF, as the writer ends them.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

std::string Reason(int error) { return std::strerror(error); }

// Makes the folder and those above it, for this user only, as state folders are.
int MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// A name no other window, in this process or another, has taken: the time, the process and a count.
std::string NewCopyName()
{
    static std::atomic<unsigned> count{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "scene-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" +
           std::to_string(getpid()) + "-" + std::to_string(count++);
}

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
        if (EndsWith(name, LockSuffix)) lockFiles.push_back(base);
        if (!EndsWith(name, CopySuffix)) continue;
        struct stat info {};
        if (stat((base + std::string(CopySuffix)).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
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

std::string RecoveryText(std::string_view sceneText, const RecoveryInfo& info)
{
    // A group field may hold the lowest integer, which a save writes in decimal and the reader refuses
    // in decimal; the copy writes it as its 32-bit pattern, which reads back exactly. Nothing else in a
    // scene's text can contain these digits.
    std::string text;
    constexpr std::string_view Lowest = "-2147483648", LowestPattern = "$80000000";
    for (std::size_t from = 0;;) {
        const std::size_t at = sceneText.find(Lowest, from);
        text += sceneText.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (at == std::string_view::npos) break;
        text += LowestPattern;
        from = at + Lowest.size();
    }
    text += std::string(FileLine) + Escaped(info.SceneFile) + "\r\n";
    text += std::string(ChangedLine) + std::to_string(info.ChangedAt) + "\r\n";
    text += std::string(EndLine) + "\r\n";
    return text;
}

bool ReadRecoveryText(std::string_view text, RecoveryInfo& info)
{
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.size() < 3 || lines.back() != EndLine || !EndsWith(text, "\r\n")) return false;
    const std::string_view file = lines[lines.size() - 3], changed = lines[lines.size() - 2];
    if (file.substr(0, FileLine.size()) != FileLine || changed.substr(0, ChangedLine.size()) != ChangedLine)
        return false;
    const std::optional<std::string> name = Unescaped(file.substr(FileLine.size()));
    if (!name) return false;
    const std::string seconds(changed.substr(ChangedLine.size()));
    char* end = nullptr;
    errno = 0;
    const long long when = std::strtoll(seconds.c_str(), &end, 10);
    if (seconds.empty() || *end != '\0' || errno != 0) return false;
    const std::unique_ptr<CellGrid> cells = CellGrid::Create();
    if (!ReadSceneText(text, *cells).Valid) return false;
    info = {*name, when};
    return true;
}

// --- locks ---------------------------------------------------------------------------------------

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileLock::Release()
{
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

FileLock FileLock::Try(const std::string& path, int& error)
{
    error = 0;
    // An open-file-description lock of flock: two opens in one process exclude each other as two
    // processes do, and the kernel drops it when the process dies.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return {};
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) error = errno;
        close(fd);
        return {};
    }
    return FileLock(fd);
}

// --- orphans -------------------------------------------------------------------------------------

void OrphanCopy::Discard()
{
    if (!Lock.Held()) return;
    const std::string base = Path.substr(0, Path.size() - CopySuffix.size());
    unlink(Path.c_str());
    unlink((base + std::string(LockSuffix)).c_str());
    Lock.Release();
}

std::optional<OrphanCopy> TakeNewestOrphan(const std::string& folder, std::vector<std::string>& setAside)
{
    std::vector<std::string> lockFiles;
    std::optional<OrphanCopy> found;
    for (const Candidate& copy : CopiesNewestFirst(folder, lockFiles)) {
        int error = 0;
        FileLock lock = FileLock::Try(copy.Base + std::string(LockSuffix), error);
        if (!lock.Held()) continue;  // a living window's, or one we may not lock
        const std::string path = copy.Base + std::string(CopySuffix);
        std::string reason;
        std::optional<std::string> text = ReadWholeFile(path, reason);
        if (!text) continue;  // gone meanwhile: its window closed after all
        RecoveryInfo info;
        if (!ReadRecoveryText(*text, info)) {
            const std::string aside = path + std::string(CorruptSuffix);
            if (rename(path.c_str(), aside.c_str()) == 0) setAside.push_back(aside);
            unlink((copy.Base + std::string(LockSuffix)).c_str());
            continue;
        }
        // Older whole orphans are read too, so that a corrupt one among them is found now, and are
        // left for later starts.
        if (!found) found = OrphanCopy{path, std::move(*text), std::move(info), std::move(lock)};
    }
    // Lock files whose window died while its scene was saved.
    for (const std::string& base : lockFiles) {
        struct stat info {};
        if (stat((base + std::string(CopySuffix)).c_str(), &info) == 0) continue;
        int error = 0;
        FileLock lock = FileLock::Try(base + std::string(LockSuffix), error);
        if (lock.Held()) unlink((base + std::string(LockSuffix)).c_str());
    }
    return found;
}

// --- a window's copy -----------------------------------------------------------------------------

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {}

RecoveryCopy::~RecoveryCopy()
{
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !asked_ && !working_; });
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (base_.empty()) return;
    struct stat info {};
    if (stat(Path().c_str(), &info) != 0) unlink((base_ + std::string(LockSuffix)).c_str());
}

bool RecoveryCopy::Open(std::string& error)
{
    if (lock_.Held()) return true;
    if (const int made = MakeFolders(folder_)) {
        error = Reason(made);
        return false;
    }
    // The lock is taken under a name no scan looks at, then moved into place, so that no start ever
    // sees this copy's lock file free.
    const std::string base = folder_ + "/" + NewCopyName();
    const std::string pending = folder_ + "/." + NewCopyName() + std::string(LockSuffix);
    int failed = 0;
    FileLock lock = FileLock::Try(pending, failed);
    if (!lock.Held()) {
        error = Reason(failed ? failed : EWOULDBLOCK);
        return false;
    }
    if (rename(pending.c_str(), (base + std::string(LockSuffix)).c_str()) != 0) {
        error = Reason(errno);
        unlink(pending.c_str());
        return false;
    }
    base_ = base;
    lock_ = std::move(lock);
    worker_ = std::thread(&RecoveryCopy::Run, this);
    return true;
}

bool RecoveryCopy::Write(std::string text, std::string& error)
{
    if (!Open(error)) return false;
    {
        std::lock_guard lock(mutex_);
        wish_ = std::move(text);
        wishIsScene_ = false;
        asked_ = true;
    }
    wake_.notify_all();
    return true;
}

bool RecoveryCopy::Write(const CellGrid& cells, const RecoveryInfo& info, std::string& error)
{
    if (!Open(error)) return false;
    {
        std::lock_guard lock(mutex_);
        if (!wishCells_) wishCells_ = CellGrid::Create();
        CopyWorkingRange(cells, *wishCells_);
        wishInfo_ = info;
        wishIsScene_ = true;
        wish_ = std::string();
        asked_ = true;
    }
    wake_.notify_all();
    return true;
}

void RecoveryCopy::Remove()
{
    if (!lock_.Held()) return;
    {
        std::lock_guard lock(mutex_);
        wish_.reset();
        wishIsScene_ = false;
        asked_ = true;
    }
    wake_.notify_all();
}

void RecoveryCopy::Flush()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !asked_ && !working_; });
}

bool RecoveryCopy::Busy()
{
    std::lock_guard lock(mutex_);
    return asked_ || working_;
}

bool RecoveryCopy::WriteNow(std::string text, std::string& error)
{
    if (!Open(error)) return false;
    Flush();
    error = Apply(std::move(text));
    return error.empty();
}

void RecoveryCopy::RemoveNow()
{
    if (!lock_.Held()) return;
    Flush();
    Apply(std::nullopt);
}

std::string RecoveryCopy::TakeError()
{
    std::lock_guard lock(mutex_);
    return std::exchange(error_, std::string());
}

std::string RecoveryCopy::Apply(const std::optional<std::string>& text)
{
    if (!text) {
        if (unlink(Path().c_str()) != 0 && errno != ENOENT) return Reason(errno);
        return {};
    }
    return WriteFileAtomically(Path(), *text, 0600);  // the user's work, for the user only
}

void RecoveryCopy::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return asked_ || stopping_; });
        if (!asked_) return;
        std::optional<std::string> wish = std::move(wish_);
        const bool scene = std::exchange(wishIsScene_, false);
        const RecoveryInfo info = wishInfo_;
        if (scene) std::swap(wishCells_, workCells_);
        asked_ = false;
        working_ = true;
        lock.unlock();
        if (scene) wish = RecoveryText(WriteSceneText(*workCells_), info);
        const std::string failure = Apply(wish);
        lock.lock();
        working_ = false;
        if (!failure.empty() && error_.empty()) error_ = failure;
        done_.notify_all();
    }
}

}  // namespace trevalo
