#pragma once
// The picture formats the program writes, one row each: the file name suffix that says it, the save
// dialog's filter, and the encoder. The window's export, its dialog and trevalo-render all read this
// table. Adding a format: see "Adding a picture format" in src/README.md.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "files/picture_encoding.h"

namespace trevalo {

struct PictureFormat {
    const char* Suffix;       // lower case, without the dot: "bmp"
    const char* FilterLabel;  // the save dialog's filter for it
    // Whether the format has an alpha channel; one that has none writes a picture with a coverage
    // opaque.
    bool KeepsTransparency;
    // The encoded file into the sink, a piece at a time; false when the sink stopped it or there was
    // no memory.
    bool (*Write)(const PictureToEncode& picture, const EncodeSink& sink);
};

// The encoded file in memory; empty only when there was no memory for it.
std::vector<std::uint8_t> Encode(const PictureFormat& format, const PictureToEncode& picture);

// Every format, the default first.
std::span<const PictureFormat> PictureFormats();

// The format a file name's suffix says, in any letter case; nullptr for a name that says none.
const PictureFormat* PictureFormatOfName(std::string_view name);
// The format with this suffix (as the dialog's filters give it); nullptr for none.
const PictureFormat* PictureFormatOfSuffix(std::string_view suffix);

}  // namespace trevalo
