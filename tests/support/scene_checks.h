#pragma once
// Checks of a whole session that several tests share: whether every block is whole, and what a full
// redraw from nothing shows.
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/studio_access.h"

namespace trevalo::testing {

// The first block that is not whole, described; nothing when all are. A block is whole when the cells
// naming its group triple are exactly one footprint: one anchor, at the triple, and the cells of one
// shape around it on its level (a single cube; a face block's two halves side by side in x; a 2 × 2
// slab or ramp), all in one colour. Placing, shifting and turning keep every block so.
inline std::optional<std::string> BrokenBlock(const CellGrid& cells)
{
    struct Group {
        std::vector<std::tuple<int, int, int>> Cells;
        int Anchors = 0;
        int AnchorKind = 0;
        int Color = -1;
        bool MixedColors = false;
    };
    std::map<std::tuple<int, int, int>, Group> groups;
    ForEachWorkingCell([&](int x, int y, int z) {
        const TBlockCell& c = cells.At(x, y, z);
        if (c.Kind == BlockKind::Empty) return;
        Group& g = groups[{c.GroupX, c.GroupY, c.GroupZ}];
        g.Cells.emplace_back(x, y, z);
        if (c.IsAnchor) {
            ++g.Anchors;
            g.AnchorKind = c.Kind;
        }
        g.MixedColors |= g.Color >= 0 && g.Color != c.ColorIndex;
        g.Color = c.ColorIndex;
    });
    for (const auto& [triple, g] : groups) {
        const auto [gx, gy, gz] = triple;
        std::ostringstream name;
        name << "block (" << gx << "," << gy << "," << gz << ") of " << g.Cells.size() << " cells: ";
        if (g.Anchors != 1) return name.str() + std::to_string(g.Anchors) + " anchors";
        if (!CellGrid::InWorkingRange(gx, gy, gz) || !cells.At(gx, gy, gz).IsAnchor)
            return name.str() + "its anchor is not at its triple";
        if (g.MixedColors) return name.str() + "more than one colour";
        const int k = g.AnchorKind;
        const std::size_t size = k == BlockKind::FaceLeft || k == BlockKind::FaceRight ? 2
                                 : k == BlockKind::Cube                                ? 1
                                                                                       : 4;
        if (g.Cells.size() != size)
            return name.str() + "anchor kind " + std::to_string(k) + " wants " + std::to_string(size);
        int minX = gx, maxX = gx, minY = gy, maxY = gy;
        for (const auto& [x, y, z] : g.Cells) {
            if (z != gz) return name.str() + "a cell on another level";
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        const bool shape = size == 1   ? true
                           : size == 2 ? maxX - minX == 1 && maxY == minY
                                       : maxX - minX == 1 && maxY - minY == 1;
        if (!shape) return name.str() + "not one footprint";
    }
    return std::nullopt;
}

// What a full redraw from nothing shows: the same floor, cells, state, selection and paste (without them
// for a view shown as an export leaves it) in a session that has drawn nothing else.
// How the view draws the levels: its way with those above the current one, cut at the current level.
inline LevelCut ViewCut(const Studio& s)
{
    return s.Upper() == UpperLevels::Shown ? LevelCut{} : LevelCut{s.Upper(), s.State().CurrentZ};
}

inline Surface FullRedraw(Studio& reference, Studio& s, bool marks = true)
{
    if (reference.Upper() != s.Upper()) reference.SetUpperLevels(s.Upper());
    if (reference.View().Width() != s.View().Width() || reference.View().Height() != s.View().Height())
        reference.ResizeView(s.View().Width(), s.View().Height());
    if (!(reference.View().Camera() == s.View().Camera()))
        reference.MoveCamera(s.View().Camera().X, s.View().Camera().Y);
    Pics(reference).bg = s.bg();
    Pics(reference).Image2 = Pics(s).Image2;
    Cells(reference).ClearWorkingRange();
    Cells(reference).SetColors(s.Colors());
    ForEachWorkingCell([&](int x, int y, int z) {
        if (s.Cells().At(x, y, z).Kind != BlockKind::Empty) Cells(reference).Mutable(x, y, z) = s.Cells().At(x, y, z);
    });
    State(reference) = s.State();
    CopyMarks(reference, s, marks);
    RefreshView(reference, s.State().HoverX, s.State().HoverY);
    return reference.Image1();
}

}  // namespace trevalo::testing
