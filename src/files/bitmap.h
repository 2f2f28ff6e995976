#pragma once
// Pictures as Windows bitmap files: 24 bits a pixel, uncompressed, rows bottom-up.
#include <cstdint>
#include <vector>

#include "gfx/surface.h"

namespace trevalo {

std::vector<std::uint8_t> EncodeBmp(const Surface& picture);

}  // namespace trevalo
