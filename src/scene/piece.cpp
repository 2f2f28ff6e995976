/*
 * Picks, clears, recolours, checks, turns and writes blocks as groups of cells tied together by
 * one group triple. The grid scans test the triple a cell names rather than the cell's own place,
 * so the cells of a block are taken or left together. CellsOfBlocksIn yields the grid indices that
 * ClearCells takes; the piece functions work on the caller's list alone, and PutPiece writes such
 * a list into the grid once its checks have passed. Nothing is kept between calls.
 */
#include "scene/piece.h"

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>
#include <unordered_set>

namespace trevalo {

namespace {

struct Triple {
    std::int32_t X, Y, Z;
    bool operator==(const Triple&) const = default;
};
struct TripleHash {
    std::size_t operator()(const Triple& t) const
    {
        // Going through uint32 keeps a negative coordinate from sign-extending: -1 becomes
        // 0xFFFFFFFF, not 64 set bits that would flip the other coordinates' share of the hash.
        const auto u = [](std::int32_t v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)); };
        return std::hash<std::uint64_t>{}((u(t.X) * 0x9E3779B97F4A7C15ull) ^ (u(t.Y) << 21) ^ u(t.Z));
    }
};

Triple TripleOf(const TBlockCell& c) { return {c.GroupX, c.GroupY, c.GroupZ}; }

// Whether a block of the grid already carries one of these triples.
bool AnyBlockCarries(const CellGrid& cells, const std::unordered_set<Triple, TripleHash>& triples, bool groupsNear)
{
    const auto carries = [&](int x, int y, int z) {
        const TBlockCell& c = cells.At(x, y, z);
        return c.Kind != BlockKind::Empty && triples.count(TripleOf(c)) > 0;
    };
    // Without the caller's promise a triple may be named from anywhere, so the whole working range
    // is visited; once found is set, the remaining lookups are skipped.
    if (!groupsNear) {
        bool found = false;
        ForEachWorkingCell([&](int x, int y, int z) { found = found || carries(x, y, z); });
        return found;
    }
    // Every cell names a triple beside it: one carrying t lies within one cell of it on its level.
    for (const Triple& t : triples) {
        if (t.Z < WorkMinZ || t.Z > WorkMaxZ) continue;
        // Moved triples wrap and can hold any 32-bit value, so the neighbours are worked out in 64
        // bits: 2147483647 + 1 would overflow an int. The clamping leaves the loop empty for a
        // triple far off the floor.
        for (std::int64_t x = std::max<std::int64_t>(std::int64_t{t.X} - 1, WorkMinXY);
             x <= std::min<std::int64_t>(std::int64_t{t.X} + 1, WorkMaxXY); ++x)
            for (std::int64_t y = std::max<std::int64_t>(std::int64_t{t.Y} - 1, WorkMinXY);
                 y <= std::min<std::int64_t>(std::int64_t{t.Y} + 1, WorkMaxXY); ++y)
                if (carries(static_cast<int>(x), static_cast<int>(y), t.Z)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::uint32_t> CellsOfBlocksIn(const CellGrid& cells, const SceneBox& box)
{
    std::vector<std::uint32_t> found;
    constexpr int Depth = WorkMaxZ - WorkMinZ + 1;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells.Column(x, y) - GridMinZ;  // indexed by z
            // A column of zero bytes holds only kind 0, so its cells need no look.
            if (AllZeroBytes(column + WorkMinZ, Depth)) continue;
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) {
                const TBlockCell& c = column[z];
                if (c.Kind != BlockKind::Empty && box.Contains(c.GroupX, c.GroupY, c.GroupZ))
                    found.push_back(CellGrid::IndexOf(x, y, z));
            }
        }
    return found;
}

std::optional<SceneBox> BoxOfBlocks(const CellGrid& cells, int highest)
{
    // Starts inside out, so the first block found sets all six bounds.
    SceneBox box{INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    bool any = false;
    ForEachWorkingCell([&](int x, int y, int z) {
        const TBlockCell& c = cells.At(x, y, z);
        // The level compared is the triple's, not the cell's own z, so cells sharing a triple are
        // counted or skipped together.
        if (c.Kind == BlockKind::Empty || c.GroupZ > highest) return;
        any = true;
        box.MinX = std::min(box.MinX, c.GroupX), box.MaxX = std::max(box.MaxX, c.GroupX);
        box.MinY = std::min(box.MinY, c.GroupY), box.MaxY = std::max(box.MaxY, c.GroupY);
        box.MinZ = std::min(box.MinZ, c.GroupZ), box.MaxZ = std::max(box.MaxZ, c.GroupZ);
    });
    if (!any) return std::nullopt;
    // The top is only ever raised: a triple already above WorkMaxZ stays in the box.
    box.MaxZ = std::max(box.MaxZ, WorkMaxZ);
    return box;
}

void ClearCells(CellGrid& cells, std::span<const std::uint32_t> indices, std::vector<ChangedCell>* changed)
{
    for (const std::uint32_t index : indices) {
        if (changed) {
            // Copied before the cell is emptied, so the list keeps the former content. An index
            // given twice would be noted again as already empty.
            ChangedCell c{0, 0, 0, cells.AtIndex(index)};
            CellGrid::PositionOf(index, c.X, c.Y, c.Z);
            changed->push_back(c);
        }
        cells.MutableAt(index) = TBlockCell{};
    }
}

Palette TakeColors(Piece& piece, const Palette& from, const Palette& to)
{
    Palette colors = to;
    // The new number of each colour, -1 until a cell first uses it, so colours the piece does not
    // use are not added.
    std::vector<int> number(static_cast<std::size_t>(from.Size()), -1);
    for (PieceCell& c : piece) {
        if (!from.Has(c.Cell.ColorIndex)) continue;
        int& n = number[static_cast<std::size_t>(c.Cell.ColorIndex)];
        if (n < 0) {
            const FaceColor face = from[c.Cell.ColorIndex];
            n = colors.IndexOf(face);
            // Appending leaves the existing numbers alone: with 10 colours there, a new one gets
            // number 10. A refused insert leaves n negative, which leads to the nearest colour.
            if (n < 0 && colors.Insert(colors.Size(), std::span(&face, 1))) n = colors.Size() - 1;
            if (n < 0) n = NearestOf(colors.Faces(), face);
        }
        c.Cell.ColorIndex = n;
    }
    return colors;
}

PieceCorner CornerOf(const Piece& piece)
{
    // The three minima are independent, so the corner need not be a cell of the piece: (0, 5, 0)
    // and (3, 1, 2) give (0, 1, 0).
    PieceCorner corner{INT_MAX, INT_MAX, INT_MAX};
    for (const PieceCell& c : piece) {
        corner.X = std::min(corner.X, c.X);
        corner.Y = std::min(corner.Y, c.Y);
        corner.Z = std::min(corner.Z, c.Z);
    }
    return piece.empty() ? PieceCorner{} : corner;
}

void KeepWholeBlocks(Piece& piece)
{
    struct Group {
        int Cells = 0, Anchors = 0, AnchorKind = 0, Color = -1;
        bool AnchorAtTriple = false, Mixed = false;
        int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, Z = 0;
    };
    std::map<std::tuple<int, int, int>, Group> groups;
    for (const PieceCell& c : piece) {
        Group& g = groups[{c.Cell.GroupX, c.Cell.GroupY, c.Cell.GroupZ}];
        // The first cell of a group sets its bounds, level and colour; later cells widen the
        // bounds or, on another level or in another colour, mark it mixed.
        if (g.Cells++ == 0) g.MinX = g.MaxX = c.X, g.MinY = g.MaxY = c.Y, g.Z = c.Z, g.Color = c.Cell.ColorIndex;
        g.MinX = std::min(g.MinX, c.X), g.MaxX = std::max(g.MaxX, c.X);
        g.MinY = std::min(g.MinY, c.Y), g.MaxY = std::max(g.MaxY, c.Y);
        g.Mixed |= c.Z != g.Z || c.Cell.ColorIndex != g.Color;
        if (c.Cell.IsAnchor) {
            ++g.Anchors;
            g.AnchorKind = c.Cell.Kind;
            g.AnchorAtTriple = c.X == c.Cell.GroupX && c.Y == c.Cell.GroupY && c.Z == c.Cell.GroupZ;
        }
    }
    // Cell count and extent must both fit the anchor's kind. A Face Block at x 4 and 5 has 2
    // cells, w = 2 and h = 1; with one cell lost it has 1 and fails.
    const auto whole = [](const Group& g) {
        if (g.Anchors != 1 || !g.AnchorAtTriple || g.Mixed) return false;
        const int k = g.AnchorKind;
        const int w = g.MaxX - g.MinX + 1, h = g.MaxY - g.MinY + 1;
        if (k == BlockKind::FaceLeft || k == BlockKind::FaceRight) return g.Cells == 2 && w == 2 && h == 1;
        if (k == BlockKind::SlabCube || k == BlockKind::RampRight || k == BlockKind::RampLeft)
            return g.Cells == 4 && w == 2 && h == 2;
        return g.Cells == 1;
    };
    // A second pass, because a group can be judged only after all its cells are counted.
    std::erase_if(piece, [&](const PieceCell& c) {
        return !whole(groups.at({c.Cell.GroupX, c.Cell.GroupY, c.Cell.GroupZ}));
    });
}

void TurnPiece(Piece& piece)
{
    if (piece.empty()) return;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const PieceCell& c : piece) {
        minX = std::min(minX, c.X), maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y), maxY = std::max(maxY, c.Y);
    }
    // Subtracting from the sum of the bounds swaps opposite places without halving: for x from 2
    // to 5 the sum is 7, so 2 becomes 5 and 3 becomes 4. Anchor and triple turn alike and still
    // coincide.
    const int sumX = minX + maxX, sumY = minY + maxY;
    for (PieceCell& c : piece) {
        c.X = sumX - c.X;
        c.Y = sumY - c.Y;
        c.Cell.Kind = MirrorKind(c.Cell.Kind);
        c.Cell.GroupX = WrapSub(sumX, c.Cell.GroupX);
        c.Cell.GroupY = WrapSub(sumY, c.Cell.GroupY);
    }
}

bool PutPiece(CellGrid& cells, const Piece& piece, int dx, int dy, int dz, std::vector<ChangedCell>* changed,
              bool groupsNear)
{
    std::unordered_set<Triple, TripleHash> moved;
    for (const PieceCell& c : piece) {
        // Summed in 64 bits so that a large offset fails the range test instead of overflowing.
        // This pass writes nothing, so a refusal leaves the grid as it was.
        const std::int64_t x = std::int64_t{c.X} + dx, y = std::int64_t{c.Y} + dy, z = std::int64_t{c.Z} + dz;
        if (x < WorkMinXY || x > WorkMaxXY || y < WorkMinXY || y > WorkMaxXY || z < WorkMinZ || z > WorkMaxZ)
            return false;
        if (cells.At(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)).Kind != BlockKind::Empty)
            return false;
        moved.insert({WrapAdd(c.Cell.GroupX, dx), WrapAdd(c.Cell.GroupY, dy), WrapAdd(c.Cell.GroupZ, dz)});
    }
    // Must come before the first write, or the piece's own cells would be found carrying the
    // triples.
    if (AnyBlockCarries(cells, moved, groupsNear)) return false;
    for (const PieceCell& c : piece) {
        TBlockCell& to = cells.Mutable(c.X + dx, c.Y + dy, c.Z + dz);
        if (changed) changed->push_back({c.X + dx, c.Y + dy, c.Z + dz, to});
        to = c.Cell;
        to.GroupX = WrapAdd(c.Cell.GroupX, dx);
        to.GroupY = WrapAdd(c.Cell.GroupY, dy);
        to.GroupZ = WrapAdd(c.Cell.GroupZ, dz);
    }
    return true;
}

}  // namespace trevalo
