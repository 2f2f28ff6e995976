#pragma once
// The floor: a field of level-0 tiles in one colour, and the eight background schemes.
#include "render/pictures.h"
#include "scene/projection.h"

namespace trevalo {

struct FloorScheme {
    int Hue;  // replaces the tile's own hue
    int SatDelta;
    int ValDelta;
};
constexpr int FloorSchemeCount = 8;
// The scheme of a background number 0..7, or nullptr for any other number.
const FloorScheme* FloorSchemeAt(int scheme);

// Recolours the floor tile Image2 and tiles it over the view Image1, then keeps that as the bare
// floor bg.
void DrawFloor(Pictures& pictures, int Hue, int SatDelta, int ValDelta, ScreenPoint origin = {});
// bg inside clip as the floor's tiles of Image2 with the view's pixel (0, 0) at `origin`, on white where
// no tile reaches, as the whole scene's export lays them.
void TileViewFloorIn(Pictures& pictures, ScreenPoint origin, const Rect& clip);

// The floor's 79 × 79 tiles of Image2, as DrawFloor lays them, into target with the view's pixel (0, 0)
// at `origin`.
void TileFloor(const Pictures& pictures, Surface& target, ScreenPoint origin);

}  // namespace trevalo
