// The kind palette: four previews, the chosen kind in the chosen colour and the others in grey.
#include "color/tint.h"
#include "render/blend.h"
#include "render/palette.h"

#include <utility>

namespace trevalo {

void DrawPalette(Pictures& pictures, const EditState& state, const Palette& colors, int SelectedKind)
{
    const ColorPreset current = pictures.TintOf(colors, state.CurrentColor);
    for (std::size_t i = 0; i < pictures.Previews.size(); ++i) {
        const PreviewPicture& preview = pictures.Previews[i];
        const ColorPreset tint = preview.Kind == SelectedKind ? current : GreyPreview;
        // The same pixels the tint gives into blocktemp each time, kept.
        BlendSprite(pictures.preura, preview.Left, preview.Top, preview.Width, preview.Height,
                    pictures.TintedPreview(i, tint), *preview.Mask, 1.0f);
    }
    // Of the back buffer's 161 rows, the 113 that fit the panel arrive.
    BitBlt(pictures.pre, 0, 0, pictures.preura.Width(), pictures.preura.Height(), pictures.preura, 0, 0,
           RasterOp::Copy);
}

void DrawSwatches(Surface& swatches, const Surface& original, const Palette& colors)
{
    constexpr int Side = 15, StepX = 18, StepY = 17;
    for (int i = 0; i < PresetCount; ++i) {
        const int x = StepX * (i % 3), y = StepY * (i / 3);
        if (!colors.Has(i)) {
            swatches.FillRect(x, y, Side, Side, White);
            continue;
        }
        if (const int p = PresetOf(colors[i]); p >= 0) {
            BitBlt(swatches, x, y, Side, Side, original, StepX * (p % 3), StepY * (p / 3), RasterOp::Copy);
            continue;
        }
        swatches.FillRect(x, y, Side, Side, Black);
        swatches.FillRect(x + 1, y + 1, Side - 2, Side - 2, static_cast<Pixel>(colors[i]));
    }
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

namespace {

struct Bounds {
    int X0, X1, Y0, Y1;  // inclusive
};
// The kinds' bands, by kind; the rows between them (26, 52, 78) and everything from 104 down select
// nothing.
constexpr std::pair<int, Bounds> Bands[] = {{BlockKind::Cube, {0, 48, 0, 25}},
                                            {BlockKind::SlabCube, {0, 48, 27, 51}},
                                            {BlockKind::RampRight, {0, 48, 53, 77}},
                                            {BlockKind::RampLeft, {0, 48, 79, 103}}};
// Tested in order; the bottom row's rectangles begin in the white gap above the squares.
constexpr Bounds Swatches[] = {{1, 14, 1, 14},  {18, 31, 1, 14},  {36, 49, 1, 14},
                               {1, 14, 16, 30}, {18, 31, 16, 30}, {36, 49, 16, 30}};

}  // namespace

std::optional<int> KindBandAt(int y)
{
    for (const auto& [kind, band] : Bands)
        if (y <= band.Y1 && (y >= band.Y0 || kind == BlockKind::Cube)) return kind;
    return std::nullopt;
}

std::optional<int> SwatchAt(int x, int y)
{
    for (int i = 0; i < 6; ++i) {
        const Bounds& r = Swatches[i];
        if (x >= r.X0 && x <= r.X1 && y >= r.Y0 && y <= r.Y1) return i;
    }
    return std::nullopt;
}

Rect KindBandArea(int kind)
{
    for (const auto& [k, band] : Bands)
        if (k == kind) return {band.X0, band.Y0, band.X1 - band.X0 + 1, band.Y1 - band.Y0 + 1};
    return {};
}

Rect SwatchArea(int color)
{
    const Bounds& r = Swatches[color];
    return {r.X0 - 1, r.Y0 - 1, r.X1 - r.X0 + 3, r.Y1 - r.Y0 + 3};
}

}  // namespace trevalo
