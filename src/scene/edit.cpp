/*
 * Edits a cell grid in place: puts a block's footprint down, removes a whole block, and shifts or
 * half-turns everything in the working range. A block's cells are held together by the group
 * triple that PlaceFootprint writes into each of them, and RemoveBlockAt clears by matching that
 * triple, so whatever moves cells must move their triples too. ShiftCells and RotateCells measure
 * the occupied area first and refuse before anything changes; then the cells go to the scratch
 * grid and only the blocks are written back. Scratch must be a different grid, and its own working
 * range is overwritten.
 */
#include "scene/edit.h"

#include <algorithm>
#include <cstdint>

namespace trevalo {

namespace {

// Kinds written to (x, y), (x+1, y), (x, y−1), (x+1, y−1); 0 where the footprint ends.
struct Footprint {
    int PlaceKind;
    int Kinds[4];
};
using namespace BlockKind;
constexpr Footprint Footprints[] = {
    {Cube, {Cube, Empty, Empty, Empty}},
    {SlabCube, {SlabCube, SlabCube, SlabCube, SlabCube}},
    {RampRight, {SlabCube, RampRight, SlabCube, RampRight}},
    {RampLeft, {RampLeft, SlabCube, RampLeft, SlabCube}},
    {FaceLeft, {FaceLeft, FaceRight, Empty, Empty}},
};
// Only the number of entries is compared, so the kinds themselves must be kept in step with
// Placeable by hand.
static_assert(std::size(Footprints) == BlockKind::Placeable.size(), "a footprint for every placeable kind");
constexpr int FootprintDX[] = {0, 1, 0, 1};
constexpr int FootprintDY[] = {0, 0, -1, -1};

const Footprint* FootprintOf(int placeKind)
{
    for (const Footprint& f : Footprints)
        if (f.PlaceKind == placeKind) return &f;
    return nullptr;
}

// Whether every cell of the footprint at (x, y, z) passes the test.
template <class Test>
bool EveryCell(const Footprint& f, int x, int y, int z, Test&& test)
{
    // The first zero kind ends the walk, so a footprint's used cells must come first in Kinds,
    // without gaps.
    for (int i = 0; i < 4 && f.Kinds[i]; ++i)
        if (!test(x + FootprintDX[i], y + FootprintDY[i], z)) return false;
    return true;
}

// Refused moves: the occupied area must not pass these bounds (they are not a centred square).
constexpr int ShiftMaxZ = 11, ShiftMinZ = 2;
constexpr int ShiftMaxX = 18, ShiftMinX = -25;
constexpr int ShiftMaxY = 8, ShiftMinY = -36;

// The signs run against the movement, since a cell takes what was at x + dx: dx = -1 moves blocks
// towards higher x. With MaxX at 18 that step is allowed and leaves MaxX at 19, where the next one
// is refused. Only steps of exactly -1 and 1 are tested.
bool Refused(const OccupiedArea& a, int dx, int dy, int dz)
{
    return (dz == -1 && a.MaxZ > ShiftMaxZ) || (dz == 1 && a.MinZ < ShiftMinZ) || (dx == -1 && a.MaxX > ShiftMaxX) ||
           (dx == 1 && a.MinX < ShiftMinX) || (dy == -1 && a.MaxY > ShiftMaxY) || (dy == 1 && a.MinY < ShiftMinY);
}

// Copies the working range into the scratch grid and empties it in the scene.
void MoveToScratch(CellGrid& cells, CellGrid& scratch)
{
    CopyWorkingRange(cells, scratch);
    cells.ClearWorkingRange();
}

}  // namespace

// A half turn swaps left and right, so the one-sided kinds trade places; applying it twice gives
// the first kind back.
int MirrorKind(int kind)
{
    switch (kind) {
    case BlockKind::RampRight: return BlockKind::RampLeft;
    case BlockKind::RampLeft: return BlockKind::RampRight;
    case BlockKind::FaceLeft: return BlockKind::FaceRight;
    case BlockKind::FaceRight: return BlockKind::FaceLeft;
    default: return kind;
    }
}

bool PlaceFootprint(CellGrid& cells, int x, int y, int z, int placeKind, int colorIndex,
                    std::vector<ChangedCell>* changed)
{
    const Footprint* footprint = FootprintOf(placeKind);
    // All cells are tested before the first is written, so a refused block leaves both the grid
    // and `changed` as they were.
    if (!footprint || !FootprintFits(cells, x, y, z, placeKind)) return false;
    for (int i = 0; i < 4 && footprint->Kinds[i]; ++i) {
        TBlockCell& c = cells.Mutable(x + FootprintDX[i], y + FootprintDY[i], z);
        // Must come before the writes below, while c still has its former content.
        if (changed) changed->push_back({x + FootprintDX[i], y + FootprintDY[i], z, c});
        c.Kind = footprint->Kinds[i];
        c.IsAnchor = i == 0;
        // Each cell, the anchor included, carries the anchor's position; this is how the block is
        // found again from any of its cells.
        c.GroupX = x, c.GroupY = y, c.GroupZ = z;
        c.ColorIndex = colorIndex;
    }
    return true;
}

// Tests emptiness only; whether the cells lie in the working range is the separate question of
// FootprintInWorkingRange. An unknown kind never fits.
bool FootprintFits(const CellGrid& cells, int x, int y, int z, int placeKind)
{
    const Footprint* f = FootprintOf(placeKind);
    return f && EveryCell(*f, x, y, z, [&](int cx, int cy, int cz) { return cells.At(cx, cy, cz).Kind == Empty; });
}

bool FootprintInWorkingRange(int x, int y, int z, int placeKind)
{
    const Footprint* f = FootprintOf(placeKind);
    return f && EveryCell(*f, x, y, z, CellGrid::InWorkingRange);
}

FootprintExtent ExtentOf(int placeKind)
{
    const Footprint* f = FootprintOf(placeKind);
    if (!f) return {};
    // Kinds[1] is the cell at x+1 and Kinds[2] the one at y-1, so FaceLeft gives 2 by 1 and
    // SlabCube 2 by 2.
    return {f->Kinds[1] ? 2 : 1, f->Kinds[2] ? 2 : 1};
}

bool RemoveBlockAt(CellGrid& cells, int x, int y, int z, std::vector<ChangedCell>* changed, bool groupsNear)
{
    // Held by value because visit also clears this very cell; through a reference the triple would
    // change halfway and the block's remaining cells would no longer match.
    const TBlockCell target = cells.At(x, y, z);
    if (!BlockKind::IsBlock(target.Kind)) return false;
    // Empty cells that carry the same triple are cleared too; that changes nothing that is ever read.
    const auto visit = [&](int cx, int cy, int cz) {
        const TBlockCell& c = cells.At(cx, cy, cz);
        if (c.GroupX != target.GroupX || c.GroupY != target.GroupY || c.GroupZ != target.GroupZ) return;
        if (changed) changed->push_back({cx, cy, cz, c});
        cells.Mutable(cx, cy, cz) = TBlockCell{};
    };
    if (!groupsNear) {
        ForEachWorkingCell(visit);
        return true;
    }
    // Looks one cell to both sides because a half turn reverses the footprint around its anchor.
    // For a group at (5, 5), a freshly placed slab covers x 5..6 and y 4..5, a turned one x 4..5
    // and y 5..6; the scan of 4..6 each way finds both.
    for (int cx = std::max(target.GroupX - 1, WorkMinXY); cx <= std::min(target.GroupX + 1, WorkMaxXY); ++cx)
        for (int cy = std::max(target.GroupY - 1, WorkMinXY); cy <= std::min(target.GroupY + 1, WorkMaxXY); ++cy)
            if (CellGrid::InWorkingRange(cx, cy, target.GroupZ)) visit(cx, cy, target.GroupZ);
    return true;
}

// Whether the short scan of RemoveBlockAt, started from this cell's triple, would reach the cell
// itself. A default cell passes whatever its triple, as clearing it changes nothing.
bool GroupNear(int x, int y, int z, const TBlockCell& c)
{
    if (c.GroupZ == z && c.GroupX >= x - 1 && c.GroupX <= x + 1 && c.GroupY >= y - 1 && c.GroupY <= y + 1) return true;
    return c == TBlockCell{};
}

// When this holds, RemoveBlockAt may be called with groupsNear set and clears the same blocks as
// the full scan; a single stray triple, even in an empty cell, makes it false.
bool AllGroupsNear(const CellGrid& cells)
{
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells.Column(x, y);
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z)
                if (!GroupNear(x, y, z, column[z - GridMinZ])) return false;
        }
    return true;
}

OccupiedArea FindOccupiedArea(const CellGrid& cells)
{
    // Starts inside out, each minimum at the top of its range and each maximum at the bottom, so
    // the first cell found sets both: a lone block at x = 3 gives MinX = MaxX = 3.
    OccupiedArea a{false, WorkMaxXY, WorkMinXY, WorkMaxXY, WorkMinXY, WorkMaxZ, WorkMinZ};
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells.Column(x, y) - GridMinZ;  // indexed by z
            // A shortcut past bare columns that relies on Empty being 0.
            if (AllZeroBytes(column + WorkMinZ, WorkMaxZ - WorkMinZ + 1)) continue;
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) {
                if (column[z].Kind == BlockKind::Empty) continue;
                a.Any = true;
                a.MinX = std::min(a.MinX, x), a.MaxX = std::max(a.MaxX, x);
                a.MinY = std::min(a.MinY, y), a.MaxY = std::max(a.MaxY, y);
                a.MinZ = std::min(a.MinZ, z), a.MaxZ = std::max(a.MaxZ, z);
            }
        }
    // The inside-out bounds never reach a caller.
    return a.Any ? a : OccupiedArea{};
}

void CopyWorkingRange(const CellGrid& from, CellGrid& to)
{
    // A column starts at GridMinZ, so Low is the index of the lowest working level in it.
    constexpr int Low = WorkMinZ - GridMinZ, Depth = WorkMaxZ - WorkMinZ + 1;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
            std::copy_n(from.Column(x, y) + Low, Depth, to.MutableColumn(x, y) + Low);
    to.SetColors(from.Colors());
}

bool SameBlocks(const CellGrid& a, const CellGrid& b)
{
    if (!(a.Colors() == b.Colors())) return false;
    constexpr int Low = WorkMinZ - GridMinZ, Depth = WorkMaxZ - WorkMinZ + 1;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* first = a.Column(x, y) + Low;
            const TBlockCell* second = b.Column(x, y) + Low;
            // Leftover fields in an empty cell make its column non-zero, so such columns go on to
            // the cell by cell comparison.
            if (AllZeroBytes(first, Depth) && AllZeroBytes(second, Depth)) continue;
            for (int z = 0; z < Depth; ++z)
                if (!SameBlock(first[z], second[z])) return false;
        }
    return true;
}

bool ShiftCells(CellGrid& cells, CellGrid& scratch, int dx, int dy, int dz)
{
    const OccupiedArea area = FindOccupiedArea(cells);
    if (!area.Any || Refused(area, dx, dy, dz)) return false;
    MoveCells(cells, scratch, dx, dy, dz);
    return true;
}

// Unlike ShiftCells it refuses nothing: blocks pushed past the edge of the working range are lost.
// The loop bounds keep the source inside that range as well; with dx = 1, x stops at WorkMaxXY - 1
// and reads up to WorkMaxXY.
void MoveCells(CellGrid& cells, CellGrid& scratch, int dx, int dy, int dz)
{
    MoveToScratch(cells, scratch);
    // Cell (x, y, z) takes what was at (x + dx, y + dy, z + dz); what lay outside the working range is
    // empty. The range was just cleared: an empty cell stays as it is (nothing reads an empty cell's
    // other fields), and only the blocks are written.
    for (int x = std::max(WorkMinXY, WorkMinXY - dx); x <= std::min(WorkMaxXY, WorkMaxXY - dx); ++x)
        for (int y = std::max(WorkMinXY, WorkMinXY - dy); y <= std::min(WorkMaxXY, WorkMaxXY - dy); ++y) {
            const TBlockCell* source = scratch.Column(x + dx, y + dy) - GridMinZ;  // indexed by z
            for (int z = std::max(WorkMinZ, WorkMinZ - dz); z <= std::min(WorkMaxZ, WorkMaxZ - dz); ++z) {
                const TBlockCell& from = source[z + dz];
                if (from.Kind == BlockKind::Empty) continue;
                TBlockCell& c = cells.Mutable(x, y, z);
                c.Kind = from.Kind;
                c.IsAnchor = from.IsAnchor;
                c.ColorIndex = from.ColorIndex;
                // The triple moves by the same step as the cell: with dx = 1, a block at x = 5
                // with GroupX 5 ends at x = 4 with GroupX 4. Left as it was, it could match a
                // different block placed there later, and RemoveBlockAt would clear both.
                c.GroupX = WrapSub(from.GroupX, dx);
                c.GroupY = WrapSub(from.GroupY, dy);
                c.GroupZ = WrapSub(from.GroupZ, dz);
            }
        }
}

bool RotateCells(CellGrid& cells, CellGrid& scratch)
{
    const OccupiedArea area = FindOccupiedArea(cells);
    if (!area.Any) return false;
    MoveToScratch(cells, scratch);
    // Low and high coordinates of the box add up to the sum, so sum - x is the opposite cell: for
    // MinX 2 and MaxX 5 the sum is 7, and x = 2 reads from 5, x = 3 from 4. The box maps onto
    // itself, so nothing can leave the working range, and a second turn brings the blocks back.
    const int sumX = area.MinX + area.MaxX, sumY = area.MinY + area.MaxY;
    for (int z = WorkMinZ; z <= WorkMaxZ; ++z)
        for (int x = area.MinX; x <= area.MaxX; ++x)
            for (int y = area.MinY; y <= area.MaxY; ++y) {
                const TBlockCell& source = scratch.At(sumX - x, sumY - y, z);
                if (source.Kind == BlockKind::Empty) continue;  // cleared already, as above
                TBlockCell& c = cells.Mutable(x, y, z);
                c.Kind = MirrorKind(source.Kind);
                c.IsAnchor = source.IsAnchor;
                c.ColorIndex = source.ColorIndex;
                // The anchor's position is turned like the cells, so the anchor's triple still
                // names its own cell, while the rest of the block now lies on its other side.
                c.GroupX = WrapSub(sumX, source.GroupX);
                c.GroupY = WrapSub(sumY, source.GroupY);
                c.GroupZ = source.GroupZ;
            }
    return true;
}

}  // namespace trevalo
