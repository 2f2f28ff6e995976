// Fuzz target for the editing session: any bytes loaded as a scene file, as the window loads them (a
// malformed file is cleared after it, in the same step); then undone, which must give the empty grid
// it started from, and redone, which must give exactly the cells of the load again. Then moved and
// turned, whatever the group fields hold (a file may put the integer limits there): undone, the cells
// are the loaded ones again, field for field; redone, the moved ones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "studio/studio.h"
#include "tests/support/scenes.h"

namespace {

using trevalo::Studio;

trevalo::testing::Snapshot Occupied(const Studio& s) { return trevalo::testing::Occupied(s.Cells()); }

Studio& Session()
{
    static Studio* studio = [] {
        auto* s = new Studio;
        s->StartUp();
        // The scene is what is fuzzed; drawing each step would cut the rate twenty-fold, and the
        // refresh tests prove the view against a full redraw.
        s->SetViewShown(false);
        return s;
    }();
    return *studio;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Studio& studio = Session();
    const std::size_t stepsBefore = studio.UndoHistory().UndoCount();
    studio.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto loaded = Occupied(studio);
    if (studio.UndoHistory().UndoCount() == stepsBefore) {
        if (!loaded.empty()) std::abort();  // cells came, but no step to take them back
        return 0;
    }
    if (!studio.Undo() || !Occupied(studio).empty()) std::abort();
    if (!studio.Redo() || Occupied(studio) != loaded) std::abort();

    const std::size_t stepsLoaded = studio.UndoHistory().UndoCount();
    studio.Shift(-1, 0, 0);  // the pad's 3; refused at the bounds or on an empty floor
    studio.Rotate();
    studio.Shift(0, 0, 1);  // one level down
    const std::size_t moves = studio.UndoHistory().UndoCount() - stepsLoaded;
    const auto moved = Occupied(studio);
    for (std::size_t i = 0; i < moves; ++i)
        if (!studio.Undo()) std::abort();
    if (Occupied(studio) != loaded) std::abort();
    for (std::size_t i = 0; i < moves; ++i)
        if (!studio.Redo()) std::abort();
    if (Occupied(studio) != moved) std::abort();
    for (std::size_t i = 0; i <= moves; ++i)  // empty again for the next input
        if (!studio.Undo()) std::abort();
    if (!Occupied(studio).empty()) std::abort();
    return 0;
}
