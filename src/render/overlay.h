#pragma once
// The highlight of the hovered cell and the ghost of the block a left click would place, blended over
// the composed view.
#include "render/pictures.h"
#include <array>
#include <span>

#include "scene/edit_state.h"
#include "scene/mirror.h"

namespace trevalo {

// Where the highlight and the ghost of a hovered cell go in the view; either may be empty.
struct OverlayArea {
    Rect Highlight;
    Rect Ghost;
    std::array<Rect, 3> Images{};  // the ghost's mirror images
};

// Highlight and ghost for the hovered cell (hx, hy) into ura, with the kind, level and colour of state.
// The tinted ghost of each kind is kept until another colour is wanted: the same pixels the tint gives
// each time. Returns where it drew.
class OverlayPainter {
public:
    // With `images`, also the ghosts of those blocks (at most three), each like the hovered cell's. The
    // view's pixel (0, 0) lies at `origin` of ura.
    OverlayArea Draw(Pictures& pictures, const EditState& state, const Palette& colors, int hx, int hy,
                     std::span<const Placement> images = {}, ScreenPoint origin = {});

private:
    // The ghost of a block of `kind` placed at (x, y) at the state's level and colour; where it went.
    Rect DrawGhost(Pictures& pictures, const EditState& state, const ColorPreset& tint, int kind, int x, int y,
                   ScreenPoint origin);
    struct Tinted {
        bool Made = false;
        ColorPreset Preset;
        Surface Picture;
    };
    std::array<Tinted, GhostKindCount> ghosts_;  // each kind's ghost in the colour it was last drawn in
};

}  // namespace trevalo
