// The view drawn piece by piece (overlay rectangles, a block's box, a cached picture) against the view
// drawn from scratch, after long random mixes of everything that changes it.
#include <gtest/gtest.h>

#include <random>

#include "scene/edit.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

std::string RandomSceneText(std::mt19937& random)
{
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    const testing::Pick pick = testing::PickFrom(random);
    const testing::AnchorRange range{-27, 19, -37, 10, 1, 12};
    testing::PlaceRandomBlocks(*grid, pick, pick(0, 80), range);
    // Now and then a file ties a cell to a block far away, as no placement does.
    if (pick(0, 80) < 20) {
        const int cx = pick(range.MinX, range.MaxX), cy = pick(range.MinY, range.MaxY),
                  cz = pick(range.MinZ, range.MaxZ);
        if (grid->At(cx, cy, cz).Kind == BlockKind::Empty) grid->Mutable(cx, cy, cz) = {-20, -30, 2, false, 1, 3};
    }
    return WriteSceneText(*grid);
}

TEST(Refresh, RemovalFindsEveryCellOfABlockWhereverItLies)
{
    Studio studio;
    testing::StartUp(studio);
    // Two cubes far apart that a file ties to one triple, and a cube placed beside them.
    studio.Load("0,0,1,5,5,1,1,1,0\r\n5,5,1,5,5,1,1,1,0\r\n");
    studio.HoverCell(2, 2);
    studio.Place();
    studio.HoverCell(0, 0);
    studio.Remove();
    EXPECT_EQ(studio.Cells().At(5, 5, 1).Kind, BlockKind::Empty);
    EXPECT_EQ(studio.Cells().At(2, 2, 1).Kind, BlockKind::Cube);
    // NEW, then undone: the tie comes back with the cells, and so does the far removal.
    ASSERT_TRUE(studio.Undo());
    studio.Clear();
    ASSERT_TRUE(studio.Undo());
    studio.HoverCell(5, 5);
    studio.Remove();
    EXPECT_EQ(studio.Cells().At(0, 0, 1).Kind, BlockKind::Empty);
    EXPECT_EQ(studio.Cells().At(2, 2, 1).Kind, BlockKind::Cube);
}

// A view of width × height pixels through `scenes` random scenes of `steps` random actions each.
void PieceByPiece(int width, int height, int scenes, int steps)
{
    Studio studio, reference;
    // Whether the view was refreshed: an action that changes nothing leaves the view as it was, also
    // without its overlay after an export's drawing.
    struct Watcher : StudioObserver {
        bool refreshed = false;
        void ViewChanged(std::span<const Rect>) override { refreshed = true; }
    } watcher;
    studio.SetObserver(&watcher);
    bool overlayShown = true;
    testing::StartUp(studio);
    testing::StartUp(reference);
    if (width != studio.View().Width() || height != studio.View().Height()) studio.ResizeView(width, height);
    studio.LoadFrameInterval = std::chrono::hours(1);
    std::mt19937 random(13);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    bool zoomed = false;  // the view at half its size, as a zoom step makes it
    const auto anyX = [&] { return pick(-20, width + 20); };
    const auto anyY = [&] { return pick(-20, height + 20); };
    for (int scene = 0; scene < scenes; ++scene) {
        studio.Load(RandomSceneText(random));
        for (int step = 0; step < steps; ++step) {
            const int action = pick(0, 142);
            watcher.refreshed = false;
            if (action < 45) studio.HoverAt(anyX(), anyY());
            else if (action < 60) studio.Place();
            else if (action < 72) studio.Remove();
            else if (action < 76) studio.Undo();
            else if (action < 79) studio.Redo();
            else if (action < 82) {
                const int axis = pick(0, 2), sign = pick(0, 1) ? 1 : -1;
                studio.Shift(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0);
            } else if (action < 84) studio.Rotate();
            else if (action < 85) studio.Clear();
            else if (action < 86) studio.Load(RandomSceneText(random));
            else if (action < 88) studio.NextFloorScheme();
            else if (action < 91) studio.ChooseKind(std::array{1, 2, 21, 22}[pick(0, 3)]);
            else if (action < 92) studio.ChooseFaceBlock();
            else if (action < 95) studio.ChooseColor(pick(0, 5));
            else if (action < 98) studio.StepLevel(pick(0, 1) ? 1 : -1);
            else if (action < 100) {
                studio.ShowViewWithoutOverlay();
                overlayShown = false;
            } else if (action < 104) {
                studio.StartSelecting();
                for (int moves = pick(0, 3); moves > 0; --moves) studio.HoverAt(anyX(), anyY());
                studio.StopSelecting();
            } else if (action < 105) studio.SelectAll();
            else if (action < 106) studio.ClearSelection();
            else if (action < 108) studio.DeleteSelection();
            else if (action < 111) {
                const std::optional<std::string> own = studio.SelectionText();
                studio.StartPaste(own && pick(0, 1) ? *own : RandomSceneText(random));
            } else if (action < 113) studio.TurnPaste();
            else if (action < 118) studio.PlacePaste();
            else if (action < 120) studio.EndPaste();
            // A fill's or a clear's drag: pressed with Ctrl, then the moves above, then released (or
            // cancelled by Esc or another press); and a recolour of the selection.
            else if (action < 123) studio.PressView(pick(0, 1) ? ViewButton::Left : ViewButton::Other, {false, true});
            else if (action < 127) studio.ReleaseView(pick(0, 1) ? ViewButton::Left : ViewButton::Other);
            else if (action < 128) studio.Escape();
            else if (action < 130) studio.RecolorSelection(pick(0, 5));
            // The mirror: its axes move or go, and every ghost and placement has its images.
            else if (action < 134) studio.SwitchMirror(pick(0, 1) == 1);
            // The levels above the current one shown, faint or hidden; a jump of the level moves the cut.
            else if (action < 137) studio.StepUpperLevels();
            else if (action < 140) studio.SetLevel(pick(1, 12));
            // The view pans: by a notch, or anywhere over the world, and now and then back to its start.
            else if (action < 141) studio.Pan(pick(-60, 60), pick(-40, 40));
            // The scene's colours: one added (the current one then), changed, moved or removed.
            else if (action < 142) {
                const int n = studio.Colors().Size();
                const FaceColor face = static_cast<FaceColor>(random() & 0xFFFFFF);
                switch (pick(0, 3)) {
                case 0: studio.AddColors(std::span(&face, 1)); break;
                case 1: studio.ChangeColor(pick(0, n - 1), face); break;
                case 2: studio.MoveColor(pick(0, n - 1), pick(0, n - 1)); break;
                default: studio.RemoveColor(pick(0, n - 1), pick(0, n - 1)); break;
                }
            }
            // A zoom's step: the view half its size or back, the camera's corner anywhere, as a zoom at
            // the pointer moves it.
            else if (pick(0, 4) == 0) {
                zoomed = !zoomed;
                studio.ResizeView(zoomed ? std::max(1, width / 2) : width, zoomed ? std::max(1, height / 2) : height,
                                  pick(-50, CanvasWidth), pick(-50, CanvasHeight));
            } else if (pick(0, 3) == 0) studio.MoveCamera(CanvasViewX, CanvasViewY);
            else studio.MoveCamera(pick(-50, CanvasWidth), pick(-50, CanvasHeight));
            // Choosing a kind, colour or level changes the ghost only at the next refresh; so does a
            // recolour that finds nothing to recolour.
            if ((action >= 88 && action < 98) || (action >= 128 && action < 130) || action >= 137) studio.Refresh();
            if (watcher.refreshed && (action < 98 || action >= 100)) overlayShown = true;
            const Surface shown = studio.Image1();
            const Surface composed = StudioTestAccess::Composed(studio);
            const int hx = studio.State().HoverX, hy = studio.State().HoverY;
            if (!overlayShown) testing::State(studio).HoverX = NoCell;
            const Surface expected = testing::FullRedraw(reference, studio, overlayShown);
            testing::State(studio).HoverX = hx;
            testing::State(studio).HoverY = hy;
            ASSERT_EQ(shown, expected) << "scene " << scene << ", step " << step << ", action " << action;
            // The cached floor with all blocks is exactly the drawing without overlay.
            Surface bare = studio.bg();
            DrawScene(studio.Cells(), testing::Pics(studio), bare, studio.View().Origin(), testing::ViewCut(studio));
            ASSERT_EQ(composed, bare) << "scene " << scene << ", step " << step << ", action " << action;
        }
    }
}

TEST(Refresh, PieceByPieceEqualsAFullRedraw)
{
    PieceByPiece(SceneView::DefaultCamera().W, SceneView::DefaultCamera().H, 6, 400);
}

// A view of another size, and one larger than the whole world, which it then shows centred.
TEST(Refresh, PieceByPieceEqualsAFullRedrawAtOtherSizes)
{
    PieceByPiece(317, 203, 2, 200);
    PieceByPiece(1000, 650, 1, 60);
}

TEST(Refresh, AViewLeftUndrawnIsWholeAgainAtItsNextRefresh)
{
    Studio studio, reference;
    testing::StartUp(studio);
    testing::StartUp(reference);
    std::mt19937 random(21);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 8; ++round) {
        studio.HoverAt(pick(0, 239), pick(0, 159));
        const Surface before = studio.Image1();
        studio.SetViewShown(false);
        for (int step = 0; step < 60; ++step) {
            const int action = pick(0, 9);
            if (action < 3) studio.HoverAt(pick(0, 239), pick(0, 159));
            else if (action < 5) studio.Place();
            else if (action < 6) studio.Remove();
            else if (action < 7) studio.Undo();
            else if (action < 8) studio.Shift(pick(0, 1) ? 1 : -1, 0, 0);
            else if (action < 9) studio.Rotate();
            else studio.LoadText(RandomSceneText(random));
        }
        ASSERT_EQ(studio.Image1(), before) << "drawn while not shown, round " << round;
        studio.SetViewShown(true);
        studio.Refresh();
        ASSERT_EQ(studio.Image1(), testing::FullRedraw(reference, studio)) << "round " << round;
        Surface bare = studio.bg();
        DrawScene(studio.Cells(), testing::Pics(studio), bare);
        ASSERT_EQ(StudioTestAccess::Composed(studio), bare) << "round " << round;
    }
}

}  // namespace
}  // namespace trevalo
