// A file manager thumbnails every file it shows, and an archive can carry anything into a downloaded
// folder: a thumbnail of any input takes at most 64 MiB of heap. Counted by this program's own operator
// new, which every allocation of the thumbnail goes through but zlib's (a fixed few hundred KiB).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "support/counting_heap.h"
#include "cli/render_command.h"
#include "files/scene_file.h"
#include "support/temp_folder.h"

using trevalo::testing::heapInUse;
using trevalo::testing::heapPeak;

namespace trevalo {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t MiB = 1 << 20;

using ThumbnailMemory = testing::TempFolder;

TEST_F(ThumbnailMemory, AnyInputTakesAtMost64MiB)
{
    // Every cell of the working range filled: the largest scene text there is.
    {
        const std::unique_ptr<CellGrid> grid = CellGrid::Create();
        ForEachWorkingCell(
            [&](int x, int y, int z) { grid->Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6}; });
        std::ofstream(dir / "full.tr1", std::ios::binary) << WriteSceneText(*grid);
    }
    // Just under the limit of what is read, and far over it as a sparse file.
    {
        std::ofstream junk(dir / "junk.tr1", std::ios::binary);
        junk << "# Trevalo version 1.0.1\r\n" << std::string((16 << 20) - 64, '7') << "\r\n";
    }
    const int fd = ::open((dir / "huge.tr1").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(300) << 20), 0);
    ::close(fd);
    // A file of procfs that says it holds nothing and never ends.
    fs::create_symlink("/proc/self/pagemap", dir / "endless.tr1");
    struct Case {
        const char* name;
        int code;
    };
    for (const Case& c : {Case{"full.tr1", ExitCode::Success}, Case{"junk.tr1", ExitCode::InvalidScene},
                          Case{"huge.tr1", ExitCode::FileError}, Case{"endless.tr1", ExitCode::FileError}}) {
        for (const char* size : {"128", "4096"}) {
            const std::size_t before = heapInUse;
            heapPeak = before;
            std::istringstream in;
            std::ostringstream out, err;
            const int code = RunRenderCommand(
                {"--thumbnail", size, (dir / c.name).string(), (dir / "thumbnail.png").string()}, in, out, err);
            EXPECT_EQ(code, c.code) << c.name << ": " << err.str();
            const std::size_t extra = heapPeak - before;
            EXPECT_LT(extra, 64 * MiB) << c.name << " at " << size;
            std::printf("%s at %s: %.1f MiB of heap at most\n", c.name, size, double(extra) / MiB);
        }
    }
}

}  // namespace
}  // namespace trevalo
