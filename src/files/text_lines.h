#pragma once
// Lines of a text file, as the scene reader and the palette readers take them: split at CR LF, a lone CR
// and a lone LF; a last line without its end is a line, and a final line end makes no empty line.
#include <string_view>

namespace trevalo {

class LineReader {
public:
    // With `nulEnds`, a NUL ends the text, as it does for a scene file.
    explicit LineReader(std::string_view text, bool nulEnds = true)
        : text_(nulEnds ? text.substr(0, text.find('\0')) : text)
    {}

    bool Next(std::string_view& line)
    {
        if (pos_ >= text_.size()) return false;
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace trevalo
