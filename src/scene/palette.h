#pragma once
// A scene's colours: the colour of the cube's main face for every colour number a cell may carry, up to
// 256 of them. A new scene has the six presets; the tinting that makes each colour's sprites lives with
// the colours (color/), the sprites with the pictures (render/).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevalo {

// A colour in the pixels' byte order: red in the lowest byte, then green, then blue.
using FaceColor = std::uint32_t;

constexpr int MaxPaletteColors = 256;
constexpr int PresetCount = 6;

// The main face of the cube, (238, 64, 64) in the red base sprite, under each of the six presets: red,
// yellow, blue, green, white (light grey) and black (dark grey).
constexpr std::array<FaceColor, PresetCount> PresetFaces{
    0x4040EE, 0x17ADF8, 0xEE6940, 0x34A834, 0xEEEEEE, 0x262626,
};

constexpr int RedOfFace(FaceColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOfFace(FaceColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOfFace(FaceColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr FaceColor FaceOf(int r, int g, int b)
{
    return static_cast<FaceColor>(r) | (static_cast<FaceColor>(g) << 8) | (static_cast<FaceColor>(b) << 16);
}
// Squared distance in RGB.
constexpr int FaceDistance(FaceColor a, FaceColor b)
{
    const int dr = RedOfFace(a) - RedOfFace(b), dg = GreenOfFace(a) - GreenOfFace(b),
              db = BlueOfFace(a) - BlueOfFace(b);
    return dr * dr + dg * dg + db * db;
}
// Of these faces, the number of the one nearest to `face` in squared RGB distance; of equally near ones,
// the lowest number (0 for none).
int NearestOf(std::span<const FaceColor> faces, FaceColor face);
// The preset whose face lies nearest; of equally near ones, the lowest number.
inline int NearestPreset(FaceColor face) { return NearestOf(PresetFaces, face); }
// The preset whose face this is, or −1.
int PresetOf(FaceColor face);

// The value of a hexadecimal digit in either case, or −1.
int HexDigitValue(char c);
// "rrggbb", lower case.
std::string HexOf(FaceColor face);

class Palette {
public:
    Palette();  // the six presets
    explicit Palette(std::vector<FaceColor> faces);

    int Size() const { return static_cast<int>(faces_.size()); }
    FaceColor operator[](int i) const { return faces_[static_cast<std::size_t>(i)]; }
    std::span<const FaceColor> Faces() const { return faces_; }
    bool Has(int colorIndex) const { return colorIndex >= 0 && colorIndex < Size(); }
    // Exactly the six presets, in their order: a file of such a scene says nothing of its colours.
    bool IsPresets() const;
    // The first colour number with this face, or −1.
    int IndexOf(FaceColor face) const;

    // Changes that keep between 1 and MaxPaletteColors colours; false, and nothing changes, otherwise.
    bool Insert(int at, std::span<const FaceColor> faces);
    bool Set(int i, FaceColor face);
    bool Move(int from, int to);  // the colour at `from` comes to stand at `to`; the others close up
    bool Erase(int i);
    // These colours number by number, and past their end the colours as they were.
    Palette RecoloredBy(std::span<const FaceColor> faces) const;

    // Grows with every change and is copied with the colours: equal serials mean equal colours, so
    // caches keyed by it never need to compare them.
    std::uint64_t Serial() const { return serial_; }
    bool operator==(const Palette& other) const { return faces_ == other.faces_; }

private:
    void Changed();
    std::vector<FaceColor> faces_;
    std::uint64_t serial_;
};

// Colour codes as a user types or pastes them: "#rrggbb" or "rrggbb", one per line or apart by spaces,
// commas or semicolons, in either case. On the first bad one, nothing, with why and where.
struct ColorListResult {
    std::vector<FaceColor> Faces;
    bool Ok = true;
    std::string Bad;  // the code that is not one
};
ColorListResult ParseColorList(std::string_view text);

}  // namespace trevalo
