#pragma once
// Turns letter maps into surfaces through a letter → colour table.
#include <initializer_list>
#include <utility>

#include "assets/pixel_maps.h"
#include "gfx/surface.h"

namespace trevalo {

class LetterPalette {
public:
    LetterPalette(std::initializer_list<std::pair<char, Pixel>> entries);
    // Letters not in the table are a programming error; they decode to magenta so they stand out.
    Pixel operator[](char letter) const;

private:
    Pixel colors_[128];
};

Surface Decode(const PixelMap& rows, const LetterPalette& palette);

// The red cube, the Face Block and the grey highlight share one table; their letters never clash.
const LetterPalette& SpritePalette();
const LetterPalette& MaskPalette();
const LetterPalette& FramePalette();

}  // namespace trevalo
