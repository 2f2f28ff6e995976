#pragma once
// The highlight of the hovered cell and the ghost of the block a left click would place, blended over
// the composed view.
#include "render/pictures.h"
#include "scene/edit_state.h"

namespace trevalo {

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
