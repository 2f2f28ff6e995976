// Undo and redo through the editing session: random edits, loads and NEWs against snapshots of every
// point in history, the byte cap, and what is not a change.
#include <gtest/gtest.h>

#include <random>

#include "scene/edit.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

using testing::Snapshot;

Snapshot Take(const Studio& s) { return testing::Occupied(s.Cells()); }

// The blocks and the colours they are in.
using Timepoint = std::pair<Snapshot, std::vector<FaceColor>>;

Timepoint TakeWithColors(const Studio& s)
{
    const std::span<const FaceColor> faces = s.Colors().Faces();
    return {Take(s), {faces.begin(), faces.end()}};
}

// A scene file of up to 30 whole blocks.
std::string RandomSceneText(std::mt19937& random)
{
    const testing::Pick pick = testing::PickFrom(random);
    return testing::RandomSceneText(pick, pick(0, 30), {-20, 12, -30, 4, 2, 10});
}

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override { testing::StartUp(studio); }
    Studio studio;
};

TEST_F(HistoryTest, RandomEditsUndoAndRedoAlongTheTimeline)
{
    std::mt19937 random(2027);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<Timepoint> timeline{TakeWithColors(studio)};
    studio.Load(RandomSceneText(random));
    timeline.push_back(TakeWithColors(studio));
    std::size_t now = timeline.front() == timeline.back() ? 0 : 1;
    timeline.resize(now + 1);
    int pasted = 0;
    for (int round = 0; round < 800; ++round) {
        const int action = pick(0, 22);
        if (action <= 2) {
            const bool undone = action == 0 ? studio.Undo() : studio.Redo();
            ASSERT_EQ(undone, action == 0 ? now > 0 : now + 1 < timeline.size()) << "round " << round;
            if (undone) now += action == 0 ? -1 : 1;
            ASSERT_EQ(TakeWithColors(studio), timeline[now]) << "round " << round;
            continue;
        }
        switch (action) {
        case 3:
        case 4:
        case 5:
            testing::State(studio).PlaceKind = std::array{1, 2, 21, 22, 30}[pick(0, 4)];
            testing::State(studio).CurrentColor = pick(0, studio.Colors().Size() - 1);
            studio.SetLevel(pick(1, 12));
            studio.HoverCell(pick(-27, 19), pick(-37, 10));
            studio.Place();
            break;
        case 6:
        case 7:
            studio.SetLevel(pick(1, 12));
            studio.HoverCell(pick(-27, 19), pick(-37, 10));
            studio.Remove();
            break;
        case 8: {
            const int axis = pick(0, 2), sign = pick(0, 1) ? 1 : -1;
            studio.Shift(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0);
            break;
        }
        case 9: studio.Rotate(); break;
        case 10: studio.Clear(); break;
        case 11: studio.Load(RandomSceneText(random)); break;
        case 13:
            // A box dragged over, or everything.
            if (pick(0, 4) == 0) {
                studio.SelectAll();
                break;
            }
            studio.SetLevel(pick(1, 12));
            studio.StartSelecting();
            studio.HoverCell(pick(-27, 19), pick(-37, 10));
            studio.HoverCell(pick(-27, 19), pick(-37, 10));
            studio.StopSelecting();
            break;
        case 14: studio.DeleteSelection(); break;
        case 15: {
            // The selection's own text, or a scene file from elsewhere; now and then turned.
            const std::optional<std::string> own = studio.SelectionText();
            studio.StartPaste(own && pick(0, 1) ? *own : RandomSceneText(random));
            if (pick(0, 2) == 0) studio.TurnPaste();
            break;
        }
        case 16:
        case 17:
            studio.SetLevel(pick(1, 12));
            studio.HoverCell(pick(-27, 19), pick(-37, 10));
            pasted += studio.PlacePaste();
            break;
        case 18: {
            // A fill or a clear dragged with Ctrl over a rectangle (during a paste, the press would
            // place or end the paste).
            if (studio.Pasting()) break;
            const ViewButton button = pick(0, 1) ? ViewButton::Left : ViewButton::Other;
            testing::State(studio).PlaceKind = std::array{1, 2, 21, 22, 30}[pick(0, 4)];
            testing::State(studio).CurrentColor = pick(0, studio.Colors().Size() - 1);
            studio.SetLevel(pick(1, 12));
            const int x = pick(-27, 19), y = pick(-37, 10);
            studio.HoverCell(x, y);
            studio.PressView(button, {false, true});
            studio.HoverCell(x + pick(-6, 6), y + pick(-6, 6));
            studio.ReleaseView(button);
            break;
        }
        case 19: studio.RecolorSelection(pick(0, studio.Colors().Size() - 1)); break;
        case 21: {
            // The scene's colours: some added, one changed, moved or removed (its blocks in another).
            const int n = studio.Colors().Size();
            switch (pick(0, 3)) {
            case 0: {
                std::vector<FaceColor> faces(static_cast<std::size_t>(pick(1, 3)));
                for (FaceColor& f : faces) f = static_cast<FaceColor>(random() & 0xFFFFFF);
                studio.AddColors(faces);
                break;
            }
            case 1: studio.ChangeColor(pick(0, n - 1), static_cast<FaceColor>(random() & 0xFFFFFF)); break;
            case 2: studio.MoveColor(pick(0, n - 1), pick(0, n - 1)); break;
            default: studio.RemoveColor(pick(0, n - 1), pick(0, n - 1)); break;
            }
            break;
        }
        case 22: {
            // The selection's own text pasted, its colours coming along.
            const std::optional<std::string> own = studio.SelectionText();
            if (own) studio.StartPaste(*own);
            break;
        }
        case 20:
            // A mirror's axis moved, turned even or off: no step, but the placements after it have images.
            // Near the middle, so that most images land on the floor.
            studio.HoverCell(pick(-4, 4), pick(-4, 4));
            studio.SwitchMirror(pick(0, 1) == 1);
            break;
        default: {
            // A file that breaks off in the middle of a line: the load and the clearing after it are
            // one step, as the window makes them.
            std::string text = RandomSceneText(random) + "1,2,3,1,2";
            Studio::Step step(studio);
            if (!studio.Load(text).Valid) studio.Clear();
            break;
        }
        }
        const Timepoint after = TakeWithColors(studio);
        if (after != timeline[now]) {
            timeline.resize(now + 1);
            timeline.push_back(after);
            ++now;
        }
        ASSERT_EQ(studio.UndoHistory().UndoCount(), now) << "round " << round << ", action " << action;
        ASSERT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt) << "round " << round;
    }
    EXPECT_GT(pasted, 3);  // the timeline did paste
    while (studio.Undo()) ASSERT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
    EXPECT_EQ(TakeWithColors(studio), timeline.front());
    while (studio.Redo()) ASSERT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
    EXPECT_EQ(TakeWithColors(studio), timeline.back());
    // The view after all that is a full redraw of the scene.
    const Surface shown = studio.Image1();
    Studio fresh;
    testing::StartUp(fresh);
    fresh.Load(WriteSceneText(studio.Cells()));
    fresh.HoverCell(studio.State().HoverX, studio.State().HoverY);
    testing::State(fresh) = studio.State();
    testing::CopyMarks(fresh, studio);
    fresh.Refresh();
    EXPECT_EQ(shown, fresh.Image1());
}

TEST_F(HistoryTest, WhatChangesNothingIsNoStep)
{
    studio.HoverCell(0, 0);
    studio.Place();
    ASSERT_EQ(studio.UndoHistory().UndoCount(), 1u);
    studio.Place();  // refused: the footprint is taken
    studio.Rotate();
    studio.Shift(0, 0, 1);  // refused: already on level 1
    studio.HoverCell(5, 5);
    studio.Remove();  // nothing there
    studio.StepLevel(3);
    studio.ChooseKind(BlockKind::SlabCube);
    studio.ChooseColor(4);
    studio.NextFloorScheme();
    // Only the placement: turning a lone cube about itself leaves every cell as it was.
    EXPECT_EQ(studio.UndoHistory().UndoCount(), 1u);
    studio.Clear();
    studio.Clear();
    studio.Rotate();  // an empty scene
    EXPECT_EQ(studio.UndoHistory().UndoCount(), 2u);
    // A new step after an undo ends the redo steps.
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(studio.UndoHistory().RedoCount(), 1u);
    studio.HoverCell(3, 3);
    studio.Place();
    EXPECT_EQ(studio.UndoHistory().RedoCount(), 0u);
    EXPECT_FALSE(studio.Redo());
}

TEST_F(HistoryTest, MovesOfTheWholeSceneAreKeptAsMovesAndTakenBackExactly)
{
    std::mt19937 random(11);
    studio.Load(RandomSceneText(random));
    // A cube at the lowest x: moved one cell towards +x, it is past the bound a move towards -x must
    // keep, yet undo brings it back.
    studio.HoverCell(-39, 0);
    studio.Place();
    const Snapshot start = Take(studio);
    const std::size_t bytes = studio.UndoHistory().Bytes();
    std::vector<Snapshot> timeline{start};
    ASSERT_TRUE(studio.Shift(-1, 0, 0));
    timeline.push_back(Take(studio));
    for (int i = 0; i < 60; ++i) {
        const int axis = std::uniform_int_distribution<int>(0, 3)(random), sign = random() % 2 ? 1 : -1;
        if (axis == 3) studio.Rotate();
        else if (!studio.Shift(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0)) continue;
        timeline.push_back(Take(studio));
    }
    // Each move costs the history a few bytes, not the cells it wrote.
    EXPECT_LT(studio.UndoHistory().Bytes() - bytes, timeline.size() * 128);
    for (std::size_t i = timeline.size() - 1; i > 0; --i) {
        ASSERT_TRUE(studio.Undo());
        ASSERT_EQ(Take(studio), timeline[i - 1]) << "undo to " << i - 1;
    }
    EXPECT_EQ(Take(studio), start);
    for (std::size_t i = 1; i < timeline.size(); ++i) {
        ASSERT_TRUE(studio.Redo());
        ASSERT_EQ(Take(studio), timeline[i]) << "redo to " << i;
    }
    // The view after all that is a full redraw.
    const Surface shown = studio.Image1();
    Studio reference;
    testing::StartUp(reference);
    EXPECT_EQ(shown, testing::FullRedraw(reference, studio));
}

TEST_F(HistoryTest, UndoingNewBringsTheWholeSceneBack)
{
    std::mt19937 random(7);
    std::string text;
    while ((text = RandomSceneText(random)).size() < 400) {}
    studio.Load(text);
    const Snapshot scene = Take(studio);
    studio.Clear();
    ASSERT_TRUE(Take(studio).empty());
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(Take(studio), scene);
    // A load of the whole working range is one step too.
    const std::unique_ptr<CellGrid> full = CellGrid::Create();
    ForEachWorkingCell([&](int x, int y, int z) { full->Mutable(x, y, z) = {x, y, z, true, 1, 2}; });
    studio.Load(WriteSceneText(*full));
    EXPECT_EQ(Take(studio).size(), 79u * 79u * 14u);
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(Take(studio), scene);
    ASSERT_TRUE(studio.Redo());
    EXPECT_EQ(Take(studio).size(), 79u * 79u * 14u);
}

TEST_F(HistoryTest, TheCapDropsTheOldestStepsAndRefusesOversizedOnes)
{
    // Room for three one-cube placements.
    studio.HoverCell(0, 0);
    studio.Place();
    const std::size_t one = studio.UndoHistory().Bytes();
    ASSERT_TRUE(studio.Undo());
    ASSERT_TRUE(studio.Redo());
    studio.SetHistoryCapBytes(3 * one);
    for (int i = 1; i < 5; ++i) {
        studio.HoverCell(i * 2, 0);
        studio.Place();
    }
    EXPECT_EQ(studio.UndoHistory().UndoCount(), 3u);
    EXPECT_LE(studio.UndoHistory().Bytes(), 3 * one);
    while (studio.Undo()) {}
    // The first two placements can no longer be taken back.
    EXPECT_EQ(studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
    EXPECT_EQ(studio.Cells().At(2, 0, 1).Kind, BlockKind::Cube);
    EXPECT_EQ(studio.Cells().At(4, 0, 1).Kind, BlockKind::Empty);
    // A NEW of two cubes is larger than the cap: not undoable, and nothing before it is either.
    studio.SetHistoryCapBytes(one);
    studio.Redo();
    studio.Clear();
    EXPECT_EQ(studio.UndoHistory().UndoCount(), 0u);
    EXPECT_FALSE(studio.Undo());
    EXPECT_TRUE(Take(studio).empty());
}

}  // namespace
}  // namespace trevalo
