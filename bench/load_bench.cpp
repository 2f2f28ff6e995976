// Loading a scene file as the window does: empty the grid, read line by line with the view refreshed
// at the display's pace, end on a full refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scenes.h"
#include "files/scene_file.h"

namespace trevalo::bench {
namespace {

void Load(benchmark::State& state, const Bounds& bounds)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    const int cells = FillDense(*s, bounds);
    const std::string text = WriteSceneText(s->Cells);
    s->State.HoverX = 0, s->State.HoverY = 0;
    for (auto _ : state) {
        const SceneReadResult r = s->LoadSceneText(text);
        if (!r.Valid || r.CellLines != cells) state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(s->Image1.Data());
    }
    state.counters["lines"] = cells;
}

// Every cell whose box touches the view on levels 1 to 12.
void BM_LoadDense(benchmark::State& state) { Load(state, {}); }

// Every cell of the working range on every level: what no view can show, but a file can hold.
void BM_LoadFull(benchmark::State& state)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    int cells = 0;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z, ++cells) s->Cells.Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6};
    const std::string text = WriteSceneText(s->Cells);
    for (auto _ : state) {
        const SceneReadResult r = s->LoadSceneText(text);
        if (!r.Valid || r.CellLines != cells) state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(s->Image1.Data());
    }
    state.counters["lines"] = cells;
}

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_Load/Dense", BM_LoadDense),
                    benchmark::RegisterBenchmark("BM_Load/Full", BM_LoadFull)})
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
