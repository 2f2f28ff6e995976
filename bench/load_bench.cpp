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

// Loads of `text`, which holds `cells` cell lines and `colors` colours, as the window makes them, with
// or without a hovered cell.
void TimeLoads(benchmark::State& state, const std::string& text, int cells, int colors, bool hovered)
{
    Watching window;
    auto s = std::make_unique<Studio>(&window);
    StartUp(*s);
    if (hovered) s->HoverCell(0, 0);
    for (auto _ : state) {
        const SceneReadResult r = s->LoadText(text);
        if (!r.Valid || r.CellLines != cells || s->Colors().Size() != colors)
            state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(s->Image1().Data());
    }
    state.counters["lines"] = cells;
}

// Every cell whose box touches the view on levels 1 to 12.
void BM_LoadDense(benchmark::State& state)
{
    int cells = 0;
    const std::string text = DenseSceneText({}, &cells);
    TimeLoads(state, text, cells, PresetCount, true);
}

// A cube on every cell of the working range, in these colours, each cell's colour number as `number`
// gives it.
template <class Number>
std::string FullRangeText(const Palette& colors, Number number)
{
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    grid->SetColors(colors);
    ForEachWorkingCell([&](int x, int y, int z) { grid->Mutable(x, y, z) = {x, y, z, true, 1, number(x, y, z)}; });
    return WriteSceneText(*grid);
}

constexpr int FullRangeCells = 79 * 79 * 14;

// Every cell of the working range on every level: what no view can show, but a file can hold.
void BM_LoadFull(benchmark::State& state)
{
    const std::string text = FullRangeText(Palette(), [](int x, int y, int z) { return (x + y + z + 90) % 6; });
    TimeLoads(state, text, FullRangeCells, PresetCount, false);
}

// The same in 256 colours of the scene's own: each cell line names the nearest preset, and a colour
// line after the cells gives nearly every cell its own colour.
void BM_LoadFull256(benchmark::State& state)
{
    std::vector<FaceColor> faces;
    for (int i = 0; i < MaxPaletteColors; ++i)
        faces.push_back(static_cast<FaceColor>(i * 0x010305 + 0x203040) & 0xFFFFFF);
    const std::string text = FullRangeText(
        Palette(faces), [](int x, int y, int z) { return (x + y * 7 + z * 31 + 1000) % MaxPaletteColors; });
    TimeLoads(state, text, FullRangeCells, MaxPaletteColors, false);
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
