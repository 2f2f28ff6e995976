// Keeping a recovery copy of the fullest scene a file can hold: what the window's own thread spends
// (the scene's cells, handed to the writer, which makes the text and writes it), and a whole write
// done at once, as a signal asks for it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <fstream>

#include "bench/scenes.h"
#include "files/orphans.h"
#include "files/recovery.h"

namespace trevalo::bench {
namespace {

// Every cell of the working range holds a block, in a studio that shows nothing.
std::unique_ptr<Studio> FullStudio()
{
    auto s = std::make_unique<Studio>();
    StartUp(*s);
    std::string text;
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    ForEachWorkingCell([&](int x, int y, int z) { grid->Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6}; });
    s->LoadText(WriteSceneText(*grid));
    return s;
}

std::filesystem::path Folder()
{
    return std::filesystem::temp_directory_path() / ("trevalo-bench-recovery-" + std::to_string(::getpid()));
}

// The window's thread only: the writer's file work is waited for outside the timing.
void BM_RecoveryWrite(benchmark::State& state)
{
    const auto studio = FullStudio();
    {
        RecoveryCopy copy(Folder().string());
        std::string error;
        for (auto _ : state) {
            if (!copy.Write(studio->Cells(), {"/home/user/castle.tr1", 1765000000}, error))
                state.SkipWithError(error.c_str());
            state.PauseTiming();
            copy.Flush();
            state.ResumeTiming();
        }
        copy.RemoveNow();
    }
    std::filesystem::remove_all(Folder());
}

// The whole write, on the caller's thread: text, temporary file, flush to disk, rename, folder flush.
void BM_RecoveryWriteNow(benchmark::State& state)
{
    const auto studio = FullStudio();
    {
        RecoveryCopy copy(Folder().string());
        std::string error;
        for (auto _ : state)
            if (!copy.WriteNow(RecoveryText(studio->SceneText(), {"/home/user/castle.tr1", 1765000000}), error))
                state.SkipWithError(error.c_str());
        copy.RemoveNow();
    }
    std::filesystem::remove_all(Folder());
}

// A start's look at a folder of 1,000 orphans, each a scene of 1,000 blocks last saved to a file that
// now holds other blocks: the offer of the newest and the count of the others, as the window asks
// for it before it shows. Nothing is taken, so every run sees the same folder.
void BM_OrphanOffer(benchmark::State& state)
{
    const std::filesystem::path folder = Folder();
    std::filesystem::create_directories(folder);
    const std::string saved = (folder / "saved.scene").string();
    std::ofstream(saved, std::ios::binary) << DenseSceneText({-5, 5, -5, 5, 1, 2});
    const std::string scene = DenseSceneText({-10, 10, -10, 10, 1, 3});
    for (int i = 0; i < state.range(0); ++i) {
        const std::string id = "orphan-" + std::to_string(i);
        std::ofstream(folder / (id + ".tr1"), std::ios::binary) << RecoveryText(scene, {saved, 1765000000 + i});
        std::ofstream(folder / (id + ".lock"));
    }
    for (auto _ : state) {
        std::vector<std::string> setAside;
        int others = 0;
        const std::optional<OrphanCopy> newest = TakeNewestOrphan(folder.string(), setAside, &others);
        if (!newest || others != state.range(0) - 1) state.SkipWithError("the orphans were not all found");
    }
    std::filesystem::remove_all(folder);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_OrphanOffer", BM_OrphanOffer)
        ->Arg(1000)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    for (auto* b : {benchmark::RegisterBenchmark("BM_RecoveryWrite/Full", BM_RecoveryWrite),
                    benchmark::RegisterBenchmark("BM_RecoveryWriteNow/Full", BM_RecoveryWriteNow)})
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
