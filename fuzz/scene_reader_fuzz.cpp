// Fuzz target for the scene file reader: no input may crash it, hang it or store outside the grid,
// and whatever it accepts must come back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto cells = trevalo::CellGrid::Create();
    static auto again = trevalo::CellGrid::Create();
    cells->ClearWorkingRange();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const trevalo::SceneReadResult result = trevalo::ReadSceneText(text, *cells);
    if (!result.Valid) return 0;
    const std::string written = trevalo::WriteSceneText(*cells);
    again->ClearWorkingRange();
    if (!trevalo::ReadSceneText(written, *again).Valid || trevalo::WriteSceneText(*again) != written) std::abort();
    return 0;
}
