/*
 * Finds a picture format in one constant table and runs its encoder. The pointers handed out lead
 * into that table, so they stay valid and are not the caller's to free.
 */
#include "files/picture_format.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "files/bitmap.h"
#include "files/png.h"

namespace trevalo {

namespace {

constexpr std::array<PictureFormat, 2> Formats{{
    {"bmp", "Save Bitmap(*.bmp)", false, WriteBmp},
    {"png", "PNG image (*.png)", true, WritePng},
}};

bool SameLetters(std::string_view a, std::string_view b)
{
    // Sizes come first because std::equal reads b for the whole length of a; unsigned char keeps
    // tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::span<const PictureFormat> PictureFormats() { return Formats; }

std::vector<std::uint8_t> Encode(const PictureFormat& format, const PictureToEncode& picture)
{
    std::vector<std::uint8_t> bytes;
    // A stopped encode may have left part of a file in bytes, so that part is dropped.
    if (!format.Write(picture, IntoMemory(bytes))) return {};
    return bytes;
}

const PictureFormat* PictureFormatOfSuffix(std::string_view suffix)
{
    for (const PictureFormat& f : Formats)
        if (SameLetters(suffix, f.Suffix)) return &f;
    return nullptr;
}

const PictureFormat* PictureFormatOfName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // In "a.b/c" the dot is at 1 and the slash at 3: the dot belongs to a folder, so the name has
    // no suffix.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) return nullptr;
    return PictureFormatOfSuffix(name.substr(dot + 1));
}

}  // namespace trevalo
