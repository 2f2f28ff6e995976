#pragma once
// The masked, opacity-weighted blend of a picture into a surface: the one computation of the program that
// rounds to nearest. Used by the hover overlay and the palette previews.
#include "gfx/surface.h"

namespace trevalo {

// Round to nearest, ties to the even integer.
int RoundHalfEven(double v);

// The blend at opacity 0.5 of one pixel over another, as BlendSprite makes it: the mean of each channel,
// a mean ending in .5 going to the even neighbour. All three channels at once, in whole numbers.
constexpr Pixel BlendHalf(Pixel source, Pixel target)
{
    const Pixel floorMean = (source & target) + (((source ^ target) & 0xFEFEFEu) >> 1);
    // Where the sum was odd, the mean ends in .5: up by one where the floor is odd. It is then at most
    // 254, so no channel carries into the next.
    const Pixel odd = (source ^ target) & 0x010101u;
    return floorMean + (odd & floorMean);
}

// Opacity-weighted blend of Source into Target wherever Mask is pure black, rounding half to even.
void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity);

}  // namespace trevalo
