#include "files/scene_file.h"

#include <algorithm>
#include <cstring>

#include "files/whole_file.h"

namespace trevalo {

namespace {

// One cell line of the file; false for an empty cell, which has none.
bool AppendCellLine(std::string& body, int x, int y, int z, const TBlockCell& c)
{
    if (c.Kind == BlockKind::Empty) return false;
    for (const std::int32_t v : {x, y, z, c.GroupX, c.GroupY, c.GroupZ}) body.append(std::to_string(v)).push_back(',');
    body.append(c.IsAnchor ? "1," : "0,");
    body.append(std::to_string(c.Kind)).push_back(',');
    body.append(std::to_string(c.ColorIndex)).append("\r\n");
    return true;
}

std::string WithHeader(const std::string& body, int lines)
{
    std::string text(SceneVersionLine);
    text.append("\r\n# Size=").append(std::to_string(lines)).append("\r\n");
    return text + body;
}

}  // namespace

std::string WriteSceneText(const CellGrid& cells)
{
    std::string body;
    int lines = 1;  // the version line counts, the size line does not count itself
    ForEachWorkingCell([&](int x, int y, int z) { lines += AppendCellLine(body, x, y, z, cells.At(x, y, z)); });
    return WithHeader(body, lines);
}

std::string WriteSceneText(const CellGrid& cells, std::span<const std::uint32_t> sortedIndices)
{
    std::string body;
    int lines = 1;
    for (const std::uint32_t index : sortedIndices) {
        int x = 0, y = 0, z = 0;
        CellGrid::PositionOf(index, x, y, z);
        if (CellGrid::InWorkingRange(x, y, z)) lines += AppendCellLine(body, x, y, z, cells.AtIndex(index));
    }
    return WithHeader(body, lines);
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits the text into lines at CR LF, lone CR and lone LF; a NUL ends the text.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    bool Next(std::string_view& line)
    {
        if (pos_ >= text_.size()) return false;
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Takes the text before the first comma and removes it with the comma; the whole rest without one.
std::string_view TakeField(std::string_view& rest)
{
    std::size_t comma = 0;
    while (comma < rest.size() && rest[comma] != ',') ++comma;
    const std::string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma < rest.size() ? comma + 1 : comma);
    return field;
}

// The field nearly every written line holds: an optional minus and one to nine digits, then the comma
// that ends it (or, for the line's last field, the line's end). Takes it and gives true; anything else
// it leaves for the general reading, which gives the same value for these.
bool TakePlainInteger(std::string_view& rest, std::int32_t& value, bool last)
{
    std::size_t i = rest.size() > 0 && rest[0] == '-' ? 1 : 0;
    const std::size_t first = i;
    std::int32_t magnitude = 0;
    while (i < rest.size() && i - first < 9 && rest[i] >= '0' && rest[i] <= '9')
        magnitude = magnitude * 10 + (rest[i++] - '0');
    if (i == first) return false;
    if (last ? i != rest.size() : (i == rest.size() || rest[i] != ',')) return false;
    value = first ? -magnitude : magnitude;
    rest.remove_prefix(last ? i : i + 1);
    return true;
}

}  // namespace

bool ConvertInteger(std::string_view field, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    field.remove_prefix(i);
    if (field.empty()) return false;
    if (field[0] == '$') {
        field.remove_prefix(1);
        if (field.empty() || field.size() > 8) return false;
        std::uint32_t bits = 0;
        for (char c : field) {
            const int d = HexDigit(c);
            if (d < 0) return false;
            bits = bits << 4 | static_cast<std::uint32_t>(d);
        }
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool negative = false;
    if (field[0] == '+' || field[0] == '-') {
        negative = field[0] == '-';
        field.remove_prefix(1);
    }
    if (field.empty()) return false;
    std::uint64_t magnitude = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Above 2147483647 the number is refused, "-2147483648" included.
        if (magnitude > 2147483647u) return false;
    }
    value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude) : magnitude);
    return true;
}

SceneReadResult ReadSceneText(std::string_view text, CellGrid& cells,
                              const std::function<void(int, int, int)>& onStored)
{
    SceneReadResult result;
    LineReader lines(text);
    std::string_view line;
    bool oldFormat = false;
    int number = 0;
    const auto bad = [&] {
        result.Valid = false;
        result.BadLine = number;
        return result;
    };
    while (lines.Next(line)) {
        ++number;
        if (!line.empty() && line[0] == '#') {
            if (line == OldVersionLine) oldFormat = true;
            continue;
        }
        std::string_view rest = line;
        // Each field ends at the next comma; the last one is the rest of the line.
        const auto take = [&rest](std::int32_t& value) {
            return TakePlainInteger(rest, value, false) || ConvertInteger(TakeField(rest), value);
        };
        const auto takeLast = [&rest](std::int32_t& value) {
            return TakePlainInteger(rest, value, true) || ConvertInteger(rest, value);
        };
        std::int32_t x, y, z, v;
        if (!take(x) || !take(y) || !take(z)) return bad();
        // Nothing outside the cells that are drawn, saved and cleared is ever stored.
        if (!CellGrid::InWorkingRange(x, y, z)) return bad();
        TBlockCell& cell = cells.Mutable(x, y, z);
        const TBlockCell before = cell;
        const auto badAfterStoring = [&] {
            result.BadLineStored = true;
            result.BadX = x, result.BadY = y, result.BadZ = z;
            result.BadCellBefore = before;
            return bad();
        };
        if (!take(v)) return bad();
        cell.GroupX = v;
        if (!take(v)) return badAfterStoring();
        cell.GroupY = v;
        if (oldFormat) {
            cell.GroupZ = z;
        } else {
            if (!take(v)) return badAfterStoring();
            cell.GroupZ = v;
        }
        cell.IsAnchor = TakeField(rest) == "1";
        if (!take(v)) return badAfterStoring();
        cell.Kind = v;
        if (!takeLast(v)) return badAfterStoring();
        cell.ColorIndex = v;
        ++result.CellLines;
        if (onStored) onStored(x, y, z);
    }
    return result;
}

std::optional<Piece> ReadPieceText(std::string_view text, CellGrid& scratch)
{
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    std::vector<std::uint32_t> stored;
    const SceneReadResult result =
        ReadSceneText(text, scratch, [&](int x, int y, int z) { stored.push_back(CellGrid::IndexOf(x, y, z)); });
    if (result.BadLineStored) stored.push_back(CellGrid::IndexOf(result.BadX, result.BadY, result.BadZ));
    std::sort(stored.begin(), stored.end());
    stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
    Piece piece;
    for (const std::uint32_t index : stored) {
        TBlockCell& cell = scratch.MutableAt(index);
        if (result.Valid && cell.Kind != BlockKind::Empty) {
            PieceCell c{0, 0, 0, cell};
            CellGrid::PositionOf(index, c.X, c.Y, c.Z);
            piece.push_back(c);
        }
        cell = TBlockCell{};
    }
    if (!result.Valid) return std::nullopt;
    return piece;
}

bool ReadSceneFileBlocks(const std::string& path, CellGrid& cells)
{
    cells.ClearWorkingRange();
    std::string reason;
    const std::optional<std::string> text = ReadWholeFile(path, reason);
    if (text && ReadSceneText(*text, cells).Valid) return true;
    cells.ClearWorkingRange();  // what a bad line left behind
    return false;
}

}  // namespace trevalo
