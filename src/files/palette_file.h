#pragma once
// Palette files, read and written: GIMP's .gpl, .hex (one rrggbb a line), JASC's .pal, and a PNG whose
// distinct colours in reading order are the palette.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/palette.h"

namespace trevalo {

enum class PaletteFormat { Gpl, Hex, Pal, Png };

// The format a file's name says by its suffix, in any case; Hex for any other name.
PaletteFormat PaletteFormatOf(std::string_view fileName);

// Why a palette file holds no palette: not the format its name says, a bad line, no colours at all, or
// more than a scene holds.
enum class PaletteFileFault { None, NotTheFormat, BadLine, NoColors, TooMany };

struct PaletteFileResult {
    std::vector<FaceColor> Faces;
    PaletteFileFault Fault = PaletteFileFault::None;
    int Line = 0;  // 1-based, for a bad line; the count of colours, for too many
    bool Ok() const { return Fault == PaletteFileFault::None; }
};

// The colours of the file's bytes, in order (a PNG's distinct ones); nothing at all on any fault.
PaletteFileResult ReadPaletteFile(std::string_view bytes, PaletteFormat format);

// The colours as a file of the format (not Png), named `name` where the format keeps a name.
std::string WritePaletteFile(std::span<const FaceColor> faces, PaletteFormat format, std::string_view name = {});

}  // namespace trevalo
