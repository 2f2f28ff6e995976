/*
 * Appends each encoded piece to the caller's vector, which is held by reference and must outlive
 * the sink; running out of memory stops the encode.
 */
#include "files/picture_encoding.h"

#include <new>

namespace trevalo {

EncodeSink IntoMemory(std::vector<std::uint8_t>& bytes)
{
    return {[&bytes](std::span<const std::uint8_t> piece) {
                try {
                    bytes.insert(bytes.end(), piece.begin(), piece.end());
                    return true;
                } catch (const std::bad_alloc&) {
                    return false;
                }
            },
            {}};
}

}  // namespace trevalo
