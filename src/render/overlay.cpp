// The highlight of the hovered cell and the ghost of the block a left click would place.
#include <cmath>

#include "color/tint.h"
#include "scene/projection.h"
#include "render/overlay.h"

namespace trevalo {

int RoundHalfEven(double v)
{
    const double floor = std::floor(v);
    const double diff = v - floor;
    if (diff > 0.5) return static_cast<int>(floor) + 1;
    if (diff < 0.5) return static_cast<int>(floor);
    const int f = static_cast<int>(floor);
    return f % 2 == 0 ? f : f + 1;
}

void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity)
{
    // Formed in double precision from the single-precision opacity: 0.6f is 0.60000002384185791015625.
    const double o = Opacity;
    const double rest = 1.0 - o;
    const auto mix = [&](int s, int d) { return RoundHalfEven(s * o + rest * d); };
    for (int r = Y; r < Y + Height; ++r) {
        if (r < 0 || r >= Target.Height()) continue;
        for (int q = X; q < X + Width; ++q) {
            if (q < 0 || q >= Target.Width()) continue;
            if (Mask.Get(q - X, r - Y) != Black) continue;
            const Pixel d = Target.Get(q, r);
            const Pixel s = Source.Get(q - X, r - Y);
            Target.Set(q, r, Rgb(mix(RedOf(s), RedOf(d)), mix(GreenOf(s), GreenOf(d)), mix(BlueOf(s), BlueOf(d))));
        }
    }
}

OverlayArea OverlayPainter::Draw(Pictures& pictures, const EditState& state, int hx, int hy)
{
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    const int tileWidth = pictures.Image2.Width();
    const ScreenPoint floor = BoxPosition(hx, hy, 0, tileWidth);
    OverlayArea area;
    area.Highlight = Rect{floor.X, floor.Y, pictures.Image2.Width(), pictures.Image2.Height()}.Intersected(view);
    BlendSprite(pictures.ura, floor.X, floor.Y, pictures.Image2.Width(), pictures.Image2.Height(), pictures.Highlight,
                pictures.HighlightMask, 1.0f);

    for (std::size_t g = 0; g < pictures.Ghosts.size(); ++g) {
        const GhostPicture& ghost = pictures.Ghosts[g];
        if (ghost.Kind != state.PlaceKind) continue;
        const ColorPreset tint = ghost.FixedColours ? ColorPreset{} : state.ColorPresets[state.CurrentColor];
        Tinted& kept = ghosts_[g][ghost.FixedColours ? 0 : state.CurrentColor];
        if (!kept.Made || !(kept.Preset == tint)) {
            TintSprite(pictures.blocktemp, *ghost.Sprite, tint);
            kept = {true, tint, pictures.blocktemp};
        }
        const ScreenPoint at = BoxPosition(hx, hy, state.CurrentZ, tileWidth);
        area.Ghost = Rect{at.X, at.Y - ghost.RaiseBy, ghost.Width, ghost.Height}.Intersected(view);
        BlendSprite(pictures.ura, at.X, at.Y - ghost.RaiseBy, ghost.Width, ghost.Height, kept.Picture, *ghost.Mask,
                    ghost.Opacity);
    }
    return area;
}

}  // namespace trevalo
