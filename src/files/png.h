#pragma once
// Pictures as PNG files: 8-bit RGB, compressed with zlib.
#include <cstdint>
#include <vector>

#include "gfx/surface.h"

namespace trevalo {

// Empty only when zlib could not get the memory it needs.
std::vector<std::uint8_t> EncodePng(const Surface& picture);

}  // namespace trevalo
