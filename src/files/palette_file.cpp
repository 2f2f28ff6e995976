/*
 * Turns the bytes of a palette file into a list of colours and writes such a list back as text.
 * The format is picked from the file name's suffix, and each of the four readers ends in Bad or
 * Done, so a result carries either colours or a fault. The three text readers cut their input into
 * views of the caller's bytes and take numbers or codes off them line by line, keeping repeated
 * colours. The PNG reader goes through libpng and keeps the first of each colour. No state is kept
 * between calls.
 */
#include "files/palette_file.h"

#include <png.h>

#include "files/text_lines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace trevalo {

namespace {

// Only the name's letters are lowered, so the suffix must be given in lower case: "A.GPL" matches
// ".gpl". The cast keeps bytes above 127 from reaching tolower as negative values, which is
// undefined.
bool EndsWith(std::string_view name, std::string_view suffix)
{
    if (name.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// The lines of a text file; a NUL is no end of it, but a character no line of colours holds.
std::vector<std::string_view> Lines(std::string_view text)
{
    // The views point into `text`, which has to outlive them.
    std::vector<std::string_view> lines;
    LineReader reader(text, false);
    for (std::string_view line; reader.Next(line);) lines.push_back(line);
    return lines;
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole number 0..255 at the start of `s`, then blanks; taken off it.
bool TakeByte(std::string_view& s, int& value)
{
    // From "  12 200 7" this takes 12 and leaves " 200 7". At most four digits are read, so the
    // sum cannot overflow: "1000" fails on its value, and "12,5" on the comma. On failure `value`
    // may already have changed.
    s = Trimmed(s);
    std::size_t i = 0;
    value = 0;
    while (i < s.size() && i < 4 && std::isdigit(static_cast<unsigned char>(s[i]))) value = value * 10 + (s[i++] - '0');
    if (i == 0 || value > 255 || (i < s.size() && s[i] != ' ' && s[i] != '\t')) return false;
    s.remove_prefix(i);
    return true;
}

PaletteFileResult Bad(PaletteFileFault why, int line)
{
    PaletteFileResult r;
    r.Fault = why;
    r.Line = line;
    return r;
}

PaletteFileResult Done(std::vector<FaceColor> faces)
{
    // The limits shared by all readers. For TooMany the result's Line carries the number of
    // colours, not a line.
    if (faces.empty()) return Bad(PaletteFileFault::NoColors, 0);
    if (faces.size() > MaxPaletteColors) return Bad(PaletteFileFault::TooMany, static_cast<int>(faces.size()));
    PaletteFileResult r;
    r.Faces = std::move(faces);
    return r;
}

PaletteFileResult ReadGpl(std::string_view text)
{
    const auto lines = Lines(text);
    if (lines.empty() || Trimmed(lines[0]) != "GIMP Palette") return Bad(PaletteFileFault::NotTheFormat, 1);
    std::vector<FaceColor> faces;
    bool alpha = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = Trimmed(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        if (line.starts_with("Name:") || line.starts_with("Columns:")) continue;
        // Holds for the colour lines after it; a later Channels line with another value turns
        // alpha off again.
        if (line.starts_with("Channels:")) {
            alpha = Trimmed(line.substr(9)) == "RGBA";
            continue;
        }
        int r = 0, g = 0, b = 0, a = 0;
        // With alpha on, a fourth number must be there and within 0..255, but it is then dropped.
        // Without it, a fourth number is passed over as part of the name.
        if (!TakeByte(line, r) || !TakeByte(line, g) || !TakeByte(line, b) || (alpha && !TakeByte(line, a)))
            return Bad(PaletteFileFault::BadLine, static_cast<int>(i + 1));
        faces.push_back(FaceOf(r, g, b));  // the rest of the line is the colour's name
    }
    return Done(std::move(faces));
}

PaletteFileResult ReadHex(std::string_view text)
{
    const auto lines = Lines(text);
    std::vector<FaceColor> faces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        if (line.empty()) continue;
        const ColorListResult code = ParseColorList(line);
        // A line must give exactly one colour, even where the list parser accepts several. There
        // is no header to check, so text of another kind ends as a bad line, not as NotTheFormat.
        if (!code.Ok || code.Faces.size() != 1) return Bad(PaletteFileFault::BadLine, static_cast<int>(i + 1));
        faces.push_back(code.Faces[0]);
    }
    return Done(std::move(faces));
}

PaletteFileResult ReadPal(std::string_view text)
{
    const auto lines = Lines(text);
    if (lines.size() < 3 || Trimmed(lines[0]) != "JASC-PAL") return Bad(PaletteFileFault::NotTheFormat, 1);
    if (Trimmed(lines[1]) != "0100") return Bad(PaletteFileFault::BadLine, 2);
    std::string_view countText = Trimmed(lines[2]);
    int count = 0;
    for (const char c : countText) {
        // The bound is tested before the next digit is added, so `count` stays near a million at
        // most and cannot overflow, however long the number is.
        if (!std::isdigit(static_cast<unsigned char>(c)) || count > 100000) return Bad(PaletteFileFault::BadLine, 3);
        count = count * 10 + (c - '0');
    }
    // An empty count passes the loop above as 0 and would otherwise be reported as having no
    // colours.
    if (countText.empty()) return Bad(PaletteFileFault::BadLine, 3);
    if (count > MaxPaletteColors) return Bad(PaletteFileFault::TooMany, count);
    std::vector<FaceColor> faces;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) + 3;
        if (at >= lines.size()) return Bad(PaletteFileFault::BadLine, static_cast<int>(at + 1));
        std::string_view line = lines[at];
        int r = 0, g = 0, b = 0;
        if (!TakeByte(line, r) || !TakeByte(line, g) || !TakeByte(line, b) || !Trimmed(line).empty())
            return Bad(PaletteFileFault::BadLine, static_cast<int>(at + 1));
        faces.push_back(FaceOf(r, g, b));
    }
    for (std::size_t at = static_cast<std::size_t>(count) + 3; at < lines.size(); ++at)
        if (!Trimmed(lines[at]).empty()) return Bad(PaletteFileFault::BadLine, static_cast<int>(at + 1));
    return Done(std::move(faces));
}

// A PNG's pixels through libpng's simplified reader, as RGBA; its distinct opaque colours in reading
// order (fully transparent pixels are no colour).
PaletteFileResult ReadPng(std::string_view bytes)
{
    png_image image;
    // libpng needs the structure zeroed and its version set before the read begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Bad(PaletteFileFault::NotTheFormat, 0);
    // A strip of colours is small; a picture of millions of pixels is not a palette.
    constexpr std::size_t MaxPixels = std::size_t(1) << 24;
    // Widened before multiplying, as 65536 × 65536 would wrap to 0 in 32 bits. Tested before the
    // buffer is made, which keeps that to 64 MiB at four bytes a pixel.
    if (static_cast<std::size_t>(image.width) * image.height > MaxPixels) {
        png_image_free(&image);
        return Bad(PaletteFileFault::TooMany, static_cast<int>(std::min<std::size_t>(
                                                  static_cast<std::size_t>(image.width) * image.height, 1 << 30)));
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return Bad(PaletteFileFault::NotTheFormat, 0);
    }
    std::vector<FaceColor> faces;
    std::unordered_set<FaceColor> seen;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Only alpha 0 is skipped; a half-transparent pixel counts with its red, green and blue.
        if (pixels[i + 3] == 0) continue;
        const FaceColor face = FaceOf(pixels[i], pixels[i + 1], pixels[i + 2]);
        if (!seen.insert(face).second) continue;
        faces.push_back(face);
        // Stops at the first colour over the limit, so the count reported is one more than the
        // limit, not the picture's total. libpng has released its own state by now, so nothing
        // needs freeing.
        if (faces.size() > MaxPaletteColors) return Bad(PaletteFileFault::TooMany, static_cast<int>(faces.size()));
    }
    return Done(std::move(faces));
}

}  // namespace

PaletteFormat PaletteFormatOf(std::string_view fileName)
{
    if (EndsWith(fileName, ".gpl")) return PaletteFormat::Gpl;
    if (EndsWith(fileName, ".pal")) return PaletteFormat::Pal;
    if (EndsWith(fileName, ".png")) return PaletteFormat::Png;
    return PaletteFormat::Hex;
}

PaletteFileResult ReadPaletteFile(std::string_view bytes, PaletteFormat format)
{
    switch (format) {
    case PaletteFormat::Gpl: return ReadGpl(bytes);
    case PaletteFormat::Hex: return ReadHex(bytes);
    case PaletteFormat::Pal: return ReadPal(bytes);
    case PaletteFormat::Png: return ReadPng(bytes);
    }
    // Reached only by a value outside the enumeration.
    return Bad(PaletteFileFault::NotTheFormat, 0);
}

std::string WritePaletteFile(std::span<const FaceColor> faces, PaletteFormat format, std::string_view name)
{
    std::string text;
    if (format == PaletteFormat::Gpl) {
        text = "GIMP Palette\nName: ";
        // A line break in the name would start a new line, which ReadGpl would take for a colour
        // and refuse.
        for (const char c : name) text += (c == '\n' || c == '\r') ? ' ' : c;
        text += "\nColumns: 8\n#\n";
        for (const FaceColor f : faces) {
            char line[40];
            std::snprintf(line, sizeof line, "%3d %3d %3d\t#%s\n", RedOfFace(f), GreenOfFace(f), BlueOfFace(f),
                          HexOf(f).c_str());
            text += line;
        }
        return text;
    }
    if (format == PaletteFormat::Pal) {
        text = "JASC-PAL\r\n0100\r\n" + std::to_string(faces.size()) + "\r\n";
        for (const FaceColor f : faces)
            text += std::to_string(RedOfFace(f)) + " " + std::to_string(GreenOfFace(f)) + " " +
                    std::to_string(BlueOfFace(f)) + "\r\n";
        return text;
    }
    // Whatever is neither Gpl nor Pal ends here, so Png too would come out as hex text. An empty
    // list gives an empty string, which ReadHex answers with NoColors.
    for (const FaceColor f : faces) text += HexOf(f) + "\n";
    return text;
}

}  // namespace trevalo
