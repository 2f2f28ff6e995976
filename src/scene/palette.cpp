/*
 * Holds a scene's colour list together with a serial that identifies its contents, and converts
 * colours to and from hex text. The editing methods check their limits first, then change the list
 * and call Changed, which picks the serial; a refused edit leaves both alone. New serials come
 * from one counter shared by all palettes, so a number drawn for one list is not drawn again for
 * another.
 */
#include "scene/palette.h"

#include <algorithm>
#include <atomic>

namespace trevalo {

namespace {

// Serial 1 is the presets'; every other palette draws a new one.
constexpr std::uint64_t PresetSerial = 1;
// Atomic, so palettes changed on different threads draw different numbers.
std::atomic<std::uint64_t> nextSerial{PresetSerial + 1};

}  // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int NearestOf(std::span<const FaceColor> faces, FaceColor face)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < faces.size(); ++i)
        if (FaceDistance(face, faces[i]) < FaceDistance(face, faces[best])) best = i;
    return static_cast<int>(best);
}

int PresetOf(FaceColor face)
{
    const auto it = std::find(PresetFaces.begin(), PresetFaces.end(), face);
    return it == PresetFaces.end() ? -1 : static_cast<int>(it - PresetFaces.begin());
}

std::string HexOf(FaceColor face)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string s;
    // 0x4040EE gives "ee4040": red sits in the lowest byte but is written first.
    for (const int v : {RedOfFace(face), GreenOfFace(face), BlueOfFace(face)}) {
        s += Digits[v >> 4];
        s += Digits[v & 15];
    }
    return s;
}

Palette::Palette() : faces_(PresetFaces.begin(), PresetFaces.end()), serial_(PresetSerial) {}

Palette::Palette(std::vector<FaceColor> faces) : faces_(std::move(faces)), serial_(0)
{
    if (faces_.empty()) faces_.assign(PresetFaces.begin(), PresetFaces.end());
    if (faces_.size() > MaxPaletteColors) faces_.resize(MaxPaletteColors);
    if (IsPresets()) serial_ = PresetSerial;
    else Changed();
}

bool Palette::IsPresets() const
{
    return std::equal(faces_.begin(), faces_.end(), PresetFaces.begin(), PresetFaces.end());
}

int Palette::IndexOf(FaceColor face) const
{
    const auto it = std::find(faces_.begin(), faces_.end(), face);
    return it == faces_.end() ? -1 : static_cast<int>(it - faces_.begin());
}

// Returning to the presets gives serial 1 again, so a serial can fall: compare it for equality,
// not order. Other lists draw a new number even if they repeat an earlier one.
void Palette::Changed() { serial_ = IsPresets() ? PresetSerial : nextSerial++; }

bool Palette::Insert(int at, std::span<const FaceColor> faces)
{
    // A position equal to Size() appends. The faces must not view this palette's own list, since a
    // vector cannot insert a range of itself.
    if (at < 0 || at > Size() || faces.empty() || faces.size() > static_cast<std::size_t>(MaxPaletteColors - Size()))
        return false;
    faces_.insert(faces_.begin() + at, faces.begin(), faces.end());
    Changed();
    return true;
}

bool Palette::Set(int i, FaceColor face)
{
    if (!Has(i) || faces_[static_cast<std::size_t>(i)] == face) return false;
    faces_[static_cast<std::size_t>(i)] = face;
    Changed();
    return true;
}

bool Palette::Move(int from, int to)
{
    if (!Has(from) || !Has(to) || from == to) return false;
    const auto f = faces_.begin() + from, t = faces_.begin() + to;
    // From a b c d, Move(0, 2) gives b c a d and Move(2, 0) gives c a b d. The cells' ColorIndex
    // values are not renumbered here.
    if (from < to) std::rotate(f, f + 1, t + 1);
    else std::rotate(t, f, f + 1);
    Changed();
    return true;
}

bool Palette::Erase(int i)
{
    if (!Has(i) || Size() == 1) return false;
    faces_.erase(faces_.begin() + i);
    Changed();
    return true;
}

Palette Palette::RecoloredBy(std::span<const FaceColor> faces) const
{
    std::vector<FaceColor> colors(faces.begin(), faces.end());
    // Recolouring three colours with one replaces number 0 and keeps 1 and 2; a longer list grows
    // the palette, up to the constructor's limit.
    for (std::size_t i = colors.size(); i < faces_.size(); ++i) colors.push_back(faces_[i]);
    return Palette(std::move(colors));
}

// Text that is empty or all separators returns Ok with no faces. The number of colours is not
// limited here.
ColorListResult ParseColorList(std::string_view text)
{
    ColorListResult result;
    const auto apart = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';'; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (apart(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !apart(text[end])) ++end;
        std::string_view code = text.substr(i, end - i);
        i = end;
        // The code has at least one character, since text[i] was no separator, so front() is
        // valid.
        const std::string_view digits = code.front() == '#' ? code.substr(1) : code;
        int v[6] = {};
        bool ok = digits.size() == 6;
        for (std::size_t d = 0; ok && d < 6; ++d) ok = (v[d] = HexDigitValue(digits[d])) >= 0;
        if (!ok) {
            result = {};
            result.Ok = false;
            result.Bad = std::string(code.substr(0, 40));
            return result;
        }
        result.Faces.push_back(FaceOf(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]));
    }
    return result;
}

}  // namespace trevalo
