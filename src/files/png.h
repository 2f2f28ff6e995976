#pragma once
// Pictures as PNG files: 8-bit RGB or RGBA, compressed with zlib.
#include <cstdint>
#include <vector>

#include "files/picture_encoding.h"

namespace trevalo {

// RGBA when the picture has a coverage, otherwise RGB. False when the sink stopped it or zlib could
// not get the memory it needs.
bool WritePng(const PictureToEncode& picture, const EncodeSink& sink);

// The same into memory; empty only when zlib could not get the memory it needs.
std::vector<std::uint8_t> EncodePng(const Surface& picture);
// With an alpha channel: pixels of the transparent colour are fully transparent, all others opaque.
std::vector<std::uint8_t> EncodePng(const Surface& picture, Pixel transparent);
// With an alpha channel: pixels that `coverage` (the same size) holds black at are fully transparent,
// all others opaque.
std::vector<std::uint8_t> EncodePngCovered(const Surface& picture, const Surface& coverage);

}  // namespace trevalo
