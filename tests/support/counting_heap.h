#pragma once
// The heap as this program's own operator new sees it: what is in use, and the most that was since the
// peak was last set. Include it in one file of a test program only: it replaces the program's operator
// new and delete. zlib's allocations do not pass through here (a fixed few hundred KiB).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace trevalo::testing {

inline std::atomic<std::size_t> heapInUse{0}, heapPeak{0};

inline void* TakeCounted(std::size_t bytes)
{
    // Each block carries its size in front of it.
    void* block = std::malloc(bytes + 16);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = bytes;
    const std::size_t now = heapInUse += bytes;
    std::size_t high = heapPeak.load();
    while (now > high && !heapPeak.compare_exchange_weak(high, now)) {}
    return static_cast<char*>(block) + 16;
}

inline void GiveCounted(void* p)
{
    if (!p) return;
    void* block = static_cast<char*>(p) - 16;
    heapInUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace trevalo::testing

void* operator new(std::size_t bytes) { return trevalo::testing::TakeCounted(bytes); }
void* operator new[](std::size_t bytes) { return trevalo::testing::TakeCounted(bytes); }
void operator delete(void* p) noexcept { trevalo::testing::GiveCounted(p); }
void operator delete[](void* p) noexcept { trevalo::testing::GiveCounted(p); }
void operator delete(void* p, std::size_t) noexcept { trevalo::testing::GiveCounted(p); }
void operator delete[](void* p, std::size_t) noexcept { trevalo::testing::GiveCounted(p); }
