#pragma once
// What the user is doing right now: the hovered cell, the level, the kind and colour to place, the floor
// scheme; and the coordinate text that shows them.
#include <array>
#include <string>

namespace trevalo {

// A floor cell that is not hovered carries this value in both coordinates.
constexpr int NoCell = -5000;
// Anything above this counts as a real cell.
constexpr int HoverThreshold = -100;

// The levels the user places blocks on.
constexpr int LowestLevel = 1, HighestLevel = 12;

// Colour numbers 0..5, one preset each.
constexpr int ColorCount = 6;

struct ColorPreset {
    int HueShift = 0;
    int SatDelta = 0;
    int ValDelta = 0;
    bool operator==(const ColorPreset&) const = default;
};

// All zero until the window's creation gives the start-up values.
struct EditState {
    int HoverX = 0;
    int HoverY = 0;
    int PlaceKind = 0;
    int CurrentZ = 0;
    std::array<ColorPreset, ColorCount> ColorPresets{};
    int CurrentColor = 0;
    int Tag = 0;  // background scheme that the next press of the background button applies

    bool HasHover() const { return HoverX > HoverThreshold && HoverY > HoverThreshold; }
};

// The user sees coordinates shifted by fixed offsets.
constexpr int CoordinateOffsetX = 27;
constexpr int CoordinateOffsetY = 17;
// "x:27  y:17  z:1" for cell (0, 0) at level 1.
std::string CoordinateText(int hoverX, int hoverY, int currentZ);
// Shown until the first write.
inline const std::string InitialCoordinateText = "x:0 , y:0";

}  // namespace trevalo
