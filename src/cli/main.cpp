// trevalo-render: draws scene files as pictures, without a display.
#include <iostream>
#include <string>
#include <vector>

#include "cli/render_command.h"

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return trevalo::RunRenderCommand(args, std::cin, std::cout, std::cerr);
}
