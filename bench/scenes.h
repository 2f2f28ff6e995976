#pragma once
// Scenes the benchmarks measure on, put into a session the way a user would: by loading a file.
#include <chrono>
#include <memory>
#include <string>

#include "files/scene_file.h"
#include "scene/projection.h"
#include "studio/studio.h"

namespace trevalo::bench {

// The session after the window's start-up drawing.
inline void StartUp(Studio& s) { s.StartUp(); }

struct Bounds {
    int MinX = WorkMinXY, MaxX = WorkMaxXY, MinY = WorkMinXY, MaxY = WorkMaxXY, MinZ = 1, MaxZ = 12;
};

// The scene file of every cell whose box reaches into the view on levels 1..12, kinds and colours mixed;
// optionally only within narrower bounds. `cells` tells how many lines it holds.
inline std::string DenseSceneText(const Bounds& b = {}, int* cells = nullptr)
{
    static constexpr int kinds[] = {1, 2, 21, 22, 30, 31};
    const std::unique_ptr<CellGrid> grid = CellGrid::Create();
    int count = 0;
    for (int x = b.MinX; x <= b.MaxX; ++x)
        for (int y = b.MinY; y <= b.MaxY; ++y)
            for (int z = b.MinZ; z <= b.MaxZ; ++z) {
                const ScreenPoint box = BoxPosition(x, y, z);
                if (box.X >= ViewWidth || box.Y >= ViewHeight || box.X + 12 <= 0 || box.Y + 16 <= 0) continue;
                TBlockCell& c = grid->Mutable(x, y, z);
                c.Kind = kinds[((x * 7 + y * 3 + z) % 6 + 6) % 6];
                c.ColorIndex = ((x * 5 + y + z * 2) % 6 + 6) % 6;
                c.GroupX = x, c.GroupY = y, c.GroupZ = z, c.IsAnchor = true;
                ++count;
            }
    if (cells) *cells = count;
    return WriteSceneText(*grid);
}

// Loads that scene into the session; returns the number of cells.
inline int FillDense(Studio& s, const Bounds& b = {})
{
    int cells = 0;
    const std::chrono::milliseconds interval = s.LoadFrameInterval;
    s.LoadFrameInterval = std::chrono::hours(1);
    s.LoadText(DenseSceneText(b, &cells));
    s.LoadFrameInterval = interval;
    return cells;
}

}  // namespace trevalo::bench
