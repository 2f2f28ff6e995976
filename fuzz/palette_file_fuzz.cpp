// Fuzz target for the palette files a user imports: no input may crash or hang the readers, a reader
// gives colours or a fault but never both, and the colours of a text file come back unchanged through
// the writer of its format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/palette_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace trevalo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const PaletteFormat format :
         {PaletteFormat::Gpl, PaletteFormat::Hex, PaletteFormat::Pal, PaletteFormat::Png}) {
        const PaletteFileResult read = ReadPaletteFile(bytes, format);
        if (read.Ok() == read.Faces.empty() || read.Faces.size() > MaxPaletteColors) std::abort();
        if (!read.Ok() || format == PaletteFormat::Png) continue;
        const PaletteFileResult again =
            ReadPaletteFile(WritePaletteFile(read.Faces, format, bytes.substr(0, 40)), format);
        if (!again.Ok() || again.Faces != read.Faces) std::abort();
    }
    return 0;
}
