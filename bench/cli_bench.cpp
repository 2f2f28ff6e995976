// trevalo-render's work on the densest scene: read the file, draw the view, encode the picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "bench/scenes.h"
#include "cli/render_command.h"
#include "files/scene_file.h"

namespace trevalo::bench {
namespace {

// Times whole in-process runs of the command on one scene file, judged by their exit code; writing
// that file and removing the folder stay outside the timed loop.
void BM_RenderScene(benchmark::State& state)
{
    // The process id keeps benchmark processes running at the same time out of each other's
    // folder, which is deleted at the end.
    const auto dir = std::filesystem::temp_directory_path() / ("trevalo-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is flushed before the
    // first run reads it.
    std::ofstream(dir / "dense.tr1", std::ios::binary) << DenseSceneText();
    const std::vector<std::string> args{(dir / "dense.tr1").string(), (dir / "dense.png").string()};
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out, err;
        if (RunRenderCommand(args, in, out, err) != 0) state.SkipWithError("render failed");
    }
    std::filesystem::remove_all(dir);
}

// Initialising this constant registers the benchmark before main runs; its value carries no
// information.
const bool registered = [] {
    benchmark::RegisterBenchmark("BM_RenderScene/Dense", BM_RenderScene)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
