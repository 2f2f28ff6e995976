// Recovery copies on real folders: their text, the locks that tell a living window's copy from an
// orphan (in one process and across a process that dies), corrupt copies, and the writer's order.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "files/recovery.h"
#include "files/scene_file.h"
#include "support/scenes.h"
#include "support/temp_folder.h"

namespace trevalo {
namespace {

namespace fs = std::filesystem;

using Recovery = testing::TempFolder;

const std::string& OneCube = testing::OneCubeScene;

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(RecoveryText, NamesTheFileAndTimeAndIsWholeOnlyToItsLastLine)
{
    for (const std::string name : {"", "/home/a/castle.tr1", "/tmp/100% new\nline\xC3\xA9.tr1"}) {
        const std::string text = RecoveryText(OneCube, {name, 1765000000});
        RecoveryInfo info;
        ASSERT_TRUE(ReadRecoveryText(text, info)) << name;
        EXPECT_EQ(info.SceneFile, name);
        EXPECT_EQ(info.ChangedAt, 1765000000);
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // every line ends in CR LF, names included
        const std::unique_ptr<CellGrid> cells = CellGrid::Create();
        EXPECT_TRUE(ReadSceneText(text, *cells).Valid);
        EXPECT_EQ(WriteSceneText(*cells), OneCube);
        // Any cut through the copy leaves a text that is not a whole copy.
        for (std::size_t keep = 0; keep < text.size(); ++keep)
            EXPECT_FALSE(ReadRecoveryText(text.substr(0, keep), info)) << keep;
    }
    RecoveryInfo info;
    EXPECT_FALSE(ReadRecoveryText(RecoveryText("0,0,1,x\r\n", {}), info));  // a scene line that is bad
    // The integer limits, which a file may put in group fields, come back exactly.
    const std::unique_ptr<CellGrid> extreme = CellGrid::Create();
    extreme->Mutable(1, 2, 3) = {INT32_MIN, INT32_MAX, INT32_MIN, true, 1, 4};
    const std::string text = RecoveryText(WriteSceneText(*extreme), {"-2147483648.tr1", 0});
    ASSERT_TRUE(ReadRecoveryText(text, info));
    EXPECT_EQ(info.SceneFile, "-2147483648.tr1");
    const std::unique_ptr<CellGrid> back = CellGrid::Create();
    ASSERT_TRUE(ReadSceneText(text, *back).Valid);
    EXPECT_EQ(back->At(1, 2, 3), extreme->At(1, 2, 3));
}

TEST_F(Recovery, ALivingWindowsCopyIsNoOrphanInTheSameProcess)
{
    std::vector<std::string> aside;
    auto first = std::make_unique<RecoveryCopy>(dir.string());
    RecoveryCopy second(dir.string());
    std::string error;
    ASSERT_TRUE(first->Write(RecoveryText(OneCube, {"a.tr1", 1}), error)) << error;
    ASSERT_TRUE(second.Write(RecoveryText(OneCube, {"b.tr1", 2}), error)) << error;
    first->Flush();
    second.Flush();
    EXPECT_FALSE(TakeNewestOrphan(dir.string(), aside));

    // The first window goes without closing its scene: its copy and lock file stay, and the lock is free.
    const std::string firstCopy = first->Path();
    first.reset();
    std::optional<OrphanCopy> orphan = TakeNewestOrphan(dir.string(), aside);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->Path, firstCopy);
    EXPECT_EQ(orphan->Info.SceneFile, "a.tr1");
    // While one start holds it, another is not offered it.
    EXPECT_FALSE(TakeNewestOrphan(dir.string(), aside));
    orphan->Discard();
    EXPECT_FALSE(fs::exists(firstCopy));
    EXPECT_EQ(Names(dir).size(), 2u);  // the second window's copy and lock file
    EXPECT_TRUE(aside.empty());
}

TEST_F(Recovery, TheKernelFreesTheLockOfAProcessThatDies)
{
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        RecoveryCopy copy(dir.string());
        std::string error;
        if (!copy.WriteNow(RecoveryText(OneCube, {"killed.tr1", 3}), error)) ::_exit(1);
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(finish[0], &byte, 1);
        ::_exit(0);  // no destructor: as a crash or a kill leaves it
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    std::vector<std::string> aside;
    EXPECT_FALSE(TakeNewestOrphan(dir.string(), aside));
    ASSERT_EQ(::write(finish[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    const std::optional<OrphanCopy> orphan = TakeNewestOrphan(dir.string(), aside);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->Info.SceneFile, "killed.tr1");
    EXPECT_EQ(orphan->Text, RecoveryText(OneCube, {"killed.tr1", 3}));
}

TEST_F(Recovery, AWriteItsWindowDidNotLiveToFinishIsFinishedAtTheNextStart)
{
    const auto now = fs::file_time_type::clock::now();
    const auto put = [&](const std::string& name, const std::string& text, fs::file_time_type when) {
        std::ofstream(dir / name, std::ios::binary) << text;
        fs::last_write_time(dir / name, when);
    };
    const std::string older = RecoveryText(OneCube, {"older.tr1", 1}), newer = RecoveryText(OneCube, {"newer.tr1", 2});
    // Killed after the flush and before the rename: the whole new copy beside the old one.
    std::ofstream(dir / "scene-a.lock");
    put("scene-a.tr1", older, now - std::chrono::hours(1));
    put(".scene-a.tr1.trevalo-Xy12Ab", newer, now);
    // Killed while writing: a temporary cut short, and no copy yet.
    std::ofstream(dir / "scene-b.lock");
    put(".scene-b.tr1.trevalo-q1w2e3", newer.substr(0, newer.size() - 3), now);
    // A temporary older than its copy.
    std::ofstream(dir / "scene-c.lock");
    put("scene-c.tr1", older, now - std::chrono::hours(2));
    put(".scene-c.tr1.trevalo-zzzzzz", newer, now - std::chrono::hours(3));
    // A living window's write under way is left alone.
    RecoveryCopy living(dir.string());
    std::string error;
    ASSERT_TRUE(living.WriteNow(older, error)) << error;
    const std::string livingTemporary = "." + fs::path(living.Path()).filename().string() + ".trevalo-abcdef";
    put(livingTemporary, newer, now + std::chrono::hours(1));

    std::vector<std::string> aside;
    int others = -1;
    std::optional<OrphanCopy> orphan = TakeNewestOrphan(dir.string(), aside, &others);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->Path, (dir / "scene-a.tr1").string());
    EXPECT_EQ(others, 1);  // scene-c waits for a later start
    EXPECT_EQ(orphan->Info.SceneFile, "newer.tr1");
    EXPECT_EQ(Slurp(dir / "scene-c.tr1"), older);
    for (const char* gone :
         {".scene-a.tr1.trevalo-Xy12Ab", ".scene-b.tr1.trevalo-q1w2e3", ".scene-c.tr1.trevalo-zzzzzz", "scene-b.lock"})
        EXPECT_FALSE(fs::exists(dir / gone)) << gone;
    EXPECT_TRUE(fs::exists(dir / livingTemporary));
    EXPECT_TRUE(aside.empty());
}

TEST_F(Recovery, ACopyWhoseFileHoldsItsBlocksIsNotOfferedAndGoes)
{
    const std::string saved = (dir / "castle.tr1").string(), changed = (dir / "changed.tr1").string();
    std::ofstream(saved, std::ios::binary) << OneCube;
    std::ofstream(changed, std::ios::binary) << "# Trevalo version 1.0.1\r\n";
    const auto now = fs::file_time_type::clock::now();
    std::ofstream(dir / "scene-saved.tr1", std::ios::binary) << RecoveryText(OneCube, {saved, 1});
    fs::last_write_time(dir / "scene-saved.tr1", now);
    std::ofstream(dir / "scene-other.tr1", std::ios::binary) << RecoveryText(OneCube, {changed, 1});
    fs::last_write_time(dir / "scene-other.tr1", now - std::chrono::hours(1));
    std::vector<std::string> aside;
    int others = -1;
    const std::optional<OrphanCopy> orphan = TakeNewestOrphan(dir.string(), aside, &others);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->Info.SceneFile, changed);
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(fs::exists(dir / "scene-saved.tr1"));
    EXPECT_FALSE(fs::exists(dir / "scene-saved.lock"));
}

TEST_F(Recovery, CorruptCopiesAreSetAsideAndTheNewestWholeOneOffered)
{
    const auto orphanOf = [&](const std::string& id, const std::string& text, fs::file_time_type when) {
        std::ofstream(dir / (id + ".tr1"), std::ios::binary) << text;
        fs::last_write_time(dir / (id + ".tr1"), when);
    };
    const auto now = fs::file_time_type::clock::now();
    const std::string whole = RecoveryText(OneCube, {"old.tr1", 4});
    orphanOf("scene-old", whole, now - std::chrono::hours(2));
    orphanOf("scene-cut", whole.substr(0, whole.size() - 5), now - std::chrono::hours(1));
    orphanOf("scene-bad", RecoveryText("1,2\r\n", {}), now);
    // Older than the one offered: only their closing lines are read now.
    orphanOf("scene-older-cut", whole.substr(0, whole.size() - 1), now - std::chrono::hours(3));
    orphanOf("scene-older-bad", RecoveryText("1,2\r\n", {}), now - std::chrono::hours(4));
    std::ofstream(dir / "scene-gone.lock");  // a lock file whose window died with its scene saved

    std::vector<std::string> aside;
    int others = -1;
    std::optional<OrphanCopy> orphan = TakeNewestOrphan(dir.string(), aside, &others);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->Info.SceneFile, "old.tr1");
    EXPECT_EQ(std::set<std::string>(aside.begin(), aside.end()),
              (std::set<std::string>{(dir / "scene-cut.tr1.corrupt").string(), (dir / "scene-bad.tr1.corrupt").string(),
                                     (dir / "scene-older-cut.tr1.corrupt").string()}));
    EXPECT_EQ(others, 1);  // scene-older-bad, whose scene is read at its turn
    orphan.reset();        // kept for a later start
    aside.clear();
    orphan = TakeNewestOrphan(dir.string(), aside);
    ASSERT_TRUE(orphan);
    EXPECT_TRUE(aside.empty());  // reported once
    EXPECT_EQ(Names(dir), (std::set<std::string>{"scene-old.tr1", "scene-old.lock", "scene-cut.tr1.corrupt",
                                                 "scene-bad.tr1.corrupt", "scene-older-cut.tr1.corrupt",
                                                 "scene-older-bad.tr1", "scene-older-bad.lock"}));
    // Its turn: read in full, and set aside.
    orphan->Discard();
    EXPECT_FALSE(TakeNewestOrphan(dir.string(), aside, &others));
    EXPECT_EQ(aside, std::vector<std::string>{(dir / "scene-older-bad.tr1.corrupt").string()});
    EXPECT_EQ(others, 0);
}

TEST_F(Recovery, ARemovalAfterAWriteIsNeverUndoneByIt)
{
    RecoveryCopy copy(dir.string());
    std::string error;
    const std::string big = RecoveryText(std::string(4 << 20, '#') + "\r\n", {});
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(copy.Write(big, error)) << error;
        copy.Remove();
        copy.Flush();
        ASSERT_FALSE(fs::exists(copy.Path())) << round;
    }
    EXPECT_EQ(copy.TakeError(), "");
}

TEST_F(Recovery, AScenesCopyIsMadeByTheWriterFromTheCellsAsTheyWere)
{
    RecoveryCopy copy(dir.string());
    const std::unique_ptr<CellGrid> cells = CellGrid::Create();
    std::string error;
    for (int i = 0; i < 5; ++i) {
        cells->Mutable(i, -i, 1) = {i, -i, 1, true, 1, i % 6};
        const std::string expected = RecoveryText(WriteSceneText(*cells), {"scene.tr1", i});
        ASSERT_TRUE(copy.Write(*cells, {"scene.tr1", i}, error)) << error;
        cells->Mutable(i, -i, 1) = {};  // changed at once: the copy holds the cells as they were handed over
        cells->Mutable(i, -i, 1) = {i, -i, 1, true, 1, i % 6};
        copy.Flush();
        EXPECT_EQ(Slurp(copy.Path()), expected) << i;
    }
    cells->Mutable(9, 9, 2) = {9, 9, 2, true, 1, 0};
    ASSERT_TRUE(copy.Write(*cells, {}, error));
    copy.Remove();
    copy.Flush();
    EXPECT_FALSE(fs::exists(copy.Path()));
}

TEST_F(Recovery, AFolderThatCannotBeMadeIsAClearError)
{
    std::ofstream(dir / "trevalo") << "a file where the folder should be";
    RecoveryCopy copy((dir / "trevalo").string());
    std::string error;
    EXPECT_FALSE(copy.Write(RecoveryText(OneCube, {}), error));
    EXPECT_EQ(error, "Not a directory");
    RecoveryCopy deeper((dir / "trevalo" / "below").string());
    EXPECT_FALSE(deeper.Write(RecoveryText(OneCube, {}), error));
    EXPECT_EQ(error, "Not a directory");
    std::vector<std::string> aside;
    EXPECT_FALSE(TakeNewestOrphan((dir / "trevalo").string(), aside));
}

// Copies name the file their scene is saved to: a copy planted by someone else could make a restore
// write over any file of the user's. Only a folder of the user's own that nobody else may write is used,
// and only copies the user wrote there are offered.
TEST_F(Recovery, AFolderOthersMayWriteIsMadePrivateAndPlantedCopiesAreNeverOffered)
{
    fs::permissions(dir, fs::perms::all);
    RecoveryCopy mine(dir.string());
    std::string error;
    ASSERT_TRUE(mine.WriteNow(RecoveryText(OneCube, {"castle.tr1", 1}), error)) << error;
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
    const auto plant = [&](const std::string& id) {
        std::ofstream(dir / (id + ".tr1"), std::ios::binary) << RecoveryText(OneCube, {"/home/u/notes.txt", 2});
        std::ofstream(dir / (id + ".lock"));
        return dir / (id + ".tr1");
    };
    // Writable by others; a link, here to a procfs file that never ends; another user's (as root).
    fs::permissions(plant("scene-open"), fs::perms(0666));
    fs::create_symlink("/proc/self/pagemap", dir / "scene-link.tr1");
    std::ofstream(dir / "scene-link.lock");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(plant("scene-theirs").c_str(), 4321, 4321), 0);
    }
    std::vector<std::string> aside;
    int others = -1;
    EXPECT_FALSE(TakeNewestOrphan(dir.string(), aside, &others));
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(aside.empty());
    EXPECT_TRUE(fs::exists(dir / "scene-open.tr1"));  // passed over, not touched

    // A folder of another user's is not used at all, nor made private.
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a folder to another user";
    const fs::path theirs = dir / "theirs";
    fs::create_directory(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), 4321, 4321), 0);
    fs::permissions(theirs, fs::perms::all);
    RecoveryCopy there(theirs.string());
    EXPECT_FALSE(there.Write(RecoveryText(OneCube, {}), error));
    EXPECT_EQ(error, "the folder belongs to another user");
    std::ofstream(theirs / "scene-1.tr1", std::ios::binary) << RecoveryText(OneCube, {"notes.txt", 2});
    std::string untrusted;
    EXPECT_FALSE(TakeNewestOrphan(theirs.string(), aside, nullptr, nullptr, &untrusted));
    EXPECT_EQ(untrusted, "the folder belongs to another user");
    EXPECT_EQ(fs::status(theirs).permissions() & fs::perms::all, fs::perms::all);
}

// A copy that its window could not remove when the scene was saved or closed is noted as ended: a later
// start removes it, or passes it over where it cannot, and never offers it.
TEST_F(Recovery, ACopyNotedAsEndedIsNeverOffered)
{
    std::ofstream(dir / "scene-ended.tr1", std::ios::binary) << RecoveryText(OneCube, {"", 1});
    std::ofstream(dir / "scene-ended.lock");
    std::ofstream(dir / "scene-lost.tr1", std::ios::binary) << RecoveryText(OneCube, {"", 2});
    std::ofstream(dir / "scene-lost.lock");
    const std::vector<std::string> ended{"scene-ended"};
    std::vector<std::string> aside;
    int others = -1;
    const std::optional<OrphanCopy> orphan = TakeNewestOrphan(dir.string(), aside, &others, &ended);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->Path, (dir / "scene-lost.tr1").string());
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(fs::exists(dir / "scene-ended.tr1"));
    EXPECT_FALSE(fs::exists(dir / "scene-ended.lock"));
}

TEST(RecoveryFolder, FollowsTheStateHome)
{
    const std::string saved = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(RecoveryFolder(), "/x/state/trevalo");
    ::setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored, as the base directory rules say
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(RecoveryFolder(), "/home/u/.local/state/trevalo");
    ::setenv("HOME", home.c_str(), 1);
    if (saved.empty()) ::unsetenv("XDG_STATE_HOME");
    else ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace trevalo
