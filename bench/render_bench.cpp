// Speed of what a user feels: a pointer move, a refresh after an edit, the floor and palette drawing,
// measured beside one plain copy of a view-sized frame as the yardstick of this machine.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scenes.h"
#include "tests/support/studio_access.h"
#include "color/tint.h"
#include "render/floor.h"
#include "render/palette.h"

namespace trevalo::bench {
namespace {

std::unique_ptr<Studio> MakeStudio(bool dense, UpperLevels upper = UpperLevels::Shown)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    if (dense) FillDense(*s);
    s->SetUpperLevels(upper);
    s->ShowViewWithoutOverlay();
    return s;
}

// Pick plus refresh, over a round of pointer positions across the view; the levels above the first
// one drawn as `upper` says.
void PointerMove(benchmark::State& state, bool dense, UpperLevels upper)
{
    auto s = MakeStudio(dense, upper);
    int i = 0;
    for (auto _ : state) {
        const int x = (i * 37) % ViewWidth, y = (i * 53) % ViewHeight;
        ++i;
        s->HoverAt(x, y);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A full refresh: a cell changes behind the session's back, so nothing of the cached picture can be
// kept, and the whole view is drawn again from the floor up; the levels above the first drawn as
// `upper` says.
void RefreshAfterChange(benchmark::State& state, UpperLevels upper)
{
    auto s = MakeStudio(true, upper);
    s->HoverCell(0, 0);
    int i = 0;
    for (auto _ : state) {
        testing::Cells(*s).Mutable(0, 0, 12).Kind = (++i % 2) ? 0 : 1;
        s->Refresh();
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// Up from the first level of the densest scene, with the levels above faint or hidden: the blocks of
// level 2 change from faint or hidden to solid. Down again is not timed.
void LevelStep(benchmark::State& state, UpperLevels upper)
{
    auto s = MakeStudio(true, upper);
    s->HoverCell(0, 0);
    for (auto _ : state) {
        s->StepLevel(1);
        s->Refresh();
        benchmark::DoNotOptimize(s->Image1().Data());
        state.PauseTiming();
        s->StepLevel(-1);
        s->Refresh();
        state.ResumeTiming();
    }
}

void BM_DrawFloor(benchmark::State& state)
{
    Pictures pictures;
    for (auto _ : state) {
        DrawFloor(pictures, 120, 30, -50);
        benchmark::DoNotOptimize(pictures.bg.Data());
    }
}

void BM_DrawPalette(benchmark::State& state)
{
    Pictures pictures;
    EditState editing;
    editing.ColorPresets = DefaultColorPresets;
    int i = 0;
    for (auto _ : state) {
        DrawPalette(pictures, editing, (++i % 2) ? 1 : 21);
        benchmark::DoNotOptimize(pictures.pre.Data());
    }
}

void BM_FrameCopy(benchmark::State& state)
{
    Surface from(ViewWidth, ViewHeight, Hex(0x123456)), to(ViewWidth, ViewHeight);
    for (auto _ : state) {
        BitBlt(to, 0, 0, ViewWidth, ViewHeight, from, 0, 0, RasterOp::Copy);
        benchmark::DoNotOptimize(to.Data());
        benchmark::ClobberMemory();
    }
}

const bool registered = [] {
    const auto common = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    };
    common(benchmark::RegisterBenchmark("BM_PointerMove/Dense", PointerMove, true, UpperLevels::Shown));
    common(benchmark::RegisterBenchmark("BM_PointerMove/Dense/Faint", PointerMove, true, UpperLevels::Faint));
    common(benchmark::RegisterBenchmark("BM_PointerMove/Dense/Hidden", PointerMove, true, UpperLevels::Hidden));
    common(benchmark::RegisterBenchmark("BM_PointerMove/Empty", PointerMove, false, UpperLevels::Shown));
    common(benchmark::RegisterBenchmark("BM_LevelStep/Faint", LevelStep, UpperLevels::Faint));
    common(benchmark::RegisterBenchmark("BM_LevelStep/Hidden", LevelStep, UpperLevels::Hidden));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/Dense", RefreshAfterChange, UpperLevels::Shown));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/Dense/Faint", RefreshAfterChange, UpperLevels::Faint));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/Dense/Hidden", RefreshAfterChange, UpperLevels::Hidden));
    common(benchmark::RegisterBenchmark("BM_DrawFloor", BM_DrawFloor));
    common(benchmark::RegisterBenchmark("BM_DrawPalette", BM_DrawPalette));
    common(benchmark::RegisterBenchmark("BM_FrameCopy", BM_FrameCopy));
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
