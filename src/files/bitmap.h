#pragma once
// Pictures as Windows bitmap files: 24 bits a pixel, uncompressed, rows bottom-up.
#include <cstdint>
#include <vector>

#include "files/picture_encoding.h"

namespace trevalo {

// False when the sink stopped it. A bitmap has no alpha channel: a coverage is left out.
bool WriteBmp(const PictureToEncode& picture, const EncodeSink& sink);

std::vector<std::uint8_t> EncodeBmp(const Surface& picture);

}  // namespace trevalo
