// The kind palette: four previews, the chosen kind in the chosen colour and the others in grey.
#include "color/tint.h"
#include "render/studio.h"

namespace trevalo {

namespace {

struct PreviewRow {
    int Kind;
    const char* Sprite;
    const char* Mask;
    const char* WidthFrom;   // the picture whose width centres the preview
    const char* HeightFrom;
    int Top;
};

constexpr PreviewRow PreviewTable[] = {
    {1, "block", "blockmask", "Image2", "Image2", 0},
    {2, "block2", "block2mask", "block2", "block2", 26},
    {21, "block21p", "block21pm", "block21p", "block21p", 52},
    {22, "block22p", "block22pm", "block21p", "block21p", 78},
};

const char* CentreFrom(const PreviewRow& row)
{
    // The cube is centred by the width of `block`, the others by their own 2 × 2 pictures.
    return row.Kind == 1 ? "block" : row.Kind == 2 ? "block2" : "block21p";
}

}  // namespace

void Studio::DrawPalette(int SelectedKind)
{
    for (const PreviewRow& row : PreviewTable) {
        const ColorPreset tint = row.Kind == SelectedKind ? State.ColorPresets[State.CurrentColor] : GreyPreview;
        TintSprite(blocktemp, *FindSurface(row.Sprite), tint);
        const int left = (pre.Width() - FindSurface(CentreFrom(row))->Width()) / 2;
        BlendSprite(preura, left, row.Top, FindSurface(row.WidthFrom)->Width(), FindSurface(row.HeightFrom)->Height(),
                    blocktemp, *FindSurface(row.Mask), 1.0f);
    }
    // Of the back buffer's 161 rows, the 113 that fit the panel arrive.
    BitBlt(pre, 0, 0, preura.Width(), preura.Height(), preura, 0, 0, RasterOp::Copy);
    Repaint(RepaintPalette);
}

std::optional<int> KindBandAt(int y)
{
    // The rows between the bands (26, 52, 78) and everything from 104 down select nothing.
    if (y <= 25) return 1;
    if (y >= 27 && y <= 51) return 2;
    if (y >= 53 && y <= 77) return 21;
    if (y >= 79 && y <= 103) return 22;
    return std::nullopt;
}

std::optional<int> SwatchAt(int x, int y)
{
    struct Rect {
        int X0, X1, Y0, Y1;
    };
    // Tested in order; the bottom row's rectangles begin in the white gap above the squares.
    static constexpr Rect swatches[] = {{1, 14, 1, 14},  {18, 31, 1, 14},  {36, 49, 1, 14},
                                        {1, 14, 16, 30}, {18, 31, 16, 30}, {36, 49, 16, 30}};
    for (int i = 0; i < 6; ++i) {
        const Rect& r = swatches[i];
        if (x >= r.X0 && x <= r.X1 && y >= r.Y0 && y <= r.Y1) return i;
    }
    return std::nullopt;
}

}  // namespace trevalo
