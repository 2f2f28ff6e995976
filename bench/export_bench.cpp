// The whole scene as an artist exports it: every cell's box on the 948 x 614 canvas, transparent,
// cropped to the blocks, drawn and encoded as a PNG, as the window's export and trevalo-render do: at 1x,
// and the largest picture the options allow (the widest margin, 8x).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scenes.h"
#include "files/picture_format.h"

namespace trevalo::bench {
namespace {

void Export(benchmark::State& state, Studio& s)
{
    const PictureFormat& png = *PictureFormatOfSuffix("png");
    const int scale = static_cast<int>(state.range(0));
    const ExportOptions options{true, true, scale == 1 ? 0 : MaxCropMargin, scale, {}};
    for (auto _ : state) {
        const Studio::Exported e = s.Export(png, options);
        if (e.Bytes.empty()) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(e.Bytes.data());
    }
}

// Every cell whose box touches the view on levels 1 to 12.
void BM_ExportWholeDense(benchmark::State& state)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    FillDense(*s);
    Export(state, *s);
}

// Every cell of the working range.
void BM_ExportWholeFull(benchmark::State& state)
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    ForEachWorkingCell([&](int x, int y, int z) { grid->Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6}; });
    s->LoadText(WriteSceneText(*grid));
    Export(state, *s);
}

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_ExportWhole/Dense", BM_ExportWholeDense),
                    benchmark::RegisterBenchmark("BM_ExportWhole/Full", BM_ExportWholeFull)})
        b->Arg(1)->Arg(MaxExportScale)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
