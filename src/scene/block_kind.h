#pragma once
// The kind codes that cells hold. Stored in scene files, so the numbers never change; everything outside
// the data tables names them. Adding a kind: see "Adding a block kind" in src/README.md.
#include <array>

namespace trevalo::BlockKind {

constexpr int Empty = 0;
constexpr int Cube = 1;           // a single cube
constexpr int SlabCube = 2;       // a cube cell of a 2×2 slab or ramp; also the slab's own kind when placing
constexpr int LastCubeKind = 19;  // kinds 1..19 are all drawn as the plain cube
constexpr int RampRight = 21;     // ramp piece of a kind-21 block (its x+1 column)
constexpr int RampLeft = 22;      // ramp piece of a kind-22 block (its x column)
constexpr int FaceLeft = 30;      // left half of a Face Block; also the Face Block's kind when placing
constexpr int FaceRight = 31;     // right half of a Face Block

// Whether a cell of this kind holds (part of) a block. A file may store any number, and a cell below
// Cube holds nothing, whatever it says.
constexpr bool IsBlock(int kind) { return kind >= Cube; }

// The kinds a user can place, in the palette's order, then the menu's Face Block.
constexpr std::array<int, 5> Placeable{Cube, SlabCube, RampRight, RampLeft, FaceLeft};

constexpr bool IsPlaceable(int kind)
{
    for (int k : Placeable)
        if (k == kind) return true;
    return false;
}

}  // namespace trevalo::BlockKind
