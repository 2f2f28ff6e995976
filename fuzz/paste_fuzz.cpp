// Fuzz target for the clipboard's text as a paste takes it, from any program: the first bytes say where
// the pointer is, at which level, and how often the paste is turned; the rest is the text. A paste that
// goes down adds blocks and changes none of the scene's, joins none of its blocks, and is one undo
// step; one that does not go down changes nothing and goes on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <tuple>

#include "studio/studio.h"
#include "tests/support/scenes.h"

namespace {

using trevalo::Studio;
using Triple = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

Studio& Session()
{
    static Studio* studio = [] {
        auto* s = new Studio;
        s->StartUp();
        s->SetViewShown(false);
        // A slab, a cube above it, and a cube a file tied to a triple far from it.
        s->Load("0,0,1,0,0,1,1,2,0\r\n1,0,1,0,0,1,0,2,0\r\n0,-1,1,0,0,1,0,2,0\r\n1,-1,1,0,0,1,0,2,0\r\n"
                "3,3,2,3,3,2,1,1,4\r\n10,10,1,-5,-5,1,0,1,1\r\n");
        return s;
    }();
    return *studio;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Studio& studio = Session();
    std::uint8_t where[4] = {0, 0, 1, 0};  // x, y, level, turns
    const std::size_t head = size < 4 ? size : 4;
    for (std::size_t i = 0; i < head; ++i) where[i] = data[i];
    const std::string_view text(reinterpret_cast<const char*>(data + head), size - head);

    const trevalo::testing::Snapshot before = trevalo::testing::Occupied(studio.Cells());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    if (studio.StartPaste(text) != Studio::PasteStart::Started) {
        if (studio.Pasting()) std::abort();
        return 0;
    }
    for (int turns = where[3] % 3; turns > 0; --turns) studio.TurnPaste();
    studio.SetLevel(1 + where[2] % 12);
    studio.HoverCell(static_cast<int>(where[0] % 90) - 45, static_cast<int>(where[1] % 90) - 45);
    if (!studio.PlacePaste()) {
        if (trevalo::testing::Occupied(studio.Cells()) != before || !studio.Pasting()) std::abort();
        if (studio.UndoHistory().UndoCount() != steps) std::abort();
        studio.EndPaste();
        return 0;
    }
    const trevalo::testing::Snapshot after = trevalo::testing::Occupied(studio.Cells());
    if (studio.Pasting() || studio.UndoHistory().UndoCount() != steps + 1 || after.size() <= before.size())
        std::abort();
    // Every cell the scene held is there as it was; no new cell carries a triple of one of them.
    std::set<Triple> old;
    for (const auto& [index, cell] : before) old.emplace(cell.GroupX, cell.GroupY, cell.GroupZ);
    std::size_t kept = 0;
    for (const auto& [index, cell] : after) {
        bool found = false;
        for (const auto& [i, c] : before) found = found || (i == index && c == cell);
        kept += found;
        if (!found && old.count({cell.GroupX, cell.GroupY, cell.GroupZ})) std::abort();
    }
    if (kept != before.size()) std::abort();
    if (!studio.Undo() || trevalo::testing::Occupied(studio.Cells()) != before) std::abort();
    if (!studio.Redo() || trevalo::testing::Occupied(studio.Cells()) != after) std::abort();
    if (!studio.Undo()) std::abort();
    return 0;
}
