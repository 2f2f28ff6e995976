#include "files/bitmap.h"

namespace trevalo {

std::vector<std::uint8_t> EncodeBmp(const Surface& picture)
{
    const int w = picture.Width(), h = picture.Height();
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(h);
    constexpr std::uint32_t headerBytes = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(headerBytes + dataBytes);
    const auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    out.push_back('B'), out.push_back('M');
    u32(headerBytes + dataBytes), u32(0), u32(headerBytes);
    u32(40), u32(static_cast<std::uint32_t>(w)), u32(static_cast<std::uint32_t>(h));
    u16(1), u16(24), u32(0), u32(dataBytes);
    u32(3780), u32(3780);  // 96 dots per inch
    u32(0), u32(0);
    for (int y = h - 1; y >= 0; --y) {
        const Pixel* row = picture.Row(y);
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<std::uint8_t>(BlueOf(row[x])));
            out.push_back(static_cast<std::uint8_t>(GreenOf(row[x])));
            out.push_back(static_cast<std::uint8_t>(RedOf(row[x])));
        }
        for (int pad = w * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace trevalo
