// Fuzz target for the scene file reader: no input may crash it, hang it or store outside the grid,
// and whatever it accepts must come back unchanged through the writer.
//
// Cheap per input: a journal on the grid tells which cells the reader wrote, so only those are
// written out, compared and emptied again; the grid is all empty between inputs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/scene_file.h"
#include "scene/journal.h"

namespace {

using trevalo::CellGrid;
using trevalo::CellJournal;

// Reads text into the empty grid; returns the result and, sorted, the cells the reader wrote.
trevalo::SceneReadResult Read(std::string_view text, CellGrid& cells, CellJournal& journal,
                              std::vector<std::uint32_t>& written)
{
    journal.Start();
    cells.AttachJournal(&journal);
    const trevalo::SceneReadResult result = trevalo::ReadSceneText(text, cells);
    cells.AttachJournal(nullptr);
    written.clear();
    for (const CellJournal::Entry& e : journal.Entries()) written.push_back(e.Index);
    std::sort(written.begin(), written.end());
    return result;
}

void Empty(CellGrid& cells, const std::vector<std::uint32_t>& written)
{
    for (const std::uint32_t index : written) cells.MutableAt(index) = trevalo::TBlockCell{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto cells = CellGrid::Create();
    static auto again = CellGrid::Create();
    static CellJournal journal;
    static std::vector<std::uint32_t> first, second;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const trevalo::SceneReadResult result = Read(text, *cells, journal, first);
    if (result.Valid) {
        const std::string written = trevalo::WriteSceneText(*cells, first);
        const bool same =
            Read(written, *again, journal, second).Valid && trevalo::WriteSceneText(*again, second) == written;
        Empty(*again, second);
        if (!same) std::abort();
    }
    Empty(*cells, first);
    return 0;
}
