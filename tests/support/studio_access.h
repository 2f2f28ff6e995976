#pragma once
// What session tests reach inside the editing session: scenes and states set up directly, the refresh
// path for a chosen cell, the back buffer drawn over, and the view cache's picture. Render tests build
// what they draw on themselves (support/drawing.h).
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
        s.view_.Cache().UraOverwritten();
    }
    static const Surface& Composed(Studio& s) { return s.view_.Cache().Composed(); }
    // The selection and the paste of `from` (or none), made anew in `to`, whose state must already be
    // from's.
    static void CopyMarks(Studio& to, const Studio& from, bool marks)
    {
        to.modes_.CopyFrom(from.modes_, marks, to.pictures_, to.state_.CurrentZ, to.view_.Origin());
        to.mirror_ = marks ? from.mirror_ : Mirror{};
        to.view_.MarksChanged(to.mirror_, to.state_.CurrentZ);
    }
};

namespace testing {

inline CellGrid& Cells(Studio& s) { return StudioTestAccess::Cells(s); }
inline EditState& State(Studio& s) { return StudioTestAccess::State(s); }
inline Pictures& Pics(Studio& s) { return StudioTestAccess::Pics(s); }
inline void RefreshView(Studio& s, int hx, int hy) { StudioTestAccess::RefreshView(s, hx, hy); }
inline void DrawScene(Studio& s) { StudioTestAccess::DrawScene(s); }
inline void CopyMarks(Studio& to, const Studio& from, bool marks = true)
{
    StudioTestAccess::CopyMarks(to, from, marks);
}

// A studio after the start-up drawing.
inline void StartUp(Studio& s) { s.StartUp(); }

}  // namespace testing
}  // namespace trevalo
