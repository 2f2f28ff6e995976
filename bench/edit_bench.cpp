// Speed of editing on the densest scene: a placing click and a one-cell shift, each with its refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scenes.h"

namespace trevalo::bench {
namespace {

// The densest scene with the pointer over cell (0, 0) at the top level.
std::unique_ptr<Studio> DenseAtTheTopOfCellZero()
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    FillDense(*s);
    s->HoverCell(0, 0);
    s->SetLevel(HighestLevel);
    return s;
}

// A placing click on cell (0, 0) at `level` of the densest scene, the levels above drawn as `upper`
// says: at the top level there are none, at level 6 six levels of blocks lie over the block's box.
void Click(benchmark::State& state, int level, UpperLevels upper)
{
    auto s = DenseAtTheTopOfCellZero();
    s->SetLevel(level);
    s->SetUpperLevels(upper);
    for (auto _ : state) {
        state.PauseTiming();
        s->Remove();  // the cell at the top level is free again
        state.ResumeTiming();
        s->Place();
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A colour added to the scene, as the colours' window adds a typed code: it becomes the current one,
// and the ghost over cell (0, 0) shows it. Each time a face never seen before, so that its tint is
// worked out; the undo that takes it away again is not timed.
void BM_AddColor(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    FaceColor face = 0x102030;
    for (auto _ : state) {
        if (s->Colors().Size() == MaxPaletteColors) {
            state.PauseTiming();
            s->SetColors(Palette());  // the six presets again, which the blocks keep
            state.ResumeTiming();
        }
        face = (face * 1103515245u + 12345u) & 0xFFFFFF;
        if (!s->AddColors(std::span(&face, 1))) state.SkipWithError("the colour was not added");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A placing click as above, in a colour no block has been drawn in yet: its sprites are made then.
void BM_ClickNewColor(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    FaceColor face = 0x405060;
    for (auto _ : state) {
        state.PauseTiming();
        s->Remove();
        if (s->Colors().Size() == MaxPaletteColors) s->SetColors(Palette());
        face = (face * 1103515245u + 12345u) & 0xFFFFFF;
        s->AddColors(std::span(&face, 1));  // a face of its own each time, so no sprite of it is kept
        state.ResumeTiming();
        s->Place();
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

void BM_Shift(benchmark::State& state)
{
    // Dense within the bounds a shift allows, so that every shift moves the scene: alternately one cell
    // towards +x and back.
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    FillDense(*s, {-24, 17, -35, 7, 2, 11});
    s->ShowViewWithoutOverlay();
    int i = 0;
    for (auto _ : state) {
        const int dx = (i++ % 2) ? 1 : -1;
        s->Shift(dx, 0, 0);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// One notch of the wheel over the densest scene: the view moves 16 pixels down the world and back, the
// cached picture along with it, and only what comes into the view is drawn.
void BM_Pan(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    s->Refresh();
    int i = 0;
    for (auto _ : state) {
        s->Pan(0, (i++ % 2) ? -16 : 16);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A press of another button on a block of the densest scene: the block goes, the view follows.
void BM_Remove(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    for (auto _ : state) {
        state.PauseTiming();
        s->Remove();
        s->Place();  // the cube is back for the next removal
        state.ResumeTiming();
        s->Remove();
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// Ctrl+Z after NEW on the densest scene: every block comes back, then the refresh.
void BM_Undo(benchmark::State& state)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    FillDense(*s);
    s->HoverCell(0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        s->Clear();
        state.ResumeTiming();
        if (!s->Undo()) state.SkipWithError("nothing to undo");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// Ctrl+Z after one placing click on the densest scene.
void BM_UndoStep(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    s->Remove();  // the top cell over (0, 0) is free for the placements
    for (auto _ : state) {
        state.PauseTiming();
        s->Place();
        state.ResumeTiming();
        if (!s->Undo()) state.SkipWithError("nothing to undo");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// The densest scene with the 10 × 10 × 5 box from (0, 0, 1) emptied, and a paste of 500 cubes that
// fills exactly that box when its corner lies on (0, 0) at level 1.
std::unique_ptr<Studio> DenseWithPasteOf500(std::string* pasted)
{
    const auto grid = CellGrid::Create(), cubes = CellGrid::Create();
    ReadSceneText(DenseSceneText(), *grid);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 1; z <= 5; ++z) {
                grid->Mutable(x, y, z) = {};
                cubes->Mutable(x, y, z) = {x, y, z, true, BlockKind::Cube, (x + y + z) % 6};
            }
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    s->LoadFrameInterval = std::chrono::hours(1);
    s->LoadText(WriteSceneText(*grid));
    *pasted = WriteSceneText(*cubes);
    s->StartPaste(*pasted);
    s->HoverCell(0, 0);
    return s;
}

// The paste's ghost following the pointer by one cell on the densest scene.
void BM_PasteMove(benchmark::State& state)
{
    std::string pasted;
    auto s = DenseWithPasteOf500(&pasted);
    int i = 0;
    for (auto _ : state) {
        s->HoverCell(i++ % 2, 0);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// The 500 cubes going down into the emptied box, with the view's redraw of what they cover.
void BM_PastePlace(benchmark::State& state)
{
    std::string pasted;
    auto s = DenseWithPasteOf500(&pasted);
    for (auto _ : state) {
        if (!s->PlacePaste()) state.SkipWithError("the paste did not fit");
        benchmark::DoNotOptimize(s->Image1().Data());
        state.PauseTiming();
        s->Undo();
        s->StartPaste(pasted);
        state.ResumeTiming();
    }
}

// One fill of cubes over the whole floor at level 1 on the empty scene: 6,241 blocks and the view's
// redraw, against a full refresh.
void BM_FillBox(benchmark::State& state)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    s->HoverCell(0, 0);
    const SceneBox floor{WorkMinXY, WorkMaxXY, WorkMinXY, WorkMaxXY, 1, 1};
    for (auto _ : state) {
        s->FillBox(floor, {WorkMinXY, WorkMinXY});
        benchmark::DoNotOptimize(s->Image1().Data());
        state.PauseTiming();
        if (!s->Undo()) state.SkipWithError("nothing was filled");
        state.ResumeTiming();
    }
}

// A fill's drag on the densest scene: its outline following the pointer by one cell, against a
// pointer move.
void BM_FillOutlineMove(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    s->HoverCell(-10, -10);
    s->PressView(ViewButton::Left, {false, true});
    int i = 0;
    for (auto _ : state) {
        s->HoverCell(5 + i++ % 2, 5);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A placing click at the top level of the densest scene with both mirrors on: the block at (12, 12) and
// its three images across x 8 and y 8, all four in the view, against a click.
void BM_MirrorClick(benchmark::State& state)
{
    auto s = DenseAtTheTopOfCellZero();
    s->SetMirror({MirrorAxis{8, false}, MirrorAxis{8, false}});
    s->HoverCell(12, 12);
    for (auto _ : state) {
        state.PauseTiming();
        s->Remove();  // the block and its images: their cells at the top level are free again
        state.ResumeTiming();
        s->Place();
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_Click/Dense", Click, HighestLevel, UpperLevels::Shown),
                    benchmark::RegisterBenchmark("BM_Click/Dense/Faint", Click, HighestLevel, UpperLevels::Faint),
                    benchmark::RegisterBenchmark("BM_Click/Dense/Hidden", Click, HighestLevel, UpperLevels::Hidden),
                    benchmark::RegisterBenchmark("BM_Click/Dense/Level6", Click, 6, UpperLevels::Shown),
                    benchmark::RegisterBenchmark("BM_Click/Dense/Level6/Faint", Click, 6, UpperLevels::Faint),
                    benchmark::RegisterBenchmark("BM_Click/Dense/Level6/Hidden", Click, 6, UpperLevels::Hidden),
                    benchmark::RegisterBenchmark("BM_Shift/Dense", BM_Shift),
                    benchmark::RegisterBenchmark("BM_Pan/Dense", BM_Pan),
                    benchmark::RegisterBenchmark("BM_AddColor/Dense", BM_AddColor),
                    benchmark::RegisterBenchmark("BM_ClickNewColor/Dense", BM_ClickNewColor),
                    benchmark::RegisterBenchmark("BM_Remove/Dense", BM_Remove),
                    benchmark::RegisterBenchmark("BM_Undo/Dense", BM_Undo),
                    benchmark::RegisterBenchmark("BM_UndoStep/Dense", BM_UndoStep),
                    benchmark::RegisterBenchmark("BM_PasteMove/500", BM_PasteMove),
                    benchmark::RegisterBenchmark("BM_PastePlace/500", BM_PastePlace),
                    benchmark::RegisterBenchmark("BM_FillBox/Full", BM_FillBox),
                    benchmark::RegisterBenchmark("BM_FillOutlineMove/Dense", BM_FillOutlineMove),
                    benchmark::RegisterBenchmark("BM_MirrorClick/Dense", BM_MirrorClick)})
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
