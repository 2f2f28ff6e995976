/*
 * Turns a scene's text into a recovery copy by appending three comment lines, and checks and reads
 * such a copy back. The lines hold the scene's file name, the time of the last change and a
 * closing mark, in that fixed order, and the reader finds them by counting back from the end. The
 * name is escaped on the way out and unescaped on the way in, so it can't break the line
 * structure. A full read checks these cheap closing lines first and parses the scene only when
 * they hold.
 */
#include "files/recovery_text.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "files/scene_file.h"
#include "scene/grid.h"

namespace trevalo {

namespace {

constexpr std::string_view FileLine = "# Recovery of=";
constexpr std::string_view ChangedLine = "# Recovery changed=";
constexpr std::string_view EndLine = "# Recovery end";

// A file name on one ASCII line: bytes outside printable ASCII, and "%", as %XX.
std::string Escaped(std::string_view name)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // Where char is signed, a byte above 0x7F would be negative, and shifting it would index
        // Hex out of bounds.
        const auto byte = static_cast<unsigned char>(c);
        // Space is escaped too, and CR and LF with it, so a name never ends its own line: "a b%"
        // becomes "a%20b%25".
        if (byte > 0x20 && byte < 0x7F && c != '%') {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, "A".
        // Lower-case digits are refused, as Escaped never writes them.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = digit(text[i + 1]), low = digit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The lines of a text ended by CR LF, as the writer ends them.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

}  // namespace

std::string RecoveryText(std::string_view sceneText, const RecoveryInfo& info)
{
    // A group field may hold the lowest integer, which a save writes in decimal and the reader refuses
    // in decimal; the copy writes it as its 32-bit pattern, which reads back exactly. Nothing else in a
    // scene's text can contain these digits.
    std::string text;
    constexpr std::string_view Lowest = "-2147483648", LowestPattern = "$80000000";
    for (std::size_t from = 0;;) {
        const std::size_t at = sceneText.find(Lowest, from);
        text += sceneText.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (at == std::string_view::npos) break;
        text += LowestPattern;
        // The search goes on behind the eleven characters just replaced, so each occurrence is
        // handled once.
        from = at + Lowest.size();
    }
    text += std::string(FileLine) + Escaped(info.SceneFile) + "\r\n";
    text += std::string(ChangedLine) + std::to_string(info.ChangedAt) + "\r\n";
    text += std::string(EndLine) + "\r\n";
    return text;
}

bool ReadRecoveryText(std::string_view text, RecoveryInfo& info)
{
    RecoveryInfo read;
    if (!ReadRecoveryTail(text, read)) return false;
    // The scene is read into a throwaway grid just to learn whether it is valid; info is set only
    // after both checks pass, so a refused copy leaves it as it was.
    const std::unique_ptr<CellGrid> cells = CellGrid::Create();
    if (!ReadSceneText(text, *cells).Valid) return false;
    info = std::move(read);
    return true;
}

bool ReadRecoveryTail(std::string_view text, RecoveryInfo& info)
{
    const std::vector<std::string_view> lines = Lines(text);
    // Lines drops the line ends, so a copy cut just before its final CR LF would still show the
    // right last line; ends_with catches that. A tail that starts in the middle of a line does no
    // harm, since only the last three lines are looked at.
    if (lines.size() < 3 || lines.back() != EndLine || !text.ends_with("\r\n")) return false;
    const std::string_view file = lines[lines.size() - 3], changed = lines[lines.size() - 2];
    if (file.substr(0, FileLine.size()) != FileLine || changed.substr(0, ChangedLine.size()) != ChangedLine)
        return false;
    const std::optional<std::string> name = Unescaped(file.substr(FileLine.size()));
    if (!name) return false;
    const std::string seconds(changed.substr(ChangedLine.size()));
    char* end = nullptr;
    // strtoll sets errno when the number is out of range but never clears it, so an old error
    // would otherwise be taken for a new one.
    errno = 0;
    const long long when = std::strtoll(seconds.c_str(), &end, 10);
    // Empty text needs its own test: strtoll then stops at the terminating NUL, just as it does
    // after a complete number.
    if (seconds.empty() || *end != '\0' || errno != 0) return false;
    info = {*name, when};
    return true;
}

}  // namespace trevalo
