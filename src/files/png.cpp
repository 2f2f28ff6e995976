#include "files/png.h"

#include <zlib.h>

#include <string_view>

namespace trevalo {

namespace {

void U32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data)
{
    U32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    U32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

namespace {

// With `transparent`, pixels of that colour are clear; with `coverage`, pixels it holds black at.
std::vector<std::uint8_t> Encode(const Surface& picture, const Pixel* transparent, const Surface* coverage = nullptr)
{
    const int w = picture.Width(), h = picture.Height();
    const bool alpha = transparent || coverage;
    const std::size_t channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(h) * (1 + channels * static_cast<std::size_t>(w)));
    std::uint8_t* to = raw.data();
    for (int y = 0; y < h; ++y) {
        *to++ = 0;  // no filter
        const Pixel* row = picture.Row(y);
        if (!alpha) {
            for (int x = 0; x < w; ++x, to += 3) {
                to[0] = static_cast<std::uint8_t>(RedOf(row[x]));
                to[1] = static_cast<std::uint8_t>(GreenOf(row[x]));
                to[2] = static_cast<std::uint8_t>(BlueOf(row[x]));
            }
            continue;
        }
        const Pixel* covered = coverage ? coverage->Row(y) : nullptr;
        for (int x = 0; x < w; ++x, to += 4) {
            const bool clear = covered ? covered[x] == Black : row[x] == *transparent;
            to[0] = static_cast<std::uint8_t>(clear ? 0 : RedOf(row[x]));
            to[1] = static_cast<std::uint8_t>(clear ? 0 : GreenOf(row[x]));
            to[2] = static_cast<std::uint8_t>(clear ? 0 : BlueOf(row[x]));
            to[3] = clear ? 0 : 255;
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 3) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    U32(header, static_cast<std::uint32_t>(w));
    U32(header, static_cast<std::uint32_t>(h));
    // 8 bits, RGB or RGBA, deflate, no filter method, no interlace
    header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Surface& picture) { return Encode(picture, nullptr); }

std::vector<std::uint8_t> EncodePng(const Surface& picture, Pixel transparent) { return Encode(picture, &transparent); }

std::vector<std::uint8_t> EncodePngCovered(const Surface& picture, const Surface& coverage)
{
    return Encode(picture, nullptr, &coverage);
}

}  // namespace trevalo
