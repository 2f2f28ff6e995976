// The kind palette: four previews, the chosen kind in the chosen colour and the others in grey.
#include "color/tint.h"
#include "render/blend.h"
#include "render/palette.h"

namespace trevalo {

void DrawPalette(Pictures& pictures, const EditState& state, int SelectedKind)
{
    for (const PreviewPicture& preview : pictures.Previews) {
        const ColorPreset tint = preview.Kind == SelectedKind ? state.ColorPresets[state.CurrentColor] : GreyPreview;
        TintSprite(pictures.blocktemp, *preview.Sprite, tint);
        BlendSprite(pictures.preura, preview.Left, preview.Top, preview.Width, preview.Height, pictures.blocktemp,
                    *preview.Mask, 1.0f);
    }
    // Of the back buffer's 161 rows, the 113 that fit the panel arrive.
    BitBlt(pictures.pre, 0, 0, pictures.preura.Width(), pictures.preura.Height(), pictures.preura, 0, 0,
           RasterOp::Copy);
}

void BuildTintedSprites(Pictures& pictures, const std::array<ColorPreset, ColorCount>& presets)
{
    const Surface& cube = pictures.FloorBase;
    for (const Pictures::TintFamily& family : pictures.TintFamilies)
        for (int c = 0; c < ColorCount; ++c) {
            TintSprite(pictures.blocktemp, *family.Base, presets[c]);
            BitBlt(*family.Tinted[c], 0, 0, cube.Width(), cube.Height(), pictures.blocktemp, 0, 0, RasterOp::Copy);
        }
}

std::optional<int> KindBandAt(int y)
{
    // The rows between the bands (26, 52, 78) and everything from 104 down select nothing.
    if (y <= 25) return BlockKind::Cube;
    if (y >= 27 && y <= 51) return BlockKind::SlabCube;
    if (y >= 53 && y <= 77) return BlockKind::RampRight;
    if (y >= 79 && y <= 103) return BlockKind::RampLeft;
    return std::nullopt;
}

std::optional<int> SwatchAt(int x, int y)
{
    struct Bounds {
        int X0, X1, Y0, Y1;
    };
    // Tested in order; the bottom row's rectangles begin in the white gap above the squares.
    static constexpr Bounds swatches[] = {{1, 14, 1, 14},  {18, 31, 1, 14},  {36, 49, 1, 14},
                                          {1, 14, 16, 30}, {18, 31, 16, 30}, {36, 49, 16, 30}};
    for (int i = 0; i < 6; ++i) {
        const Bounds& r = swatches[i];
        if (x >= r.X0 && x <= r.X1 && y >= r.Y0 && y <= r.Y1) return i;
    }
    return std::nullopt;
}

}  // namespace trevalo
