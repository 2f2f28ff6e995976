#pragma once
// The masked, opacity-weighted blend of a picture into a surface: the one computation of the program that
// rounds to nearest. Used by the hover overlay and the palette previews.
#include "gfx/surface.h"

namespace trevalo {

// Round to nearest, ties to the even integer.
int RoundHalfEven(double v);

// The blend at opacity 0.5 of one pixel over another, as BlendSprite makes it: the mean of each channel,
// a mean ending in .5 going to the even neighbour. All three channels at once, in whole numbers. P is a
// pixel, or a vector of pixels worked lane by lane.
template <class P>
constexpr P BlendHalf(P source, P target)
{
    const P floorMean = (source & target) + (((source ^ target) & 0xFEFEFEu) >> 1);
    // Where the sum was odd, the mean ends in .5: up by one where the floor is odd. It is then at most
    // 254, so no channel carries into the next.
    const P odd = (source ^ target) & 0x010101u;
    return floorMean + (odd & floorMean);
}

// The blend at opacity 0.25, as BlendSprite makes it: (source + 3 × target) / 4 in each channel, a
// quotient ending in .5 going to the even neighbour. Two channels at a time, 16 bits apart, where
// neither can carry into the other. P is a pixel, or a vector of pixels worked lane by lane.
template <class P>
constexpr P BlendQuarter(P source, P target)
{
    const auto twoChannels = [](P s, P d) {
        const P sum = s + d + d + d;  // at most 1020 a channel
        // Adding 1, and 1 more where the quotient is odd, takes a remainder of 3, or of 2 with an odd
        // quotient, up to the next multiple of 4: at most 1022, still apart.
        return ((sum + 0x00010001u + ((sum >> 2) & 0x00010001u)) >> 2) & 0x00FF00FFu;
    };
    return twoChannels(source & 0x00FF00FFu, target & 0x00FF00FFu) |
           (twoChannels((source >> 8) & 0x00FF00FFu, (target >> 8) & 0x00FF00FFu) << 8);
}

// Opacity-weighted blend of Source into Target wherever Mask is pure black, rounding half to even.
void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity);
// The same, only inside clip.
void BlendSprite(Surface& Target, const Rect& clip, int X, int Y, int Width, int Height, const Surface& Source,
                 const Surface& Mask, float Opacity);

}  // namespace trevalo
