#pragma once
// The scene grid: one fixed array of cells indexed [x][y][z], allocated once for the life of the program.
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "scene/block_kind.h"
#include "scene/palette.h"

namespace trevalo {

class CellJournal;

struct TBlockCell {
    std::int32_t GroupX = 0;  // anchor cell of the block this cell belongs to
    std::int32_t GroupY = 0;
    std::int32_t GroupZ = 0;
    bool IsAnchor = false;
    std::int32_t Kind = 0;  // 0 empty; see BlockKind
    std::int32_t ColorIndex = 0;

    bool operator==(const TBlockCell&) const = default;
};

// Whether two cells show the same: an empty cell is empty whatever its other fields hold (a file may
// give them any values, and nothing reads them).
inline bool SameBlock(const TBlockCell& a, const TBlockCell& b)
{
    return a.Kind == BlockKind::Empty ? b.Kind == BlockKind::Empty : a == b;
}

// Declared bounds of the grid arrays.
constexpr int GridMinXY = -41, GridMaxXY = 41;
constexpr int GridMinZ = -1, GridMaxZ = 30;
// The working range: every whole-scene loop visits these cells and no others.
constexpr int WorkMinXY = -39, WorkMaxXY = 39;
constexpr int WorkMinZ = -1, WorkMaxZ = 12;

// Whether every byte of these cells is zero, padding included, as the system gives a grid and as
// clearing leaves it. Whole-scene loops pass such a run of cells (an empty column) by in one look; a
// run with any other bytes gets the loop's own cell-by-cell test, so the answer never changes a result.
inline bool AllZeroBytes(const TBlockCell* cells, int count)
{
    static const TBlockCell Zero[WorkMaxZ - WorkMinZ + 1] = {};
    assert(count >= 0 && static_cast<std::size_t>(count) <= std::size(Zero));  // at most a column's working range
    return std::memcmp(cells, Zero, sizeof(TBlockCell) * static_cast<std::size_t>(count)) == 0;
}

class CellGrid {
public:
    static constexpr int SpanXY = GridMaxXY - GridMinXY + 1;   // 83
    static constexpr int SpanZ = GridMaxZ - GridMinZ + 1;      // 32
    static constexpr int CellCount = SpanXY * SpanXY * SpanZ;  // 220,448

    // The cells start all zero, which is an empty cell. They come from the system as zeroed pages, so
    // a grid costs nothing until it is used.
    static std::unique_ptr<CellGrid> Create();

    static constexpr bool InWorkingRange(int x, int y, int z)
    {
        return x >= WorkMinXY && x <= WorkMaxXY && y >= WorkMinXY && y <= WorkMaxXY && z >= WorkMinZ && z <= WorkMaxZ;
    }

    // Coordinates must lie within the grid bounds.
    const TBlockCell& At(int x, int y, int z) const { return cells_.get()[Index(x, y, z)]; }
    // Every write goes through here, so the generation tells readers the grid may have changed, and an
    // attached journal learns what the cell held before.
    TBlockCell& Mutable(int x, int y, int z) { return MutableAt(static_cast<std::uint32_t>(Index(x, y, z))); }

    // The same by a cell's place in the grid, as journals keep it.
    static constexpr std::uint32_t IndexOf(int x, int y, int z) { return static_cast<std::uint32_t>(Index(x, y, z)); }
    static constexpr void PositionOf(std::uint32_t index, int& x, int& y, int& z)
    {
        z = static_cast<int>(index % SpanZ) + GridMinZ;
        y = static_cast<int>(index / SpanZ % SpanXY) + GridMinXY;
        x = static_cast<int>(index / SpanZ / SpanXY) + GridMinXY;
    }
    const TBlockCell& AtIndex(std::uint32_t index) const { return cells_.get()[index]; }
    TBlockCell& MutableAt(std::uint32_t index)
    {
        ++generation_;
        if (journal_) NoteWrite(index);
        return cells_.get()[index];
    }

    // The scene's colours, which the cells' ColorIndex numbers. A change counts as a write: the
    // generation grows and an attached journal learns the colours from before.
    const Palette& Colors() const { return colors_; }
    void SetColors(const Palette& colors);

    // While attached, every write and clearing is noted in the journal; nullptr detaches it.
    void AttachJournal(CellJournal* journal) { journal_ = journal; }

    // Empties every cell of the working range (all six fields to zero).
    void ClearWorkingRange();
    // Counts changes; caches built from the grid compare it.
    std::uint64_t Generation() const { return generation_; }

    // For whole-scene loops that want the z column of (x, y) in one piece: z from GridMinZ upwards.
    const TBlockCell* Column(int x, int y) const { return &cells_.get()[Index(x, y, GridMinZ)]; }
    // The same for writing the working range's part of the column; an attached journal notes all of it.
    TBlockCell* MutableColumn(int x, int y)
    {
        ++generation_;
        if (journal_)
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) NoteWrite(IndexOf(x, y, z));
        return &cells_.get()[Index(x, y, GridMinZ)];
    }

private:
    static constexpr std::size_t Index(int x, int y, int z)
    {
        return (static_cast<std::size_t>(x - GridMinXY) * SpanXY + static_cast<std::size_t>(y - GridMinXY)) * SpanZ +
               static_cast<std::size_t>(z - GridMinZ);
    }

    // The cells' memory: mapped zeroed pages, asked to be huge pages so that the first pass over the
    // grid does not fault page by page.
    struct Mapping {
        void* Base = nullptr;
        std::size_t Bytes = 0;
        TBlockCell* Cells = nullptr;
        Mapping() = default;
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        ~Mapping();
        TBlockCell* get() const { return Cells; }
    };
    CellGrid() = default;

    void NoteWrite(std::uint32_t index);

    Mapping cells_;
    Palette colors_;
    std::uint64_t generation_ = 0;
    CellJournal* journal_ = nullptr;
};

// Calls visit(x, y, z) for every cell of the working range: x-major, then y, then z upwards.
template <class Visit>
void ForEachWorkingCell(Visit&& visit)
{
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) visit(x, y, z);
}

}  // namespace trevalo
