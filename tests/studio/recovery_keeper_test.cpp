// When the recovery copy is written and removed, on a real folder with a clock the test moves by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "studio/recovery_keeper.h"
#include "support/scenes.h"
#include "support/studio_access.h"
#include "support/temp_folder.h"

namespace trevalo {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class Keeper : public testing::TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        testing::StartUp(studio);
    }
    RecoveryKeeper Make(const fs::path& folder)
    {
        return RecoveryKeeper(folder.string(), [this] { return now; });
    }
    void PlaceAt(int x)
    {
        studio.HoverCell(x, 0);
        studio.Place();
    }
    // The copy's scene, once the writer is done; "" for no copy.
    std::string Copy(RecoveryKeeper& keeper)
    {
        keeper.Flush();
        const std::string path = keeper.CopyPath();
        return path.empty() || !fs::exists(path) ? std::string() : Slurp(path);
    }
    bool HoldsTheScene(RecoveryKeeper& keeper)
    {
        const std::string copy = Copy(keeper);
        RecoveryInfo info;
        return ReadRecoveryText(copy, info) && copy.substr(0, studio.SceneText().size()) == studio.SceneText();
    }

    std::chrono::steady_clock::time_point now{};
    Studio studio;
};

TEST_F(Keeper, ACopyIsDueByTheDeadlineFromTheFirstChangeWhateverFollows)
{
    RecoveryKeeper keeper = Make(dir);
    EXPECT_FALSE(keeper.Changed(studio));  // nothing changed yet
    PlaceAt(0);
    EXPECT_TRUE(keeper.Changed(studio));
    // Changes every 300 ms do not put the copy off, nor ask for the timer again.
    for (int i = 1; i <= 3; ++i) {
        now += 300ms;
        PlaceAt(i);
        EXPECT_FALSE(keeper.Changed(studio));
        keeper.Tick(studio);
        EXPECT_EQ(Copy(keeper), "") << "written before its deadline";
        EXPECT_FALSE(keeper.Idle());
    }
    now += RecoveryKeeper::Deadline - 900ms;
    keeper.Tick(studio);
    EXPECT_TRUE(HoldsTheScene(keeper));
    keeper.Tick(studio);  // hears how the write went
    EXPECT_TRUE(keeper.Idle());
    // The next change has a deadline of its own; undone back to the empty floor, the copy goes.
    PlaceAt(9);
    EXPECT_TRUE(keeper.Changed(studio));
    now += RecoveryKeeper::Deadline - 1ms;
    keeper.Tick(studio);
    EXPECT_FALSE(HoldsTheScene(keeper));
    while (studio.Undo()) {}
    EXPECT_FALSE(keeper.Changed(studio));
    now += 1ms;
    keeper.Tick(studio);
    EXPECT_EQ(Copy(keeper), "");
    EXPECT_TRUE(keeper.Idle());
}

TEST_F(Keeper, NoCopyIsWrittenWhileAChangeIsUnderWay)
{
    RecoveryKeeper keeper = Make(dir);
    PlaceAt(0);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    {
        Studio::Step step(studio);
        keeper.Tick(studio);
        EXPECT_EQ(Copy(keeper), "");
    }
    keeper.Tick(studio);
    EXPECT_TRUE(HoldsTheScene(keeper));
}

TEST_F(Keeper, ASaveOvertakesAPendingCopyAndTheCopyNamesTheFile)
{
    RecoveryKeeper keeper = Make(dir);
    PlaceAt(0);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    ASSERT_TRUE(HoldsTheScene(keeper));
    PlaceAt(1);
    keeper.Changed(studio);
    studio.MarkSaved("/home/a/castle.tr1");
    keeper.Saved();
    now += 10 * RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    EXPECT_EQ(Copy(keeper), "") << "a pending write brought the copy back after the save";
    EXPECT_TRUE(keeper.Idle());
    // The next change's copy says which file the scene was saved as.
    PlaceAt(2);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    RecoveryInfo info;
    ASSERT_TRUE(ReadRecoveryText(Copy(keeper), info));
    EXPECT_EQ(info.SceneFile, "/home/a/castle.tr1");
}

TEST_F(Keeper, KeepNowWritesAnUnsavedSceneAtOnceAndRemovesASavedOne)
{
    RecoveryKeeper keeper = Make(dir);
    PlaceAt(0);
    keeper.Changed(studio);
    keeper.KeepNow(studio);  // before the deadline, and with no tick
    EXPECT_TRUE(HoldsTheScene(keeper));
    EXPECT_FALSE(keeper.Ending());
    studio.Undo();
    keeper.SessionEnding(studio);
    EXPECT_EQ(Copy(keeper), "");
    EXPECT_TRUE(keeper.Ending());
    // The session went on after all.
    PlaceAt(1);
    keeper.Changed(studio);
    EXPECT_FALSE(keeper.Ending());
}

TEST_F(Keeper, ARestoredOrphanGoesOnceThisWindowsOwnCopyHoldsItsScene)
{
    {
        RecoveryCopy left(dir.string());  // a window that died with its copy on disk
        std::string error;
        ASSERT_TRUE(left.WriteNow(RecoveryText(testing::OneCubeScene, {"", 1765000000}), error)) << error;
    }
    RecoveryKeeper keeper = Make(dir);
    std::vector<std::string> setAside;
    int others = -1;
    std::optional<OrphanCopy> orphan = keeper.TakeOrphan(setAside, others);
    ASSERT_TRUE(orphan);
    EXPECT_TRUE(setAside.empty());
    EXPECT_EQ(others, 0);
    const std::string orphanPath = orphan->Path;
    studio.RestoreCopy(orphan->Text, orphan->Info.SceneFile);
    keeper.Adopt(studio, std::move(*orphan));
    EXPECT_FALSE(fs::exists(orphanPath));
    EXPECT_TRUE(HoldsTheScene(keeper));
    EXPECT_EQ(studio.SceneText(), testing::OneCubeScene);
    EXPECT_FALSE(keeper.Changed(studio));  // the restored scene is already in the copy
}

TEST_F(Keeper, TroubleIsToldOnceWhicheverKeeperMeetsIt)
{
    std::ofstream(dir / "file") << "not a folder";
    RecoveryKeeper first = Make(dir / "file" / "state"), second = Make(dir / "file" / "other");
    PlaceAt(0);
    for (RecoveryKeeper* keeper : {&first, &second}) {
        keeper->Changed(studio);
        now += RecoveryKeeper::Deadline;
        keeper->Tick(studio);
        EXPECT_FALSE(keeper->Idle());  // until the trouble is taken, and while it is tried again
    }
    const std::optional<std::string> reason = first.TakeTrouble();
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, "Not a directory");
    EXPECT_FALSE(second.TakeTrouble());
    // Tried again and again, without another word.
    for (int i = 0; i < 5; ++i) {
        now += RecoveryKeeper::LongestRetry;
        first.Tick(studio);
        second.Tick(studio);
    }
    EXPECT_FALSE(first.TakeTrouble());
    EXPECT_FALSE(second.TakeTrouble());
}

// The copy's place made unwritable under the writer (its name taken by a folder), then freed again: the
// copy is tried again with a delay that grows, and at once on the next change; the user hears when the
// trouble starts and when it ends, and again when it comes back.
// The writer may finish a copy before the window looks whether the keeper is idle: a failure then
// waits to be heard at the next tick, so the keeper is not idle until it is (the window would stop its
// ticks, and the failure would be neither told nor tried again).
TEST_F(Keeper, AWriteThatEndedBeforeTheLookIsHeardBeforeTheKeeperIsIdle)
{
    RecoveryKeeper keeper = Make(dir);
    PlaceAt(0);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    ASSERT_TRUE(HoldsTheScene(keeper));
    keeper.Tick(studio);
    ASSERT_TRUE(keeper.Idle());
    const fs::path copy = keeper.CopyPath();
    fs::remove(copy);
    fs::create_directories(copy / "in the way");
    PlaceAt(1);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);  // starts the write
    keeper.Flush();       // which fails before the window looks
    EXPECT_FALSE(keeper.Idle());
    keeper.Tick(studio);  // hears of it
    EXPECT_TRUE(keeper.Troubled());
    EXPECT_TRUE(keeper.TakeTrouble());
}

TEST_F(Keeper, AFailedCopyIsWrittenAgainUntilItWorks)
{
    RecoveryKeeper keeper = Make(dir);
    PlaceAt(0);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    ASSERT_TRUE(HoldsTheScene(keeper));
    const fs::path copy = keeper.CopyPath();
    const auto block = [&] {
        fs::remove(copy);
        fs::create_directories(copy / "in the way");
    };
    const auto tick = [&] {
        keeper.Tick(studio);
        keeper.Flush();
        keeper.Tick(studio);  // hears how the write went
    };
    for (int episode = 0; episode < 2; ++episode) {
        SCOPED_TRACE(episode);
        block();
        PlaceAt(1 + episode);
        keeper.Changed(studio);
        now += RecoveryKeeper::Deadline;
        tick();
        EXPECT_TRUE(keeper.Troubled());
        EXPECT_TRUE(keeper.TakeTrouble());
        // Nothing changes: tried again after the first delay, then after twice that.
        now += RecoveryKeeper::FirstRetry;
        tick();
        EXPECT_TRUE(keeper.Troubled());
        EXPECT_FALSE(keeper.TakeTrouble());
        fs::remove_all(copy);
        now += RecoveryKeeper::FirstRetry;
        tick();
        EXPECT_TRUE(keeper.Troubled()) << "tried again before its delay";
        now += RecoveryKeeper::FirstRetry;
        tick();
        EXPECT_FALSE(keeper.Troubled());
        EXPECT_TRUE(HoldsTheScene(keeper));
        EXPECT_TRUE(keeper.TakeRecovered());
        EXPECT_FALSE(keeper.TakeRecovered());
        EXPECT_TRUE(keeper.Idle());
    }
    // While it fails, the next change is tried at once, not after the delay.
    block();
    PlaceAt(5);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    tick();
    EXPECT_TRUE(keeper.TakeTrouble());
    fs::remove_all(copy);
    PlaceAt(6);
    keeper.Changed(studio);
    tick();
    EXPECT_TRUE(HoldsTheScene(keeper));
    EXPECT_TRUE(keeper.TakeRecovered());
}

// A copy that a save cannot remove is left for good under its ID, to be noted as ended; the next write
// starts a copy of another ID.
TEST_F(Keeper, ACopyThatCannotBeRemovedIsLeftBehind)
{
    RecoveryKeeper keeper = Make(dir);
    PlaceAt(0);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    ASSERT_TRUE(HoldsTheScene(keeper));
    const fs::path first = keeper.CopyPath();
    fs::remove(first);
    fs::create_directories(first / "in the way");  // unlink refuses a folder, even to root
    keeper.Saved();
    keeper.Flush();
    EXPECT_FALSE(keeper.Idle());
    EXPECT_EQ(keeper.TakeLeftBehind(), std::vector<std::string>{first.stem().string()});
    EXPECT_TRUE(keeper.TakeLeftBehind().empty());
    EXPECT_FALSE(keeper.TakeTrouble());  // nothing unsaved is unprotected
    PlaceAt(1);
    keeper.Changed(studio);
    now += RecoveryKeeper::Deadline;
    keeper.Tick(studio);
    EXPECT_TRUE(HoldsTheScene(keeper));
    EXPECT_NE(fs::path(keeper.CopyPath()), first);
}

}  // namespace
}  // namespace trevalo
