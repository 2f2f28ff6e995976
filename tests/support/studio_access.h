#pragma once
// What tests reach inside the editing session: scenes and states set up directly, and the drawing
// steps one at a time, so that a test can check each against the program's own numbers.
#include "render/compositor.h"
#include "studio/studio.h"

namespace trevalo {

struct StudioTestAccess {
    static CellGrid& Cells(Studio& s) { return *s.cells_; }
    static EditState& State(Studio& s) { return s.state_; }
    static Pictures& Pics(Studio& s) { return s.pictures_; }
    static void RefreshView(Studio& s, int hx, int hy) { s.RefreshView(hx, hy); }
    // Every block into the back buffer, on top of what it holds.
    static void DrawScene(Studio& s)
    {
        trevalo::DrawScene(*s.cells_, s.pictures_, s.pictures_.ura);
        s.view_.UraOverwritten();
    }
    static void DrawFloor(Studio& s, int hue, int sat, int val) { s.DrawFloor(hue, sat, val); }
    static bool DrawFloorScheme(Studio& s, int scheme) { return s.DrawFloorScheme(scheme); }
    static void DrawPalette(Studio& s, int kind) { s.DrawPalette(kind); }
    static void SetStartupState(Studio& s) { s.SetStartupState(); }
    static const Surface& Composed(Studio& s) { return s.view_.Composed(); }
    static void BuildTintedSprites(Studio& s) { s.BuildTintedSprites(); }
};

namespace testing {

inline CellGrid& Cells(Studio& s) { return StudioTestAccess::Cells(s); }
inline EditState& State(Studio& s) { return StudioTestAccess::State(s); }
inline Pictures& Pics(Studio& s) { return StudioTestAccess::Pics(s); }
inline Surface* Find(Studio& s, const std::string& name) { return Pics(s).Find(name); }
inline void RefreshView(Studio& s, int hx, int hy) { StudioTestAccess::RefreshView(s, hx, hy); }
inline void DrawScene(Studio& s) { StudioTestAccess::DrawScene(s); }
inline void DrawFloor(Studio& s, int hue, int sat, int val) { StudioTestAccess::DrawFloor(s, hue, sat, val); }
inline void DrawPalette(Studio& s, int kind) { StudioTestAccess::DrawPalette(s, kind); }

// A studio after the start-up drawing.
inline void StartUp(Studio& s) { s.StartUp(); }

}  // namespace testing
}  // namespace trevalo
