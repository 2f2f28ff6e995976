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

// The view of the window's first start, or one that shows the whole world, as a window large enough
// has it.
enum class ViewOf { First, World };

std::unique_ptr<Studio> MakeStudio(bool dense, UpperLevels upper = UpperLevels::Shown, ViewOf view = ViewOf::First)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    if (view == ViewOf::World) s->ResizeView(CanvasWidth, CanvasHeight, 0, 0);
    if (dense) FillDense(*s);
    s->SetUpperLevels(upper);
    s->ShowViewWithoutOverlay();
    return s;
}

// Pick plus refresh, over a round of pointer positions across the view; the levels above the first
// one drawn as `upper` says.
void PointerMove(benchmark::State& state, bool dense, UpperLevels upper, ViewOf view)
{
    auto s = MakeStudio(dense, upper, view);
    const int w = s->View().Width(), h = s->View().Height();
    int i = 0;
    for (auto _ : state) {
        const int x = (i * 37) % w, y = (i * 53) % h;
        ++i;
        s->HoverAt(x, y);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A full refresh: a cell changes behind the session's back, so nothing of the cached picture can be
// kept, and the whole view is drawn again from the floor up; the levels above the first drawn as
// `upper` says.
void RefreshAfterChange(benchmark::State& state, UpperLevels upper, ViewOf view)
{
    auto s = MakeStudio(true, upper, view);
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
void LevelStep(benchmark::State& state, UpperLevels upper, ViewOf view)
{
    auto s = MakeStudio(true, upper, view);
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

// A step of the view's zoom or of the window's size with the whole world in view: the view made the
// other of two sizes, a zoom's half and whole, and drawn whole.
void ResizeStep(benchmark::State& state)
{
    auto s = MakeStudio(true, UpperLevels::Shown, ViewOf::World);
    int i = 0;
    for (auto _ : state) {
        const int k = 1 + (i++ % 2);
        s->ResizeView(CanvasWidth / k, CanvasHeight / k);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A wheel's notch with the view showing the world but for a strip, so that it has somewhere to move.
void PanStep(benchmark::State& state)
{
    auto s = MakeStudio(true, UpperLevels::Shown, ViewOf::World);
    s->ResizeView(CanvasWidth, CanvasHeight - 16, 0, 0);
    s->HoverCell(0, 0);
    int i = 0;
    for (auto _ : state) {
        s->Pan(0, (i++ % 2) ? -16 : 16);
        benchmark::DoNotOptimize(s->Image1().Data());
    }
}

// A placing click on cell (0, 0) at the top level of the densest scene, the whole world in view.
void ClickInTheWorld(benchmark::State& state)
{
    auto s = MakeStudio(true, UpperLevels::Shown, ViewOf::World);
    s->HoverCell(0, 0);
    s->SetLevel(HighestLevel);
    for (auto _ : state) {
        state.PauseTiming();
        s->Remove();
        state.ResumeTiming();
        s->Place();
        benchmark::DoNotOptimize(s->Image1().Data());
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
        DrawPalette(pictures, editing, Palette(), (++i % 2) ? 1 : 21);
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
    const ViewOf first = ViewOf::First, world = ViewOf::World;
    common(benchmark::RegisterBenchmark("BM_PointerMove/Dense", PointerMove, true, UpperLevels::Shown, first));
    common(benchmark::RegisterBenchmark("BM_PointerMove/Dense/Faint", PointerMove, true, UpperLevels::Faint, first));
    common(benchmark::RegisterBenchmark("BM_PointerMove/Dense/Hidden", PointerMove, true, UpperLevels::Hidden, first));
    common(benchmark::RegisterBenchmark("BM_PointerMove/Empty", PointerMove, false, UpperLevels::Shown, first));
    common(benchmark::RegisterBenchmark("BM_LevelStep/Faint", LevelStep, UpperLevels::Faint, first));
    common(benchmark::RegisterBenchmark("BM_LevelStep/Hidden", LevelStep, UpperLevels::Hidden, first));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/Dense", RefreshAfterChange, UpperLevels::Shown, first));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/Dense/Faint", RefreshAfterChange, UpperLevels::Faint,
                                        first));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/Dense/Hidden", RefreshAfterChange, UpperLevels::Hidden,
                                        first));
    // The same with the whole world in view, as a window that shows all of it has it.
    common(benchmark::RegisterBenchmark("BM_PointerMove/World", PointerMove, true, UpperLevels::Shown, world));
    common(benchmark::RegisterBenchmark("BM_Click/World", ClickInTheWorld));
    common(benchmark::RegisterBenchmark("BM_Pan/World", PanStep));
    common(benchmark::RegisterBenchmark("BM_RefreshAfterChange/World", RefreshAfterChange, UpperLevels::Shown, world));
    common(benchmark::RegisterBenchmark("BM_LevelStep/World/Faint", LevelStep, UpperLevels::Faint, world));
    common(benchmark::RegisterBenchmark("BM_ResizeStep/World", ResizeStep));
    common(benchmark::RegisterBenchmark("BM_DrawFloor", BM_DrawFloor));
    common(benchmark::RegisterBenchmark("BM_DrawPalette", BM_DrawPalette));
    common(benchmark::RegisterBenchmark("BM_FrameCopy", BM_FrameCopy));
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
