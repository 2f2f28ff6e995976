#include "files/whole_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace trevalo {

namespace {

constexpr const char* TooLarge = "the file is too large to be a scene";

}  // namespace

std::optional<std::string> ReadWholeStream(std::istream& in, std::string& reason, std::uint64_t maxBytes)
{
    std::string text;
    char buffer[1 << 16];
    // Read in pieces, so that a file growing while it is read cannot take all memory.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            reason = TooLarge;
            return std::nullopt;
        }
    }
    if (in.bad()) {
        reason = std::strerror(EIO);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason, std::uint64_t maxBytes)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        reason = std::strerror(EISDIR);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = std::strerror(errno ? errno : ENOENT);
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes) {
        reason = TooLarge;
        return std::nullopt;
    }
    return ReadWholeStream(file, reason, maxBytes);
}

}  // namespace trevalo
