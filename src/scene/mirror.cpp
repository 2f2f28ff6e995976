/*
 * Computes mirror geometry on plain values, touching no grid: images of blocks and floor cells,
 * the starting side of a box, and whether a block straddles an axis. x and y are handled
 * separately. Footprints run up in x but down in y from the anchor, so the two directions use
 * opposite ends.
 */
#include "scene/mirror.h"

#include <algorithm>

#include "scene/block_kind.h"
#include "scene/edit.h"

namespace trevalo {

std::optional<MirrorAxis> SwitchedAxis(const std::optional<MirrorAxis>& axis, int at)
{
    if (!axis || axis->At != at) return MirrorAxis{at, false};
    if (!axis->Even) return MirrorAxis{at, true};
    return std::nullopt;
}

namespace {

int AcrossX(int placeKind)
{
    if (placeKind == BlockKind::RampRight) return BlockKind::RampLeft;
    if (placeKind == BlockKind::RampLeft) return BlockKind::RampRight;
    return placeKind;
}

}  // namespace

// With an odd axis at 0, a block two wide at x = 3 covers 3 to 4; its far end 4 lands on -4, the
// image's anchor.
std::vector<Placement> MirrorImages(const Mirror& mirror, const Placement& block)
{
    const FootprintExtent e = ExtentOf(block.Kind);
    std::vector<Placement> images;
    const auto add = [&](bool acrossX, bool acrossY) {
        Placement image = block;
        // The image's anchor is the corner of its cells with the lowest x and the highest y.
        if (acrossX) image.X = Mirrored(block.X + e.Wide - 1, *mirror.X), image.Kind = AcrossX(block.Kind);
        if (acrossY) image.Y = Mirrored(block.Y - e.Deep + 1, *mirror.Y);
        if (image == block || std::find(images.begin(), images.end(), image) != images.end()) return;
        images.push_back(image);
    };
    if (mirror.X) add(true, false);
    if (mirror.Y) add(false, true);
    if (mirror.X && mirror.Y) add(true, true);
    return images;
}

SceneBox StartSide(const Mirror& mirror, SceneBox box, FloorCell start)
{
    // For a range 0 to 9, At = 4 and a start at 6, an even axis leaves 5 to 9 and an odd one 4 to
    // 9. A start inside the box stays inside.
    const auto keep = [](int& min, int& max, int from, const MirrorAxis& axis) {
        const int lowerEnd = axis.At, upperStart = axis.Even ? axis.At + 1 : axis.At;
        if (from <= lowerEnd) max = std::min(max, lowerEnd);
        else min = std::max(min, upperStart);
    };
    if (mirror.X) keep(box.MinX, box.MaxX, start.X, *mirror.X);
    if (mirror.Y) keep(box.MinY, box.MaxY, start.Y, *mirror.Y);
    return box;
}

bool AcrossAnAxis(const Mirror& mirror, const Placement& block)
{
    const FootprintExtent e = ExtentOf(block.Kind);
    const auto across = [](int low, int high, const std::optional<MirrorAxis>& axis) {
        if (!axis) return false;
        // A single cell on an odd axis's column is its own image, hence low < high there.
        return axis->Even ? low <= axis->At && high > axis->At : low < high && low <= axis->At && axis->At <= high;
    };
    // An extent of 0 counts as one cell, so high never falls below low.
    return across(block.X, block.X + std::max(e.Wide, 1) - 1, mirror.X) ||
           across(block.Y - std::max(e.Deep, 1) + 1, block.Y, mirror.Y);
}

std::vector<FloorCell> MirrorCells(const Mirror& mirror, int x, int y)
{
    std::vector<FloorCell> cells;
    const auto add = [&](FloorCell c) {
        // With odd axes at 0 both ways, (0, 2) yields only (0, -2).
        if (c == FloorCell{x, y} || std::find(cells.begin(), cells.end(), c) != cells.end()) return;
        cells.push_back(c);
    };
    if (mirror.X) add({Mirrored(x, *mirror.X), y});
    if (mirror.Y) add({x, Mirrored(y, *mirror.Y)});
    if (mirror.X && mirror.Y) add({Mirrored(x, *mirror.X), Mirrored(y, *mirror.Y)});
    return cells;
}

}  // namespace trevalo
