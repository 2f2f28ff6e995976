// Writes the program's icons for the desktop's hicolor theme, made from its own pixel art:
//   trevalo-icons APP-ID FOLDER
// gives FOLDER/hicolor/N×N/apps/APP-ID.png and FOLDER/hicolor/N×N/mimetypes/application-x-trevalo-scene.png
// for every size N the desktop asks for. Pixels are only ever repeated by whole factors, never
// smoothed; a size that is no whole multiple gets the largest enlargement that fits, centred on a
// transparent square.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "files/atomic_file.h"
#include "files/png.h"

namespace {

using trevalo::Surface;

// The largest whole enlargement of one of the drawings that fits the size, the larger drawing first
// when both fill it equally.
Surface IconAt(int size, const Surface& big, const Surface& small)
{
    const Surface* source = &big;
    int factor = size / big.Width();
    if (factor == 0 || size / small.Width() * small.Width() > factor * big.Width()) {
        source = &small;
        factor = size / small.Width();
    }
    Surface out(size, size, trevalo::Black);
    const int drawn = source->Width() * factor, at = (size - drawn) / 2;
    for (int y = 0; y < drawn; ++y)
        for (int x = 0; x < drawn; ++x) out.Set(at + x, at + y, source->Get(x / factor, y / factor));
    return out;
}

bool Write(const std::filesystem::path& path, const Surface& icon)
{
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> png = trevalo::EncodePng(icon, trevalo::Black);
    const std::string reason = png.empty()
                                   ? "out of memory"
                                   : trevalo::WriteFileAtomically(path.string(), std::string(png.begin(), png.end()));
    if (!reason.empty()) std::fprintf(stderr, "trevalo-icons: %s: %s\n", path.c_str(), reason.c_str());
    return reason.empty();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: trevalo-icons APP-ID FOLDER\n");
        return 2;
    }
    const std::string id = argv[1];
    const std::filesystem::path folder = argv[2];
    const Surface app = trevalo::ApplicationIcon(), smallApp = trevalo::SmallApplicationIcon();
    const Surface document = trevalo::DocumentIcon(), smallDocument = trevalo::SmallDocumentIcon();
    bool ok = true;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::filesystem::path dir = folder / "hicolor" / (std::to_string(size) + "x" + std::to_string(size));
        ok &= Write(dir / "apps" / (id + ".png"), IconAt(size, app, smallApp));
        ok &= Write(dir / "mimetypes" / "application-x-trevalo-scene.png", IconAt(size, document, smallDocument));
    }
    return ok ? 0 : 1;
}
