#pragma once
// The highlight of the hovered cell and the ghost of the block a left click would place, blended over
// the composed view.
#include "render/pictures.h"
#include "scene/grid.h"

namespace trevalo {

// Round to nearest, ties to the even integer.
int RoundHalfEven(double v);

// Opacity-weighted blend of Source into Target wherever Mask is pure black, rounding half to even.
// Used by the hover overlay and the palette previews.
void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity);

// Where the highlight and the ghost of a hovered cell go in the view; either may be empty.
struct OverlayArea {
    Rect Highlight;
    Rect Ghost;
};

// Highlight and ghost for the hovered cell (hx, hy) into ura, with the kind, level and colour of state.
// The tinted ghost of each kind and colour is made once and kept: the same pixels the tint gives
// each time. Returns where it drew.
class OverlayPainter {
public:
    OverlayArea Draw(Pictures& pictures, const EditState& state, int hx, int hy);

private:
    struct Tinted {
        bool Made = false;
        ColorPreset Preset;
        Surface Picture;
    };
    std::array<std::array<Tinted, ColorCount>, GhostKindCount> ghosts_;
};

}  // namespace trevalo
