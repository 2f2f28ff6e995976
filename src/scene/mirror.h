#pragma once
// Building with a mirror: an axis across x, across y, or both, and where a block's images lie. An axis
// runs through the middle of a column of cells (odd: the column is its own image) or along the
// boundary between a column and the next one up (even). The mirror is no part of the scene.
#include <optional>
#include <vector>

#include "scene/piece.h"
#include "scene/projection.h"

namespace trevalo {

struct MirrorAxis {
    int At = 0;         // the column (odd) or the lower of the two columns (even)
    bool Even = false;  // between At and At + 1
    bool operator==(const MirrorAxis&) const = default;
};

// Where coordinate v lands across the axis: 2a − v about an odd axis, 2a + 1 − v about an even one.
constexpr int Mirrored(int v, const MirrorAxis& axis) { return (axis.Even ? 2 * axis.At + 1 : 2 * axis.At) - v; }

struct Mirror {
    std::optional<MirrorAxis> X, Y;  // across x (x → Mirrored(x)), across y
    bool On() const { return X || Y; }
    bool operator==(const Mirror&) const = default;
};

// The key's step for an axis, pressed over column `at`: with no axis, or one elsewhere, an odd axis
// through that column; an odd axis there becomes the even one above it; an even one there goes.
std::optional<MirrorAxis> SwitchedAxis(const std::optional<MirrorAxis>& axis, int at);

// A block as a click places it: its anchor and the kind the footprint is placed with.
struct Placement {
    int X = 0, Y = 0, Kind = 0;
    bool operator==(const Placement&) const = default;
};

// The images of a block placed at (x, y) with placeKind, in the order across x, across y, across both:
// each the block a click would place on the image's cells (a ramp across x rises the other way). An
// image on the original's cells, or on an earlier image's, is left out.
std::vector<Placement> MirrorImages(const Mirror& mirror, const Placement& block);

// A fill with the mirror on: the part of its rectangle (in x and y) on the side of each axis where the
// drag started at `start`, the lower side from an odd axis's own column, which belongs to both sides.
// Filled, and its images placed, it makes a whole as symmetric as the mirror. With no axis, all of it.
SceneBox StartSide(const Mirror& mirror, SceneBox box, FloorCell start);

// Whether the block lies across an axis: with cells on both sides of it, or on an odd axis's column and
// beside it. Its image would then take cells of its own.
bool AcrossAnAxis(const Mirror& mirror, const Placement& block);

// The images of floor cell (x, y), in the same order; the cell itself and repeats left out.
std::vector<FloorCell> MirrorCells(const Mirror& mirror, int x, int y);

}  // namespace trevalo
