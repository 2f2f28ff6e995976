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

// A file manager's thumbnail of what it may meet: the densest scene, or a file of procfs that never
// ends, which is read only up to the limit of a scene file.
void BM_Thumbnail(benchmark::State& state, bool endless)
{
    const auto dir = std::filesystem::temp_directory_path() / ("trevalo-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto scene = dir / "scene.tr1";
    if (endless) std::filesystem::create_symlink("/proc/self/pagemap", scene);
    else std::ofstream(scene, std::ios::binary) << DenseSceneText();
    const std::vector<std::string> args{"--thumbnail", "256", scene.string(), (dir / "thumbnail.png").string()};
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out, err;
        if ((RunRenderCommand(args, in, out, err) == 0) == endless) state.SkipWithError("thumbnail went wrong");
    }
    std::filesystem::remove_all(dir);
}

const bool registered = [] {
    for (const bool endless : {false, true})
        benchmark::RegisterBenchmark(endless ? "BM_Thumbnail/Endless" : "BM_Thumbnail/Dense", BM_Thumbnail, endless)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RenderScene/Dense", BM_RenderScene)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
