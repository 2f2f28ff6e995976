// The largest export the options allow (every cell filled, the whole scene, the widest margin, 8x) is
// encoded without ever holding the enlarged picture: the heap it takes beyond the scene's own stays
// far below the 195 MiB of such a picture. Counted by this program's own operator new, which every
// allocation of the export goes through but zlib's (a fixed few hundred KiB).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "files/scene_file.h"
#include "scene/projection.h"
#include "studio/studio.h"

namespace {

std::atomic<std::size_t> inUse{0}, peak{0};

void* Take(std::size_t bytes)
{
    // Each block carries its size in front of it.
    void* block = std::malloc(bytes + 16);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = bytes;
    const std::size_t now = inUse += bytes;
    std::size_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {}
    return static_cast<char*>(block) + 16;
}

void Give(void* p)
{
    if (!p) return;
    void* block = static_cast<char*>(p) - 16;
    inUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t bytes) { return Take(bytes); }
void* operator new[](std::size_t bytes) { return Take(bytes); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }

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
            const std::size_t before = inUse;
            peak = before;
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
            const std::size_t extra = peak - before;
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
