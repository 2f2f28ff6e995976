#pragma once
// Scenes the benchmarks measure on.
#include "render/projection.h"
#include "render/studio.h"

namespace trevalo::bench {

// The studio after the window's start-up drawing.
inline void StartUp(Studio& s) { s.StartUpWithoutWindow(); }

struct Bounds {
    int MinX = WorkMinXY, MaxX = WorkMaxXY, MinY = WorkMinXY, MaxY = WorkMaxXY, MinZ = 1, MaxZ = 12;
};

// Every cell whose box reaches into the view on levels 1..12, kinds and colours mixed; optionally only
// within narrower bounds.
inline int FillDense(Studio& s, const Bounds& b = {})
{
    static constexpr int kinds[] = {1, 2, 21, 22, 30, 31};
    int count = 0;
    for (int x = b.MinX; x <= b.MaxX; ++x)
        for (int y = b.MinY; y <= b.MaxY; ++y)
            for (int z = b.MinZ; z <= b.MaxZ; ++z) {
                const ScreenPoint box = BoxPosition(x, y, z);
                if (box.X >= ViewWidth || box.Y >= ViewHeight || box.X + 12 <= 0 || box.Y + 16 <= 0) continue;
                TBlockCell& c = s.Cells.Mutable(x, y, z);
                c.Kind = kinds[((x * 7 + y * 3 + z) % 6 + 6) % 6];
                c.ColorIndex = ((x * 5 + y + z * 2) % 6 + 6) % 6;
                c.GroupX = x, c.GroupY = y, c.GroupZ = z, c.IsAnchor = true;
                ++count;
            }
    return count;
}

}  // namespace trevalo::bench
