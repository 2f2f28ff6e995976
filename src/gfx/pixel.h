#pragma once
// Pixels are 24-bit colours held in a uint32_t: red in the lowest byte, green next, blue in the third.
// The top byte is always zero, so AND and XOR on whole values never disturb it.
#include <cstdint>

namespace trevalo {

using Pixel = std::uint32_t;

constexpr Pixel Black = 0x000000;  // also the transparent colour of every sprite
constexpr Pixel White = 0xFFFFFF;

constexpr Pixel Rgb(int r, int g, int b)
{
    return static_cast<Pixel>(r) | (static_cast<Pixel>(g) << 8) | (static_cast<Pixel>(b) << 16);
}

// A colour written the usual way, #RRGGBB, turned into our byte order.
constexpr Pixel Hex(std::uint32_t rrggbb)
{
    return Rgb(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
               static_cast<int>(rrggbb & 0xFF));
}

constexpr int RedOf(Pixel p) { return static_cast<int>(p & 0xFF); }
constexpr int GreenOf(Pixel p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int BlueOf(Pixel p) { return static_cast<int>((p >> 16) & 0xFF); }

}  // namespace trevalo
