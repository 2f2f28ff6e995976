// Drawing every block of the grid, cell by cell, back to front.
#include <algorithm>

#include "render/projection.h"
#include "render/studio.h"

namespace trevalo {

void Studio::ResolveSprites()
{
    // Sprites are found once by the names the program composes for them ("block_3", "block21_0",
    // "block_30"); drawing then uses the resolved table.
    const auto ref = [&](const char* mask, const std::string& sprite, const char* sizeFrom) {
        const Surface* box = FindSurface(sizeFrom);
        return SpriteRef{FindSurface(mask), FindSurface(sprite), box->Width(), box->Height()};
    };
    for (int c = 0; c <= 5; ++c) {
        cubes_[c] = ref("blockmask", "block_" + std::to_string(c), "Image2");
        ramps21_[c] = ref("block21mask", "block21_" + std::to_string(c), "block21");
        ramps22_[c] = ref("block22mask", "block22_" + std::to_string(c), "block21");
    }
    faces_[0] = ref("blockmask", "block_30", "block21");
    faces_[1] = ref("blockmask", "block_31", "block21");
}

const Studio::SpriteRef* Studio::SpriteFor(int kind, int colorIndex) const
{
    // The Face Block halves have one fixed colouring; their colour number is not used.
    if (kind == BlockKind::FaceLeft || kind == BlockKind::FaceRight) return &faces_[kind - BlockKind::FaceLeft];
    // A colour number without a sprite of that name draws nothing.
    if (colorIndex < 0 || colorIndex > 5) return nullptr;
    if (kind >= 1 && kind <= 19) return &cubes_[colorIndex];
    if (kind == BlockKind::RampRight) return &ramps21_[colorIndex];
    if (kind == BlockKind::RampLeft) return &ramps22_[colorIndex];
    return nullptr;
}

void Studio::DrawScene() { DrawSceneInto(ura); }

void Studio::DrawSceneInto(Surface& target) const
{
    // Levels above the highest one holding a drawn kind are not visited; with none, levels up to 1 are.
    int top = WorkMinZ - 1;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = Cells.Column(x, y);
            for (int z = WorkMaxZ; z > top; --z)
                if (column[z - GridMinZ].Kind >= 1) {
                    top = z;
                    break;
                }
        }
    if (top < WorkMinZ) top = 1;

    const int tileWidth = TileWidth();
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = Cells.Column(x, y);
            for (int z = WorkMinZ; z <= top; ++z) {
                const TBlockCell& cell = column[z - GridMinZ];
                if (cell.Kind == BlockKind::Empty) continue;
                const SpriteRef* sprite = SpriteFor(cell.Kind, cell.ColorIndex);
                if (!sprite) continue;
                const ScreenPoint box = BoxPosition(x, y, z, tileWidth);
                if (box.X >= target.Width() || box.Y >= target.Height() || box.X + sprite->Width <= 0 ||
                    box.Y + sprite->Height <= 0)
                    continue;
                DrawMasked(target, box.X, box.Y, sprite->Width, sprite->Height, *sprite->Mask, *sprite->Sprite);
            }
        }
}

}  // namespace trevalo
