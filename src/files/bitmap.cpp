/*
 * Encodes a picture as a 24-bit bitmap, sending the header and then one file row at a time to a
 * sink. Enlargement happens on the way, so only a single enlarged row is held; EncodeBmp uses the
 * same path to collect the bytes in memory.
 */
#include "files/bitmap.h"

namespace trevalo {

bool WriteBmp(const PictureToEncode& picture, const EncodeSink& sink)
{
    const int w = picture.Width(), h = picture.Height(), scale = picture.Scale;
    // Rows are padded to a multiple of 4 bytes, as the format requires: a width of 5 needs 15
    // bytes and takes 16.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(h);
    constexpr std::uint32_t headerBytes = 14 + 40;
    std::vector<std::uint8_t> header;
    // Numbers are stored low byte first.
    const auto u16 = [&](std::uint32_t v) {
        header.push_back(static_cast<std::uint8_t>(v));
        header.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    header.push_back('B'), header.push_back('M');
    u32(headerBytes + dataBytes), u32(0), u32(headerBytes);
    u32(40), u32(static_cast<std::uint32_t>(w)), u32(static_cast<std::uint32_t>(h));
    u16(1), u16(24), u32(0), u32(dataBytes);
    u32(3780), u32(3780);  // 96 dots per inch
    u32(0), u32(0);
    if (!sink.Write(header)) return false;
    // Bottom-up: each row of the picture is `scale` equal rows of the file, enlarged once.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), 0);
    const int rows = picture.Pixels.Height();
    for (int y = rows - 1; y >= 0; --y) {
        // Progress is counted in rows of the enlarged file, and a false answer stops the encoding.
        if (sink.Going && !sink.Going((rows - 1 - y) * scale, h)) return false;
        const Pixel* from = picture.Pixels.Row(y);
        std::uint8_t* to = row.data();
        for (int x = 0; x < picture.Pixels.Width(); ++x)
            for (int k = 0; k < scale; ++k, to += 3) {
                // The format stores blue first; padding bytes are not touched here and stay 0.
                to[0] = static_cast<std::uint8_t>(BlueOf(from[x]));
                to[1] = static_cast<std::uint8_t>(GreenOf(from[x]));
                to[2] = static_cast<std::uint8_t>(RedOf(from[x]));
            }
        for (int k = 0; k < scale; ++k)
            if (!sink.Write(row)) return false;
    }
    return true;
}

std::vector<std::uint8_t> EncodeBmp(const Surface& picture)
{
    std::vector<std::uint8_t> bytes;
    WriteBmp({picture}, IntoMemory(bytes));
    return bytes;
}

}  // namespace trevalo
