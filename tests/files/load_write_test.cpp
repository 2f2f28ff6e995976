#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "files/atomic_file.h"
#include "files/scene_file.h"
#include "files/whole_file.h"
#include "support/studio_access.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace trevalo {
namespace {

namespace fs = std::filesystem;

using AtomicWrite = testing::TempFolder;

TEST_F(AtomicWrite, ReplacesKeepingModeAndLinks)
{
    const fs::path file = dir / "scene.tr1";
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0640);
    fs::create_symlink(file, dir / "link.tr1");
    EXPECT_EQ(WriteFileAtomically((dir / "link.tr1").string(), "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.tr1"));
    EXPECT_EQ(Slurp(file), "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(AtomicWrite, NewFilesTakeTheUmaskLikeAnyNewFile)
{
    const mode_t before = ::umask(027);
    EXPECT_EQ(WriteFileAtomically((dir / "new.tr1").string(), "new"), "");
    ::umask(before);
    EXPECT_EQ(fs::status(dir / "new.tr1").permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(::umask(before), before);  // the writer left the process's umask alone
}

TEST_F(AtomicWrite, FailuresLeaveTheOldFileAndNoTemporary)
{
    const fs::path file = dir / "scene.tr1";
    std::ofstream(file) << "old";
    EXPECT_NE(WriteFileAtomically((dir / "missing" / "x.tr1").string(), "new"), "");
    EXPECT_NE(WriteFileAtomically(dir.string(), "new"), "");

    std::string reason;
    {
        testing::FileSizeLimit limit(16);
        reason = WriteFileAtomically(file.string(), std::string(1000, 'x'));
    }
    EXPECT_NE(reason, "");
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// What a save must not replace: a FIFO (nor wait for a reader of it), a file with other hard links, a
// file whose mode forbids writing it (for anyone but root: see tests/install/permissions_test.sh). Each
// stays as it was, and no temporary file is left.
TEST_F(AtomicWrite, SpecialAndLinkedTargetsAreRefusedAndKept)
{
    const fs::path fifo = dir / "pipe.tr1";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(WriteFileAtomically(fifo.string(), "new"), "Not a regular file");
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path file = dir / "scene.tr1", other = dir / "other name.tr1";
    std::ofstream(file) << "old";
    fs::create_hard_link(file, other);
    EXPECT_NE(WriteFileAtomically(file.string(), "new").find("hard links"), std::string::npos);
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_EQ(fs::hard_link_count(other), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

// As root, a replaced file keeps its owner and group, not the writer's.
TEST_F(AtomicWrite, AReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const fs::path file = dir / "theirs.tr1";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
    ::chmod(file.c_str(), 0604);
    EXPECT_EQ(WriteFileAtomically(file.string(), "new"), "");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(Slurp(file), "new");
}

// A writer killed at any point leaves nothing beside the file but a temporary under its own name; the
// next write in the folder removes those whose writer is gone, never one a living writer holds.
TEST_F(AtomicWrite, AKilledWriterLeavesNothingAndTheNextWriteSweepsWhatOthersLeft)
{
    const fs::path file = dir / "scene.tr1";
    std::ofstream(file) << "old";
    const auto names = [&] {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
        return out;
    };
    // Killed while writing, and while flushing.
    for (const bool flushed : {false, true}) {
        const pid_t child = ::fork();
        if (child == 0) {
            AtomicFileWriter writer;
            if (!writer.Open(file.string()).empty() || !writer.Write(std::string(100000, 'x'))) ::_exit(1);
            if (flushed && !writer.Flush().empty()) ::_exit(1);
            ::_exit(0);  // as a kill: no destructor runs
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(names(), std::set<std::string>{"scene.tr1"});
        EXPECT_EQ(Slurp(file), "old");
    }
    // What a writer on a file system without nameless files leaves: one whose writer died, and one that
    // another writer still holds.
    const fs::path dead = dir / ".scene.tr1.trevalo-Ab12Cd", held = dir / ".other.png.trevalo-Zz99zz";
    std::ofstream(dead) << "half";
    std::ofstream(held) << "half";
    std::ofstream(dir / ".hidden") << "the user's";
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_EQ(WriteFileAtomically(file.string(), "new"), "");
    ::close(holder);
    EXPECT_EQ(names(), (std::set<std::string>{"scene.tr1", held.filename().string(), ".hidden"}));
    EXPECT_EQ(Slurp(file), "new");
    // A recovery copy's folder keeps them: the next start may put a whole one in place.
    std::ofstream(dead) << "whole";
    EXPECT_EQ(WriteFileAtomically(file.string(), "newer", 0600, LeftTemporaries::Keep), "");
    EXPECT_TRUE(fs::exists(dead));
}

// The flush, which a slow disk makes long, comes apart from the rename; what the commit leaves is the
// stamp of the file in place. A process told to end removes the named temporaries it was writing.
TEST_F(AtomicWrite, AFlushedWriteIsInPlaceOnlyOnceCommitted)
{
    const fs::path file = dir / "scene.tr1";
    std::ofstream(file) << "old";
    AtomicFileWriter writer;
    ASSERT_EQ(writer.Open(file.string()), "");
    ASSERT_TRUE(writer.Write("new"));
    ASSERT_EQ(writer.Flush(), "");
    EXPECT_EQ(Slurp(file), "old");
    ASSERT_EQ(writer.Commit(), "");
    EXPECT_EQ(Slurp(file), "new");
    EXPECT_EQ(writer.Written(), StampOf(file.string()));

    AtomicFileWriter kept;
    ASSERT_EQ(kept.Open(file.string(), 0600, LeftTemporaries::Keep), "");
    ASSERT_TRUE(kept.Write("newest"));
    ASSERT_EQ(kept.Flush(), "");  // named before its flush, so that a kill during it leaves it whole
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    RemoveTemporariesBeingWritten();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_NE(kept.Commit(), "");
    EXPECT_EQ(Slurp(file), "new");
}

TEST_F(AtomicWrite, AFifoToReadIsRefusedAtOnce)
{
    const fs::path fifo = dir / "pipe.tr1";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string reason;
    // With no writer, opening it to read would wait for ever: the call must come back.
    EXPECT_EQ(ReadWholeFile(fifo.string(), reason), std::nullopt);
    EXPECT_EQ(reason, "Not a regular file");
    EXPECT_EQ(ReadWholeFile("/dev/zero", reason), std::nullopt);  // a device that never ends
    EXPECT_EQ(reason, "Not a regular file");
    EXPECT_EQ(ReadWholeFile(dir.string(), reason), std::nullopt);
    EXPECT_EQ(reason, std::strerror(EISDIR));
}

// A source that gives some bytes, then fails as a device does.
class FailingAfter : public std::streambuf {
public:
    explicit FailingAfter(std::size_t bytes) : left_(bytes) {}

protected:
    int_type underflow() override
    {
        if (left_ == 0) throw std::ios_base::failure("read error");
        const std::size_t n = std::min(left_, sizeof buffer_);
        left_ -= n;
        std::fill_n(buffer_, n, '#');
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    char buffer_[4096];
    std::size_t left_;
};

TEST(ReadWholeStream, AReadFailingMidwayGivesNothing)
{
    FailingAfter source(200000);
    std::istream in(&source);
    std::string reason;
    EXPECT_EQ(ReadWholeStream(in, reason, 1 << 20), std::nullopt);
    EXPECT_EQ(reason, std::strerror(EIO));
}

TEST(LoadSceneText, ShowsEveryLineAndEndsOnAFullRefresh)
{
    Studio s;
    testing::StartUp(s);
    testing::State(s).HoverX = 2, testing::State(s).HoverY = -3;
    struct Counter : StudioObserver {
        int repaints = 0;
        void ViewChanged(std::span<const Rect>) override { ++repaints; }
    } counter;
    s.SetObserver(&counter);
    int& repaints = counter.repaints;
    s.LoadFrameInterval = std::chrono::milliseconds(0);  // one refresh per line
    testing::Cells(s).Mutable(-20, -20, 5).Kind = 1;     // emptied by the load
    const SceneReadResult r = s.Load("# Trevalo version 1.0.1\n0,0,1,0,0,1,1,1,0\n1,0,1,1,0,1,1,2,3\n");
    EXPECT_TRUE(r.Valid);
    EXPECT_EQ(repaints, 1 + 2);  // the emptied grid, then each line
    EXPECT_EQ(s.Cells().At(-20, -20, 5).Kind, 0);
    const Surface loaded = s.Image1();
    testing::RefreshView(s, 2, -3);
    EXPECT_EQ(loaded, s.Image1());

    s.LoadFrameInterval = std::chrono::hours(1);  // paced: the end still shows everything
    s.Load("0,0,2,0,0,2,1,1,4\n");
    const Surface paced = s.Image1();
    testing::RefreshView(s, 2, -3);
    EXPECT_EQ(paced, s.Image1());
    EXPECT_EQ(s.Cells().At(0, 0, 1).Kind, 0);
}

}  // namespace
}  // namespace trevalo
