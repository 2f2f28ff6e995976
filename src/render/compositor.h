#pragma once
// Drawing every block of the grid, cell by cell, back to front.
#include "render/pictures.h"
#include "scene/projection.h"
#include "scene/grid.h"

namespace trevalo {

// How the levels above one level are drawn: as they are, faint (each cell's sprite blended through its
// mask at FaintOpacity over what lies below, in its place in the drawing order), or not at all.
enum class UpperLevels { Shown, Faint, Hidden };
constexpr float FaintOpacity = 0.5f;  // a half: the blocks above show as blocks, and what they cover shows through

struct LevelCut {
    UpperLevels Upper = UpperLevels::Shown;
    int Level = WorkMaxZ;  // the highest level drawn as it is
    // How a cell of level z is drawn under the cut.
    UpperLevels At(int z) const { return z > Level ? Upper : UpperLevels::Shown; }
    bool operator==(const LevelCut&) const = default;
};

// Every block of the working range into target, on top of what target holds, with the view's pixel
// (0, 0) at `origin` of target (the view's own place by default).
void DrawScene(const CellGrid& cells, const Pictures& pictures, Surface& target, ScreenPoint origin = {},
               const LevelCut& cut = {});

// The blocks drawn at w × h over white into `onWhite`, and `coverage` White where a block's mask covers
// a pixel and Black where none does; the surfaces are made that size, or reused when they are. The two
// drawings over white and over black agree exactly where a mask covers, and nowhere else, since a mask
// keeps what is under it wherever it does not cover.
// Levels above topLevel are left out.
void DrawSceneCovered(const CellGrid& cells, const Pictures& pictures, int w, int h, ScreenPoint origin,
                      Surface& onWhite, Surface& coverage, int topLevel = WorkMaxZ);

// The same, but only inside clip: every cell whose box meets it, in the same order, clipped to it.
// Gives there exactly the pixels DrawScene gives with the same origin.
void DrawSceneIn(const CellGrid& cells, const Pictures& pictures, Surface& target, const Rect& clip,
                 const LevelCut& cut = {}, ScreenPoint origin = {});

// Where cell (x, y, z) draws, with the view's pixel (0, 0) at `origin`, when it holds kind; empty for a
// kind that draws nothing.
Rect CellBox(const Pictures& pictures, int x, int y, int z, const TBlockCell& cell, ScreenPoint origin = {});

}  // namespace trevalo
