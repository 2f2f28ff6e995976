// The largest export the options allow (every cell filled, the whole scene, the widest margin, 8x) is
// encoded without ever holding the enlarged picture: the heap it takes beyond the scene's own stays
// far below the 195 MiB of such a picture. Counted by this program's own operator new, which every
// allocation of the export goes through but zlib's (a fixed few hundred KiB).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "support/counting_heap.h"
#include "files/scene_file.h"
#include "scene/projection.h"
#include "studio/studio.h"

using trevalo::testing::heapInUse;
using trevalo::testing::heapPeak;

namespace trevalo {
namespace {

constexpr std::size_t MiB = 1 << 20;

TEST(ExportMemory, TheLargestExportTakesLessThan64MiB)
{
    auto studio = std::make_unique<Studio>();
    studio->SetHistoryCapBytes(0);
    studio->StartUp();
    {
        const std::unique_ptr<CellGrid> grid = CellGrid::Create();
        ForEachWorkingCell(
            [&](int x, int y, int z) { grid->Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6}; });
        studio->LoadText(WriteSceneText(*grid));
    }
    const ExportOptions largest{true, true, MaxCropMargin, MaxExportScale, {}};
    for (const PictureFormat& format : PictureFormats()) {
        // As the window copies it to the clipboard: the file in memory. As it writes a file: piece by piece.
        for (const bool inMemory : {false, true}) {
            const std::size_t before = heapInUse;
            heapPeak = before;
            std::size_t fileBytes = 0;
            std::vector<std::uint8_t> bytes;
            const Studio::ExportJob job = studio->PrepareExport(format, largest);
            ASSERT_EQ(job.Why, Studio::Exported::Failure::None);
            ASSERT_GT(1LL * job.Size.W * job.Size.H * 4, 190LL * static_cast<long long>(MiB));
            const EncodeSink memory = IntoMemory(bytes);
            ASSERT_TRUE(job.Write({[&](std::span<const std::uint8_t> piece) {
                                       fileBytes += piece.size();
                                       return !inMemory || memory.Write(piece);
                                   },
                                   {}}));
            const std::size_t extra = heapPeak - before;
            EXPECT_LT(extra, 64 * MiB) << format.Suffix << (inMemory ? " in memory" : " written");
            std::printf("%s %s: %zu x %zu pixels, a file of %.1f MiB, %.1f MiB of heap at most\n", format.Suffix,
                        inMemory ? "in memory" : "written", static_cast<std::size_t>(job.Size.W),
                        static_cast<std::size_t>(job.Size.H), double(fileBytes) / MiB, double(extra) / MiB);
            // A bitmap this large is no clipboard's business: the window copies PNGs only.
            if (!format.KeepsTransparency) break;
        }
    }
}

}  // namespace
}  // namespace trevalo
