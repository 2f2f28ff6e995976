#include "files/picture_format.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "files/bitmap.h"
#include "files/png.h"

namespace trevalo {

namespace {

constexpr std::array<PictureFormat, 2> Formats{{
    {"bmp", "Save Bitmap(*.bmp)", [](const Surface& s) { return EncodeBmp(s); }, nullptr},
    {"png", "PNG image (*.png)", [](const Surface& s) { return EncodePng(s); },
     [](const Surface& s, const Surface& coverage) { return EncodePngCovered(s, coverage); }},
}};

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::span<const PictureFormat> PictureFormats() { return Formats; }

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
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) return nullptr;
    return PictureFormatOfSuffix(name.substr(dot + 1));
}

}  // namespace trevalo
