#include "files/scene_file.h"

#include <algorithm>
#include <cstring>

#include "files/text_lines.h"
#include "files/whole_file.h"

namespace trevalo {

namespace {

// The file's text as it is written: the cell lines, and for a scene with colours of its own, the lines
// that name them after the cells.
class SceneWriter {
public:
    explicit SceneWriter(const Palette& colors) : colors_(colors), presets_(colors.IsPresets())
    {
        if (!presets_)
            for (int i = 0; i < colors.Size(); ++i) written_.push_back(NearestPreset(colors[i]));
    }

    // One cell line; nothing for an empty cell. A colour of the scene's own is written as the preset
    // nearest to it, which a reader that knows only the cell lines shows, and its number is kept for
    // the colour lines.
    void Cell(int x, int y, int z, const TBlockCell& c)
    {
        if (c.Kind == BlockKind::Empty) return;
        ++lines_;
        for (const std::int32_t v : {x, y, z, c.GroupX, c.GroupY, c.GroupZ})
            body_.append(std::to_string(v)).push_back(',');
        body_.append(c.IsAnchor ? "1," : "0,");
        body_.append(std::to_string(c.Kind)).push_back(',');
        std::int32_t index = c.ColorIndex;
        if (!presets_ && colors_.Has(index)) {
            index = written_[static_cast<std::size_t>(index)];
            if (index != c.ColorIndex) {
                for (const std::int32_t v : {x, y, z}) cellColors_.append(std::to_string(v)).push_back(',');
                cellColors_.append(std::to_string(c.ColorIndex));
                cellColors_.push_back('\n');
            }
        }
        body_.append(std::to_string(index)).append("\r\n");
    }

    std::string Text() const
    {
        std::string text(SceneVersionLine);
        // The version line counts, the size line does not count itself, and the colour lines are comments.
        text.append("\r\n# Size=").append(std::to_string(lines_)).append("\r\n");
        text += body_;
        if (presets_) return text;
        text.append(PaletteLine).append(std::to_string(colors_.Size())).append("\r\n");
        for (const FaceColor face : colors_.Faces()) text.append(ColorLine).append(HexOf(face)).append("\r\n");
        std::size_t from = 0;
        for (std::size_t end; (end = cellColors_.find('\n', from)) != std::string::npos; from = end + 1)
            text.append(CellColorLine).append(cellColors_, from, end - from).append("\r\n");
        return text;
    }

private:
    const Palette& colors_;
    bool presets_;
    std::vector<int> written_;  // the preset each colour is written as
    std::string body_, cellColors_;
    int lines_ = 1;
};

}  // namespace

std::string WriteSceneText(const CellGrid& cells)
{
    SceneWriter writer(cells.Colors());
    ForEachWorkingCell([&](int x, int y, int z) { writer.Cell(x, y, z, cells.At(x, y, z)); });
    return writer.Text();
}

std::string WriteSceneText(const CellGrid& cells, std::span<const std::uint32_t> sortedIndices)
{
    SceneWriter writer(cells.Colors());
    for (const std::uint32_t index : sortedIndices) {
        int x = 0, y = 0, z = 0;
        CellGrid::PositionOf(index, x, y, z);
        if (CellGrid::InWorkingRange(x, y, z)) writer.Cell(x, y, z, cells.AtIndex(index));
    }
    return writer.Text();
}

namespace {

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
            const int d = HexDigitValue(c);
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

namespace {

// The colour lines of a file, gathered as they come and taken once the cells are all read.
class ColorLines {
public:
    // Whether the line is one of them; a bad one is noted, the first only.
    bool Take(std::string_view line, int number)
    {
        if (line.starts_with(PaletteLine)) {
            std::int32_t n = 0;
            if (size_ >= 0) Fault(number, ColorFault::Twice);
            else if (!ConvertInteger(line.substr(PaletteLine.size()), n) || n < 1 || n > MaxPaletteColors)
                Fault(number, ColorFault::Size);
            else size_ = n, sizeLine_ = number;
            return true;
        }
        if (line.starts_with(ColorLine)) {
            const std::string_view code = line.substr(ColorLine.size());
            const ColorListResult parsed = ParseColorList(code);
            if (!parsed.Ok || parsed.Faces.size() != 1 || code.size() != 6) Fault(number, ColorFault::Code);
            else if (size_ < 0) Fault(number, ColorFault::Before);
            else if (static_cast<int>(faces_.size()) == size_) Fault(number, ColorFault::TooMany);
            else faces_.push_back(parsed.Faces[0]);
            return true;
        }
        if (line.starts_with(CellColorLine)) {
            std::string_view rest = line.substr(CellColorLine.size());
            CellColor c{};
            c.Line = number;
            if (!ConvertInteger(TakeField(rest), c.X) || !ConvertInteger(TakeField(rest), c.Y) ||
                !ConvertInteger(TakeField(rest), c.Z) || !ConvertInteger(rest, c.Index))
                Fault(number, ColorFault::Cell);
            else cellColors_.push_back(c);
            return true;
        }
        return false;
    }

    // Into the grid once its cells are read: the colours, and each cell's own. Nothing at all when a
    // line was bad, so that the cells keep the presets their lines name.
    void Apply(CellGrid& cells, SceneReadResult& result)
    {
        if (fault_ == ColorFault::None && size_ < 0 && !faces_.empty()) Fault(0, ColorFault::Before);
        if (fault_ == ColorFault::None && size_ < 0 && !cellColors_.empty())
            Fault(cellColors_[0].Line, ColorFault::Cell);
        if (fault_ == ColorFault::None && size_ >= 0 && static_cast<int>(faces_.size()) < size_)
            Fault(sizeLine_, ColorFault::TooFew);
        for (const CellColor& c : cellColors_) {
            if (fault_ != ColorFault::None) break;
            if (!CellGrid::InWorkingRange(c.X, c.Y, c.Z) || cells.At(c.X, c.Y, c.Z).Kind == BlockKind::Empty ||
                c.Index < 0 || c.Index >= size_)
                Fault(c.Line, ColorFault::Cell);
        }
        result.ColorsFault = fault_;
        result.ColorsBadLine = faultLine_;
        if (fault_ != ColorFault::None || size_ < 0) return;
        cells.SetColors(Palette(faces_));
        for (const CellColor& c : cellColors_) cells.Mutable(c.X, c.Y, c.Z).ColorIndex = c.Index;
    }

private:
    struct CellColor {
        std::int32_t X, Y, Z, Index;
        int Line;
    };
    void Fault(int line, ColorFault why)
    {
        if (fault_ != ColorFault::None) return;
        fault_ = why;
        faultLine_ = line;
    }
    int size_ = -1, sizeLine_ = 0;
    std::vector<FaceColor> faces_;
    std::vector<CellColor> cellColors_;
    ColorFault fault_ = ColorFault::None;
    int faultLine_ = 0;
};

}  // namespace

SceneReadResult ReadSceneText(std::string_view text, CellGrid& cells,
                              const std::function<void(int, int, int)>& onStored)
{
    SceneReadResult result;
    ColorLines colors;
    std::int32_t lowestColor = 0, highestColor = 0;
    cells.SetColors(Palette());  // until the colour lines, if any, say otherwise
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
            else colors.Take(line, number);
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
        lowestColor = std::min(lowestColor, v), highestColor = std::max(highestColor, v);
        ++result.CellLines;
        if (onStored) onStored(x, y, z);
    }
    colors.Apply(cells, result);
    result.OutsideColors = lowestColor < 0 || highestColor >= cells.Colors().Size();
    return result;
}

std::optional<Piece> ReadPieceText(std::string_view text, CellGrid& scratch, Palette* colors)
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
    if (colors) *colors = scratch.Colors();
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
