#pragma once
// A write through a file that is already there, keeping it the same file: for a reader that holds it
// open and reads back what was written, as a thumbnail service does with the file it names. Anything
// else replaces files atomically (atomic_file.h).
#include <string>
#include <string_view>

namespace trevalo {

class InPlaceFileWriter {
public:
    InPlaceFileWriter() = default;
    InPlaceFileWriter(const InPlaceFileWriter&) = delete;
    InPlaceFileWriter& operator=(const InPlaceFileWriter&) = delete;
    ~InPlaceFileWriter();

    // Opens the file, made if it is not there, and empties it; refuses anything but a regular file. An
    // empty string when it is open, the reason otherwise.
    std::string Open(const std::string& path);
    // False when a write failed; Close() then says why.
    bool Write(std::string_view bytes);
    // Closes the file; an empty string when every byte is written, the first failure's reason otherwise.
    std::string Close();

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace trevalo
