#pragma once
// A recovery copy's text: the scene file's text, then comment lines that the scene reader passes over,
// naming the scene's file and the time of its last change, and ending with a line that a copy cut short
// lacks. Copies are read back from disk after a crash, so the reader takes any bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace trevalo {

// What a copy says of the scene besides its blocks.
struct RecoveryInfo {
    std::string SceneFile;       // the file the scene was last saved to or loaded from; empty for none
    std::int64_t ChangedAt = 0;  // the last change, in seconds since 1970
};

std::string RecoveryText(std::string_view sceneText, const RecoveryInfo& info);
// Whether the text is a whole copy: a valid scene whose last line closes it. The info is read from it.
bool ReadRecoveryText(std::string_view text, RecoveryInfo& info);
// The same for the copy's closing lines alone, read from its last RecoveryTailBytes (or all of a
// shorter copy): the scene before them is not looked at.
constexpr std::size_t RecoveryTailBytes = 16 * 1024;  // the closing lines with the longest file name
bool ReadRecoveryTail(std::string_view tail, RecoveryInfo& info);

}  // namespace trevalo
