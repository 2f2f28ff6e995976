// Fuzz target for the editing session: any bytes loaded as a scene file, as the window loads them (a
// malformed file is cleared after it, in the same step); then undone, which must give the empty grid
// it started from, and redone, which must give exactly the cells of the load again. Then moved and
// turned, whatever the group fields hold (a file may put the integer limits there): undone, the cells
// are the loaded ones again, field for field; redone, the moved ones. Then a fill, a clear and a
// recolour, each taken back and made again exactly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <algorithm>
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

    // A fill, a clear and a recolour of every block, over rectangles and with a kind, colour and level
    // that the input's own bytes choose: each undone gives the cells before it, redone those after it.
    const auto byte = [&](std::size_t i) { return size ? static_cast<int>(data[(i * 7919) % size]) : 0; };
    const auto coordinate = [&](std::size_t i) { return byte(i) % 79 - 39; };
    const auto box = [&](std::size_t i) {
        const int x0 = coordinate(i), x1 = coordinate(i + 1), y0 = coordinate(i + 2), y1 = coordinate(i + 3);
        return trevalo::SceneBox{std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1), 0, 0};
    };
    studio.SetLevel(1 + byte(0) % 12);
    const int kind =
        trevalo::BlockKind::Placeable[static_cast<std::size_t>(byte(1)) % trevalo::BlockKind::Placeable.size()];
    if (kind == trevalo::BlockKind::FaceLeft) studio.ChooseFaceBlock();
    else studio.ChooseKind(kind);
    studio.ChooseColor(byte(2) % 6);
    // Now and then a mirror, whose images the fill and the clear make too.
    trevalo::Mirror mirror;
    if (byte(12) % 3 == 0) mirror.X = trevalo::MirrorAxis{coordinate(13), byte(14) % 2 == 1};
    if (byte(15) % 3 == 0) mirror.Y = trevalo::MirrorAxis{coordinate(16), byte(17) % 2 == 1};
    studio.SetMirror(mirror);
    // And the levels above shown, faint or hidden, which the view's redraws of the edits follow.
    studio.SetUpperLevels(std::array{trevalo::UpperLevels::Shown, trevalo::UpperLevels::Faint,
                                     trevalo::UpperLevels::Hidden}[static_cast<std::size_t>(byte(18)) % 3]);
    // The view moved over the world and made another size: nothing of the scene changes, and no step.
    {
        const std::size_t steps = studio.UndoHistory().UndoCount();
        studio.ResizeView(1 + byte(19) % 600, 1 + byte(20) % 400);
        // A zoom's step: another size with the camera's corner somewhere else.
        studio.ResizeView(1 + byte(25) % 948, 1 + byte(26) % 614, byte(27) * 4 - 100, byte(28) * 3 - 100);
        studio.MoveCamera(byte(21) * 5 - 100, byte(22) * 3 - 100);
        studio.Pan(byte(23) - 128, byte(24) - 128);
        if (Occupied(studio) != moved || studio.UndoHistory().UndoCount() != steps) std::abort();
    }
    std::vector<trevalo::testing::Snapshot> states{moved};
    const std::size_t stepsMoved = studio.UndoHistory().UndoCount();
    // One step more and its cells, or no step and no change.
    const auto after = [&] {
        trevalo::testing::Snapshot now = Occupied(studio);
        const std::size_t steps = studio.UndoHistory().UndoCount() - stepsMoved;
        if (steps == states.size()) states.push_back(std::move(now));
        else if (steps + 1 != states.size() || now != states.back()) std::abort();
    };
    const trevalo::SceneBox filled = box(3);
    studio.FillBox(filled, {filled.MinX, filled.MinY});
    after();
    studio.ClearBox(box(7));
    after();
    studio.SelectAll();
    studio.RecolorSelection(byte(11) % 6);
    after();
    // The scene's colours: one added (the selection then recoloured in it), and one removed, its blocks
    // taking another.
    const trevalo::FaceColor face = static_cast<trevalo::FaceColor>(byte(29) << 16 | byte(30) << 8 | byte(31));
    studio.AddColors(std::span(&face, 1));
    after();
    studio.RecolorSelection(studio.Colors().Size() - 1);
    after();
    studio.RemoveColor(byte(32) % studio.Colors().Size(), byte(33) % studio.Colors().Size());
    after();
    const std::size_t edits = studio.UndoHistory().UndoCount() - stepsMoved;
    if (edits + 1 != states.size()) std::abort();
    for (std::size_t i = edits; i > 0; --i)
        if (!studio.Undo() || Occupied(studio) != states[i - 1]) std::abort();
    for (std::size_t i = 1; i <= edits; ++i)
        if (!studio.Redo() || Occupied(studio) != states[i]) std::abort();
    for (std::size_t i = 0; i < edits; ++i)
        if (!studio.Undo()) std::abort();
    studio.SetUpperLevels(trevalo::UpperLevels::Shown);

    for (std::size_t i = 0; i <= moves; ++i)  // empty again for the next input
        if (!studio.Undo()) std::abort();
    if (!Occupied(studio).empty()) std::abort();
    return 0;
}
