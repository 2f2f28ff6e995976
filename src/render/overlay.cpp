// The view refresh: floor, blocks, then the highlight of the hovered cell and the ghost of the block a
// left click would place.
#include <cmath>

#include "color/tint.h"
#include "render/projection.h"
#include "render/studio.h"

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

namespace {

// The translucent picture of what a left click would place, by PlaceKind.
struct GhostRow {
    int Kind;
    const char* Sprite;
    bool FixedColours;  // tinted with (0, 0, 0) instead of the current preset
    const char* Mask;
    const char* WidthFrom;
    const char* HeightFrom;
    int RaiseBy;  // the 24 × 22 pictures start three rows above the box
    float Opacity;
};

constexpr GhostRow GhostTable[] = {
    {1, "block", false, "blockmask", "Image2", "Image2", 0, 0.6f},
    {2, "block2", false, "block2mask", "block2", "block2", 3, 0.5f},
    {21, "block21p", false, "block21pm", "block21p", "block21p", 3, 0.5f},
    {22, "block22p", false, "block22pm", "block22p", "block21p", 3, 0.5f},
    {30, "block30p", true, "block30pmask", "block30p", "block30p", 0, 0.5f},
};

}  // namespace

void Studio::DrawOverlay(int hx, int hy)
{
    const int tileWidth = TileWidth();
    const ScreenPoint floor = BoxPosition(hx, hy, 0, tileWidth);
    BlendSprite(ura, floor.X, floor.Y, Image2.Width(), Image2.Height(), *FindSurface("cur"), *FindSurface("curm"),
                1.0f);

    for (const GhostRow& row : GhostTable) {
        if (row.Kind != State.PlaceKind) continue;
        const ColorPreset tint = row.FixedColours ? ColorPreset{} : State.ColorPresets[State.CurrentColor];
        TintSprite(blocktemp, *FindSurface(row.Sprite), tint);
        const ScreenPoint at = BoxPosition(hx, hy, State.CurrentZ, tileWidth);
        BlendSprite(ura, at.X, at.Y - row.RaiseBy, FindSurface(row.WidthFrom)->Width(),
                    FindSurface(row.HeightFrom)->Height(), blocktemp, *FindSurface(row.Mask), row.Opacity);
    }
}

void Studio::RefreshView(int hx, int hy)
{
    // The floor with all blocks depends only on bg, the grid and the sprites; while none of them has
    // changed, the last full redraw is reused. It holds exactly the pixels a full redraw gives.
    const ComposedKey key{Cells.Generation(), floorGeneration_, spriteGeneration_};
    if (key == composedKey_ && composed_.Width() == ura.Width()) {
        BitBlt(ura, 0, 0, Image1.Width(), Image1.Height(), composed_, 0, 0, RasterOp::Copy);
    } else {
        BitBlt(ura, 0, 0, Image1.Width(), Image1.Height(), bg, 0, 0, RasterOp::Copy);
        DrawScene();
        composed_ = ura;
        composedKey_ = key;
    }
    if (hx != NoCell) DrawOverlay(hx, hy);
    BitBlt(Image1, 0, 0, Image1.Width(), Image1.Height(), ura, 0, 0, RasterOp::Copy);
    Repaint(RepaintView);
}

}  // namespace trevalo
