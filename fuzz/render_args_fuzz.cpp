// Fuzz target for trevalo-render's command line: any argument vector, its arguments the input split
// at NUL bytes. The parser alone runs, so nothing is read or written; it must answer every vector
// with a usage error or accept it, and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/render_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back().push_back(static_cast<char>(data[i]));
    }
    const std::optional<std::string> error = trevalo::RenderArgumentsError(args);
    if (error && error->empty()) std::abort();  // a refusal always says why
    return 0;
}
