#pragma once
// What the picture encoders read and where their bytes go. A picture is encoded a row at a time, each
// pixel enlarged as it goes, so an enlarged picture is never held whole, and its bytes are handed on
// in pieces: to a file being written, or to memory.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "gfx/surface.h"

namespace trevalo {

// Each pixel of `Pixels` drawn as a Scale × Scale square; with `Coverage` (the size of Pixels) the
// picture has an alpha channel, clear wherever Coverage holds black.
struct PictureToEncode {
    const Surface& Pixels;
    const Surface* Coverage = nullptr;
    int Scale = 1;
    int Width() const { return Pixels.Width() * Scale; }
    int Height() const { return Pixels.Height() * Scale; }
};

struct EncodeSink {
    // Takes the next bytes; false stops the encode.
    std::function<bool(std::span<const std::uint8_t>)> Write;
    // Told before each run of rows how many of the picture's rows are done; false stops the encode.
    // May be empty.
    std::function<bool(int done, int rows)> Going;
};

// The sink that keeps every byte in `bytes`.
EncodeSink IntoMemory(std::vector<std::uint8_t>& bytes);

}  // namespace trevalo
