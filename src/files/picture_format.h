#pragma once
// The picture formats the program writes, one row each: the file name suffix that says it, the save
// dialog's filter, and the encoder. The window's export, its dialog and trevalo-render all read this
// table. Adding a format: see "Adding a picture format" in src/README.md.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/surface.h"

namespace trevalo {

struct PictureFormat {
    const char* Suffix;       // lower case, without the dot: "bmp"
    const char* FilterLabel;  // the save dialog's filter for it
    // The encoded file; empty only when there was no memory for it.
    std::vector<std::uint8_t> (*Encode)(const Surface& picture);
    // The same with an alpha channel, clear where `coverage` is black; nullptr for a format that has
    // none, which writes such a picture opaque.
    std::vector<std::uint8_t> (*EncodeCovered)(const Surface& picture, const Surface& coverage);
};

// Every format, the default first.
std::span<const PictureFormat> PictureFormats();

// The format a file name's suffix says, in any letter case; nullptr for a name that says none.
const PictureFormat* PictureFormatOfName(std::string_view name);
// The format with this suffix (as the dialog's filters give it); nullptr for none.
const PictureFormat* PictureFormatOfSuffix(std::string_view suffix);

}  // namespace trevalo
