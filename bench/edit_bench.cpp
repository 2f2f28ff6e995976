// Speed of editing on the densest scene: a placing click and a one-cell shift, each with its refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scenes.h"

namespace trevalo::bench {
namespace {

void BM_Click(benchmark::State& state)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    FillDense(*s);
    s->HoverCell(0, 0);
    s->StepLevel(HighestLevel - LowestLevel);
    for (auto _ : state) {
        state.PauseTiming();
        s->Remove();  // the cell at the top level is free again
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

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_Click/Dense", BM_Click),
                    benchmark::RegisterBenchmark("BM_Shift/Dense", BM_Shift)})
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
