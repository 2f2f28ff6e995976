// Drawing every block of the grid, cell by cell, back to front.
#include <algorithm>

#include "scene/projection.h"
#include "render/blend.h"
#include "render/compositor.h"

namespace trevalo {

namespace {

// One cell's sprite at (x, y) of target, inside clip, as the cut draws its level.
void DrawCell(Surface& target, const Rect& clip, int x, int y, const SpriteRef& sprite, UpperLevels how)
{
    if (how == UpperLevels::Faint)
        BlendSprite(target, clip, x, y, sprite.Width, sprite.Height, *sprite.Sprite, *sprite.Mask, FaintOpacity);
    else DrawMaskedIn(target, clip, x, y, sprite.Width, sprite.Height, *sprite.Mask, *sprite.Sprite);
}

}  // namespace

void DrawScene(const CellGrid& cells, const Pictures& pictures, Surface& target, ScreenPoint origin,
               const LevelCut& cut)
{
    pictures.UseColors(cells.Colors());
    // Levels above the highest one holding a drawn kind are not visited; with none, levels up to 1 are.
    int top = WorkMinZ - 1;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells.Column(x, y);
            for (int z = WorkMaxZ; z > top; --z)
                if (BlockKind::IsBlock(column[z - GridMinZ].Kind)) {
                    top = z;
                    break;
                }
        }
    if (top < WorkMinZ) top = 1;
    if (cut.Upper == UpperLevels::Hidden) top = std::min(top, cut.Level);
    const int opaqueTop = cut.Upper == UpperLevels::Faint ? std::min(top, cut.Level) : top;

    const int tileWidth = pictures.Image2.Width();
    const Rect all{0, 0, target.Width(), target.Height()};
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells.Column(x, y);
            for (int z = WorkMinZ; z <= top; ++z) {
                const TBlockCell& cell = column[z - GridMinZ];
                if (cell.Kind == BlockKind::Empty) continue;
                const SpriteRef* sprite = pictures.BlockSprite(cell.Kind, cell.ColorIndex);
                if (!sprite) continue;
                ScreenPoint box = BoxPosition(x, y, z, tileWidth);
                box.X += origin.X;
                box.Y += origin.Y;
                if (box.X >= target.Width() || box.Y >= target.Height() || box.X + sprite->Width <= 0 ||
                    box.Y + sprite->Height <= 0)
                    continue;
                if (z <= opaqueTop)
                    DrawMasked(target, box.X, box.Y, sprite->Width, sprite->Height, *sprite->Mask, *sprite->Sprite);
                else DrawCell(target, all, box.X, box.Y, *sprite, UpperLevels::Faint);
            }
        }
}

namespace {

// A surface of the size, filled, made anew only when its size changes.
void Reuse(Surface& surface, int w, int h, Pixel fill)
{
    if (surface.Width() == w && surface.Height() == h) surface.Fill(fill);
    else surface = Surface(w, h, fill);
}

}  // namespace

void DrawSceneCovered(const CellGrid& cells, const Pictures& pictures, int w, int h, ScreenPoint origin,
                      Surface& onWhite, Surface& coverage, int topLevel)
{
    Reuse(onWhite, w, h, White);
    Reuse(coverage, w, h, Black);
    const LevelCut cut{UpperLevels::Hidden, topLevel};
    DrawScene(cells, pictures, onWhite, origin, cut);
    DrawScene(cells, pictures, coverage, origin, cut);
    // The drawing over black becomes the coverage in place.
    for (int y = 0; y < h; ++y) {
        const Pixel* white = onWhite.Row(y);
        Pixel* to = coverage.Row(y);
        for (int x = 0; x < w; ++x) to[x] = white[x] == to[x] ? White : Black;
    }
}

void DrawSceneIn(const CellGrid& cells, const Pictures& pictures, Surface& target, const Rect& clip,
                 const LevelCut& cut, ScreenPoint origin)
{
    const Rect area = clip.Intersected({0, 0, target.Width(), target.Height()});
    if (area.Empty()) return;
    pictures.UseColors(cells.Colors());
    const int tileWidth = pictures.Image2.Width();
    const int widest = pictures.WidestBlock, tallest = pictures.TallestBlock;
    // A column's boxes share their left edge, which depends on x − y alone; only the diagonals whose
    // boxes can reach the clip are visited. Within a column the boxes step up by whole levels.
    constexpr int Span = WorkMaxXY - WorkMinXY;
    int dLow = Span + 1, dHigh = -Span - 1;
    for (int d = -Span; d <= Span; ++d) {
        const int left = BoxPosition(d, 0, 0, tileWidth).X + origin.X;
        if (left < area.Right() && left + widest > area.X) dLow = std::min(dLow, d), dHigh = std::max(dHigh, d);
    }
    const int levelStep = BoxPosition(0, 0, 0, tileWidth).Y - BoxPosition(0, 0, 1, tileWidth).Y;
    const int highest = cut.Upper == UpperLevels::Hidden ? std::min(cut.Level, WorkMaxZ) : WorkMaxZ;
    // x-major and y upwards, as the full drawing goes: for one x, y = x − d rises as d falls.
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int d = dHigh; d >= dLow; --d) {
            const int y = x - d;
            if (y < WorkMinXY || y > WorkMaxXY) continue;
            const ScreenPoint base = BoxPosition(x, y, 0, tileWidth) + origin;
            const TBlockCell* column = cells.Column(x, y);
            for (int z = WorkMinZ; z <= highest; ++z) {
                const int top = base.Y - levelStep * z;
                if (top >= area.Bottom() || top + tallest <= area.Y) continue;
                const TBlockCell& cell = column[z - GridMinZ];
                if (cell.Kind == BlockKind::Empty) continue;
                const SpriteRef* sprite = pictures.BlockSprite(cell.Kind, cell.ColorIndex);
                if (!sprite) continue;
                DrawCell(target, area, base.X, top, *sprite, cut.At(z));
            }
        }
}

Rect CellBox(const Pictures& pictures, int x, int y, int z, const TBlockCell& cell, ScreenPoint origin)
{
    const SpriteRef* sprite =
        cell.Kind == BlockKind::Empty ? nullptr : pictures.BlockSprite(cell.Kind, cell.ColorIndex);
    if (!sprite) return {};
    const ScreenPoint box = BoxPosition(x, y, z, pictures.Image2.Width()) + origin;
    return {box.X, box.Y, sprite->Width, sprite->Height};
}

}  // namespace trevalo
