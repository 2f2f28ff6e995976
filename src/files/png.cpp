/*
 * Turns a picture into a PNG stream sent to the sink in order: signature, IHDR, the compressed
 * rows as IDAT chunks, IEND. WritePng expands one source row at a time and feeds it to a Deflater,
 * which gathers zlib's output and passes it to Chunk whenever its buffer fills. A false from the
 * sink or zlib ends the encode at once, so what was sent by then is not a whole file. The
 * in-memory functions take the same path and drop their bytes on failure.
 */
#include "files/png.h"

#include <zlib.h>

#include <memory>
#include <string_view>

namespace trevalo {

namespace {

// Appends the highest byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void U32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

bool Chunk(const EncodeSink& sink, std::string_view type, std::span<const std::uint8_t> data)
{
    std::vector<std::uint8_t> head;
    U32(head, static_cast<std::uint32_t>(data.size()));
    head.insert(head.end(), type.begin(), type.end());
    // The checksum covers the type and the data but not the length, hence the skip of 4 bytes.
    uLong crc = crc32(0, head.data() + 4, 4);
    // (zlib takes no bytes at a null pointer to mean "start again")
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    std::vector<std::uint8_t> tail;
    U32(tail, static_cast<std::uint32_t>(crc));
    return sink.Write(head) && sink.Write(data) && sink.Write(tail);
}

// The compressed rows, handed on as IDAT chunks of 64 KiB, the last one shorter.
class Deflater {
public:
    bool Start()
    {
        if (deflateInit(&z_, 3) != Z_OK) return false;
        started_ = true;
        z_.next_out = out_.data();
        z_.avail_out = static_cast<uInt>(out_.size());
        return true;
    }
    ~Deflater()
    {
        if (started_) deflateEnd(&z_);
    }
    bool Feed(const EncodeSink& sink, std::span<const std::uint8_t> bytes, int flush)
    {
        // The cast only satisfies zlib's field type; deflate reads the input and does not change
        // it.
        z_.next_in = const_cast<Bytef*>(bytes.data());
        z_.avail_in = static_cast<uInt>(bytes.size());
        for (;;) {
            const int result = deflate(&z_, flush);
            // Z_BUF_ERROR is let through: it only means that this call could make no progress, as
            // when a full buffer was just emptied and no input is left.
            if (result == Z_STREAM_ERROR) return false;
            // Without a finish, used-up input is not enough: a full buffer may mean zlib holds
            // more output, so the loop empties it and asks again.
            const bool done = flush == Z_FINISH ? result == Z_STREAM_END : z_.avail_in == 0 && z_.avail_out != 0;
            if (z_.avail_out == 0 || (done && flush == Z_FINISH)) {
                // A full buffer gives 65536 bytes; at the finish, with 65000 still free, the last
                // chunk has 536.
                const std::size_t have = out_.size() - z_.avail_out;
                if (have && !Chunk(sink, "IDAT", std::span(out_.data(), have))) return false;
                z_.next_out = out_.data();
                z_.avail_out = static_cast<uInt>(out_.size());
            }
            if (done) return true;
        }
    }

private:
    z_stream z_{};
    bool started_ = false;
    std::vector<std::uint8_t> out_ = std::vector<std::uint8_t>(64 * 1024);
};

}  // namespace

bool WritePng(const PictureToEncode& picture, const EncodeSink& sink)
{
    const int w = picture.Width(), h = picture.Height(), scale = picture.Scale;
    const bool alpha = picture.Coverage != nullptr;
    const std::size_t channels = alpha ? 4 : 3;

    std::vector<std::uint8_t> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!sink.Write(start)) return false;
    std::vector<std::uint8_t> header;
    U32(header, static_cast<std::uint32_t>(w));
    U32(header, static_cast<std::uint32_t>(h));
    // 8 bits, RGB or RGBA, deflate, no filter method, no interlace
    header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    if (!Chunk(sink, "IHDR", header)) return false;

    Deflater deflater;
    if (!deflater.Start()) return false;
    // Each row of the picture is `scale` equal rows of the file: the first unfiltered, the others as
    // the difference from the row above ("Up"), all zero, which costs the compressor next to nothing.
    const std::size_t rowBytes = 1 + channels * static_cast<std::size_t>(w);
    // An RGB picture 10 pixels wide gives rows of 31 bytes: the filter byte and 30 of colour.
    std::vector<std::uint8_t> row(rowBytes), same(rowBytes, 0);
    row[0] = 0;   // no filter
    same[0] = 2;  // Up
    const int rows = picture.Pixels.Height();
    for (int y = 0; y < rows; ++y) {
        // Progress counts rows of the enlarged picture: at scale 4, source row 5 is reported as
        // 20.
        if (sink.Going && !sink.Going(y * scale, h)) return false;
        const Pixel* from = picture.Pixels.Row(y);
        const Pixel* covered = alpha ? picture.Coverage->Row(y) : nullptr;
        std::uint8_t* to = row.data() + 1;
        for (int x = 0; x < picture.Pixels.Width(); ++x) {
            // Clear pixels are written with zero colour, so the colour beneath them does not reach
            // the file.
            const bool clear = covered && covered[x] == Black;
            const std::uint8_t r = clear ? 0 : static_cast<std::uint8_t>(RedOf(from[x]));
            const std::uint8_t g = clear ? 0 : static_cast<std::uint8_t>(GreenOf(from[x]));
            const std::uint8_t b = clear ? 0 : static_cast<std::uint8_t>(BlueOf(from[x]));
            for (int k = 0; k < scale; ++k, to += channels) {
                to[0] = r, to[1] = g, to[2] = b;
                if (alpha) to[3] = clear ? 0 : 255;
            }
        }
        if (!deflater.Feed(sink, row, Z_NO_FLUSH)) return false;
        for (int k = 1; k < scale; ++k)
            if (!deflater.Feed(sink, same, Z_NO_FLUSH)) return false;
    }
    // zlib may still hold compressed rows, and this brings them out; IEND has to follow the last
    // of them.
    if (!deflater.Feed(sink, {}, Z_FINISH)) return false;
    return Chunk(sink, "IEND", {});
}

std::vector<std::uint8_t> EncodePng(const Surface& picture)
{
    std::vector<std::uint8_t> bytes;
    if (!WritePng({picture}, IntoMemory(bytes))) return {};
    return bytes;
}

std::vector<std::uint8_t> EncodePng(const Surface& picture, Pixel transparent)
{
    // Starts with everything opaque, then marks exact matches of the transparent colour black,
    // which WritePng reads as clear.
    Surface coverage(picture.Width(), picture.Height(), White);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Get(x, y) == transparent) coverage.Set(x, y, Black);
    return EncodePngCovered(picture, coverage);
}

std::vector<std::uint8_t> EncodePngCovered(const Surface& picture, const Surface& coverage)
{
    std::vector<std::uint8_t> bytes;
    if (!WritePng({picture, &coverage}, IntoMemory(bytes))) return {};
    return bytes;
}

}  // namespace trevalo
