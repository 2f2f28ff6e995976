#pragma once
// Parts of a scene: the blocks whose group triples lie in a box of cells, lifted out to be copied or
// removed, and cells put back elsewhere as one piece, moved and turned, never breaking a block.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "scene/edit.h"
#include "scene/grid.h"

namespace trevalo {

// A box of cells, bounds included. A block lies in it when its group triple does.
struct SceneBox {
    int MinX = 0, MaxX = -1, MinY = 0, MaxY = -1, MinZ = 0, MaxZ = -1;
    bool Contains(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return x >= MinX && x <= MaxX && y >= MinY && y <= MaxY && z >= MinZ && z <= MaxZ;
    }
    bool operator==(const SceneBox&) const = default;
};
// The smallest box that holds the triple of every block of the working range up to level `highest`,
// and reaches up to the highest level; nothing when there is none.
std::optional<SceneBox> BoxOfBlocks(const CellGrid& cells, int highest = WorkMaxZ);

// The cells of the working range that hold something (kind not 0) and whose group triple lies in the
// box, by their place in the grid (CellGrid::IndexOf), in ascending order: x-major, then y, then z,
// as a save writes them.
std::vector<std::uint32_t> CellsOfBlocksIn(const CellGrid& cells, const SceneBox& box);

// Empties those cells; the cells cleared are added to `changed` when given.
void ClearCells(CellGrid& cells, std::span<const std::uint32_t> indices, std::vector<ChangedCell>* changed = nullptr);

// A cell of a piece, at its own coordinates.
struct PieceCell {
    int X = 0, Y = 0, Z = 0;
    TBlockCell Cell;
    bool operator==(const PieceCell&) const = default;
};
using Piece = std::vector<PieceCell>;

// The piece's cells, numbered by the colours `from`, numbered by `to` instead: a colour `to` has keeps
// its number there, one it lacks is added to it while there is room (else the nearest it has is taken),
// and a number `from` lacks is kept. The colours `to` then are, with those added.
Palette TakeColors(Piece& piece, const Palette& from, const Palette& to);

// The corner of the piece's bounding box with the lowest x, y and z: the point a paste puts down.
struct PieceCorner {
    int X = 0, Y = 0, Z = 0;
};
PieceCorner CornerOf(const Piece& piece);

// Drops the cells of every block that is not whole in the piece, as text cut short or edited by hand
// may leave it: a block is whole when the cells naming its group triple are one anchor, at the triple,
// and the cells of its shape around it on its level (two side by side in x for a Face Block, 2 × 2 for
// a slab or a ramp, one for any other kind), all in one colour.
void KeepWholeBlocks(Piece& piece);

// Half a turn about the vertical axis through the centre of the piece's bounding box, as the whole
// scene turns: each cell takes the opposite place, kinds are mirrored and triples turned with them.
// The bounding box, and so its corner, stays where it was; two turns give the piece back exactly.
void TurnPiece(Piece& piece);

// Writes every cell of the piece moved by (dx, dy, dz), with its triple moved alike, if all of them
// land in the working range on empty cells and no block of the grid already carries one of the moved
// triples (the two would become one block); otherwise writes nothing. Returns whether it wrote. The
// cells written are added to `changed` when given. With groupsNear, as for RemoveBlockAt, the caller
// vouches that every cell of the grid names a triple beside it, and only cells around each triple are
// looked at.
bool PutPiece(CellGrid& cells, const Piece& piece, int dx, int dy, int dz, std::vector<ChangedCell>* changed = nullptr,
              bool groupsNear = false);

}  // namespace trevalo
