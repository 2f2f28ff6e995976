#pragma once
// Scenes for tests: what a scene holds, as a list to compare, and random scenes of whole blocks placed
// the way the user places them. Core only, so the fuzz targets use it too.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/scene_file.h"
#include "scene/edit.h"
#include "scene/grid.h"

namespace trevalo::testing {

// Every occupied cell of the working range, whole, with its place (CellGrid::IndexOf), in x-major order:
// all of the scene that anything reads. An empty cell's other fields are never read; a shift leaves
// group fields in them.
using Snapshot = std::vector<std::pair<std::uint32_t, TBlockCell>>;

inline Snapshot Occupied(const CellGrid& cells)
{
    constexpr int Depth = WorkMaxZ - WorkMinZ + 1;
    Snapshot out;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y) {
            const TBlockCell* column = cells.Column(x, y) + (WorkMinZ - GridMinZ);
            // The fuzzing of the session takes several snapshots per input.
            if (AllZeroBytes(column, Depth)) continue;
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z)
                if (column[z - WorkMinZ].Kind != BlockKind::Empty)
                    out.emplace_back(CellGrid::IndexOf(x, y, z), column[z - WorkMinZ]);
        }
    return out;
}

// Where random blocks have their anchors, each bound included.
struct AnchorRange {
    int MinX, MaxX, MinY, MaxY, MinZ, MaxZ;
};

// A whole number from lo to hi, both included.
using Pick = std::function<int(int lo, int hi)>;

inline Pick PickFrom(std::mt19937& random)
{
    return [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
}

// `count` placements of random kinds (the five the user can place) and colours at random anchors; a
// placement whose footprint is taken places nothing, as for the user.
inline void PlaceRandomBlocks(CellGrid& cells, const Pick& pick, int count, const AnchorRange& r)
{
    static constexpr int Kinds[] = {1, 2, 21, 22, 30};
    for (int i = 0; i < count; ++i) {
        const int x = pick(r.MinX, r.MaxX), y = pick(r.MinY, r.MaxY), z = pick(r.MinZ, r.MaxZ);
        const int kind = Kinds[pick(0, 4)], color = pick(0, 5);
        PlaceFootprint(cells, x, y, z, kind, color);
    }
}

// The same as a scene file's text.
inline std::string RandomSceneText(const Pick& pick, int count, const AnchorRange& r)
{
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    PlaceRandomBlocks(*grid, pick, count, r);
    return WriteSceneText(*grid);
}

// One red cube at (0, 0) on level 1, as a save writes it.
inline const std::string OneCubeScene = "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n";

// The cells of the working range that hold a block, or a block of that kind.
inline int CountCells(const CellGrid& cells, std::optional<int> kind = std::nullopt)
{
    int n = 0;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) {
                const int k = cells.At(x, y, z).Kind;
                n += kind ? k == *kind : k != BlockKind::Empty;
            }
    return n;
}

}  // namespace trevalo::testing
