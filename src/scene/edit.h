#pragma once
// Changes to the grid: placing and removing one block, moving and turning the whole scene.
#include <cstdint>
#include <vector>

#include "scene/grid.h"

namespace trevalo {

// A cell an edit wrote, with what it held before.
struct ChangedCell {
    int X, Y, Z;
    TBlockCell Before;
};

// Writes the footprint of placeKind with its anchor at (x, y, z), all cells in one colour, if every cell
// of it is empty; returns whether anything was written. Unknown kinds place nothing. The cells written
// are added to `changed` when given.
bool PlaceFootprint(CellGrid& cells, int x, int y, int z, int placeKind, int colorIndex,
                    std::vector<ChangedCell>* changed = nullptr);
// Whether PlaceFootprint would write there now.
bool FootprintFits(const CellGrid& cells, int x, int y, int z, int placeKind);
// Whether every cell of the footprint lies in the working range, so that a save keeps the block whole.
bool FootprintInWorkingRange(int x, int y, int z, int placeKind);
// How far a footprint reaches from its anchor: Wide columns up in x, Deep rows down in y; nothing for
// a kind that places nothing.
struct FootprintExtent {
    int Wide = 0, Deep = 0;
};
FootprintExtent ExtentOf(int placeKind);

// Clears every cell of the working range that belongs to the block at (x, y, z), if that cell holds a
// block (kind 1 or more); returns whether it did. The cells cleared are added to `changed` when given.
// With groupsNear, the caller vouches that every cell's group triple lies within one cell of it in x
// and y on its own level (as placing, shifting and turning always leave them), and only those nine
// cells around the triple are searched; the result is the same.
bool RemoveBlockAt(CellGrid& cells, int x, int y, int z, std::vector<ChangedCell>* changed = nullptr,
                   bool groupsNear = false);

// Whether a cell is empty in all its fields or names a triple within one cell of it, on its level.
bool GroupNear(int x, int y, int z, const TBlockCell& cell);
// Whether every cell of the working range does.
bool AllGroupsNear(const CellGrid& cells);

// Whether two grids hold the same blocks in the working range (an empty cell is empty, whatever its other
// fields hold) in the same colours.
bool SameBlocks(const CellGrid& a, const CellGrid& b);
// Every cell of the working range of `to` takes the six fields of the same cell of `from`, and `to` takes
// its colours.
void CopyWorkingRange(const CellGrid& from, CellGrid& to);

// a − b and a + b on group fields, which a file may set to anything: 32-bit arithmetic that wraps
// around, so that a move and its opposite, or two turns, give every field back exactly.
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The kind a cell holds after half a turn: the ramp pieces and the Face Block's halves swap.
int MirrorKind(int kind);

// Lowest and highest coordinates of the occupied cells (kind not 0) of the working range.
struct OccupiedArea {
    bool Any = false;
    int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinZ = 0, MaxZ = 0;
};
OccupiedArea FindOccupiedArea(const CellGrid& cells);

// Every cell takes the content of the cell at (x + dx, y + dy, z + dz): the scene moves by (−dx, −dy, −dz).
// Exactly one of the three is 1 or −1. Returns false, changing nothing, for an empty scene or a move past
// the bounds.
bool ShiftCells(CellGrid& cells, CellGrid& scratch, int dx, int dy, int dz);

// The same move without the bounds the user is held to: every occupied cell must stay in the working
// range. Undo and redo use it to take a move back and to repeat it.
void MoveCells(CellGrid& cells, CellGrid& scratch, int dx, int dy, int dz);

// Turns the scene by 180 degrees about the vertical axis through the centre of its occupied area.
// Returns false, changing nothing, for an empty scene. Turning twice gives the scene back exactly: the
// occupied area, and so the centre, stays where it was. Afterwards, as after a shift, the scratch grid's
// working range holds the scene as it was.
bool RotateCells(CellGrid& cells, CellGrid& scratch);

}  // namespace trevalo
