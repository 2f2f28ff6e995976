// Loading a scene file as the window does: empty the grid, read line by line with the view refreshed
// at the display's pace, end on a full refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scenes.h"
#include "files/scene_file.h"

namespace trevalo::bench {
namespace {

// Someone watching the view, as the window does: the scene builds up from the emptied floor.
struct Watching : StudioObserver {};

void Load(benchmark::State& state, const Bounds& bounds)
{
    Watching window;
    auto s = std::make_unique<Studio>(&window);
    StartUp(*s);
    int cells = 0;
    const std::string text = DenseSceneText(bounds, &cells);
    s->HoverCell(0, 0);
    for (auto _ : state) {
        const SceneReadResult r = s->LoadText(text);
        if (!r.Valid || r.CellLines != cells) state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
    state.counters["lines"] = cells;
}

// Every cell whose box touches the view on levels 1 to 12.
void BM_LoadDense(benchmark::State& state) { Load(state, {}); }

// Every cell of the working range on every level: what no view can show, but a file can hold.
void BM_LoadFull(benchmark::State& state)
{
    Watching window;
    auto s = std::make_unique<Studio>(&window);
    StartUp(*s);
    int cells = 0;
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    ForEachWorkingCell([&](int x, int y, int z) {
        grid->Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6};
        ++cells;
    });
    const std::string text = WriteSceneText(*grid);
    for (auto _ : state) {
        const SceneReadResult r = s->LoadText(text);
        if (!r.Valid || r.CellLines != cells) state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
    state.counters["lines"] = cells;
}

// The same in 256 colours of the scene's own: each cell line names the nearest preset, and a colour
// line after the cells gives nearly every cell its own colour.
void BM_LoadFull256(benchmark::State& state)
{
    Watching window;
    auto s = std::make_unique<Studio>(&window);
    StartUp(*s);
    int cells = 0;
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    std::vector<FaceColor> faces;
    for (int i = 0; i < MaxPaletteColors; ++i)
        faces.push_back(static_cast<FaceColor>(i * 0x010305 + 0x203040) & 0xFFFFFF);
    grid->SetColors(Palette(faces));
    ForEachWorkingCell([&](int x, int y, int z) {
        grid->Mutable(x, y, z) = {x, y, z, true, 1, (x + y * 7 + z * 31 + 1000) % MaxPaletteColors};
        ++cells;
    });
    const std::string text = WriteSceneText(*grid);
    for (auto _ : state) {
        const SceneReadResult r = s->LoadText(text);
        if (!r.Valid || r.CellLines != cells || s->Colors().Size() != MaxPaletteColors)
            state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
    state.counters["lines"] = cells;
    state.counters["bytes"] = static_cast<double>(text.size());
}

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_Load/Dense", BM_LoadDense),
                    benchmark::RegisterBenchmark("BM_Load/Full", BM_LoadFull),
                    benchmark::RegisterBenchmark("BM_Load/Full256", BM_LoadFull256)})
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
