// The highlight of the hovered cell and the ghost of the block a left click would place.
#include "color/tint.h"
#include "render/blend.h"
#include "scene/projection.h"
#include "render/overlay.h"

namespace trevalo {

// Blends the cell highlight, then the ghosts, straight into ura, over whatever is composed there.
// Draw works out the current colour's tint once and hands it to DrawGhost for the hovered cell and
// for each mirror image. DrawGhost keeps one tinted picture per ghost in ghosts_ and tints again
// only when the wanted tint differs. The returned rectangles are cut to ura's bounds.
OverlayArea OverlayPainter::Draw(Pictures& pictures, const EditState& state, const Palette& colors, int hx, int hy,
                                 std::span<const Placement> images, ScreenPoint origin)
{
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    const int tileWidth = pictures.Image2.Width();
    // The highlight is placed at level 0, whatever level the ghost is drawn at.
    const ScreenPoint floor = BoxPosition(hx, hy, 0, tileWidth) + origin;
    OverlayArea area;
    area.Highlight = Rect{floor.X, floor.Y, pictures.Image2.Width(), pictures.Image2.Height()}.Intersected(view);
    BlendSprite(pictures.ura, floor.X, floor.Y, pictures.Image2.Width(), pictures.Image2.Height(), pictures.Highlight,
                pictures.HighlightMask, 1.0f);

    const ColorPreset tint = pictures.TintOf(colors, state.CurrentColor);
    area.Ghost = DrawGhost(pictures, state, tint, state.PlaceKind, hx, hy, origin);
    for (std::size_t i = 0; i < images.size() && i < area.Images.size(); ++i)
        area.Images[i] = DrawGhost(pictures, state, tint, images[i].Kind, images[i].X, images[i].Y, origin);
    return area;
}

// A kind without a row in Ghosts draws nothing and returns an empty Rect.
Rect OverlayPainter::DrawGhost(Pictures& pictures, const EditState& state, const ColorPreset& current, int kind, int x,
                               int y, ScreenPoint origin)
{
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    const int tileWidth = pictures.Image2.Width();
    Rect drawn;
    for (std::size_t g = 0; g < pictures.Ghosts.size(); ++g) {
        const GhostPicture& ghost = pictures.Ghosts[g];
        if (ghost.Kind != kind) continue;
        const ColorPreset tint = ghost.FixedColors ? ColorPreset{} : current;
        Tinted& kept = ghosts_[g];
        // Made is tested first because a fresh entry's Preset says nothing about a picture being
        // there.
        if (!kept.Made || !(kept.Preset == tint)) {
            TintSprite(pictures.blocktemp, *ghost.Sprite, tint);
            // Copied out, since the next tint overwrites blocktemp.
            kept = {true, tint, pictures.blocktemp};
        }
        const ScreenPoint at = BoxPosition(x, y, state.CurrentZ, tileWidth) + origin;
        drawn = Rect{at.X, at.Y - ghost.RaiseBy, ghost.Width, ghost.Height}.Intersected(view);
        BlendSprite(pictures.ura, at.X, at.Y - ghost.RaiseBy, ghost.Width, ghost.Height, kept.Picture, *ghost.Mask,
                    ghost.Opacity);
    }
    return drawn;
}

}  // namespace trevalo
