// Fuzz target for the recovery copy's reader: copies are read back from disk after a crash, so any
// bytes may be there. No input may crash or hang it; a copy it accepts says the same once made again
// from what was read, and the same copy cut by its last byte is refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "files/recovery_text.h"
#include "files/scene_file.h"
#include "scene/grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    trevalo::RecoveryInfo first;
    if (!trevalo::ReadRecoveryText(text, first)) return 0;
    trevalo::RecoveryInfo cut;
    if (trevalo::ReadRecoveryText(text.substr(0, size - 1), cut)) std::abort();
    const std::unique_ptr<trevalo::CellGrid> cells = trevalo::CellGrid::Create();
    if (!trevalo::ReadSceneText(text, *cells).Valid) std::abort();
    trevalo::RecoveryInfo again;
    const std::string remade = trevalo::RecoveryText(trevalo::WriteSceneText(*cells), first);
    if (!trevalo::ReadRecoveryText(remade, again) || again.SceneFile != first.SceneFile ||
        again.ChangedAt != first.ChangedAt)
        std::abort();
    return 0;
}
