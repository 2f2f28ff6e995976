/*
 * Reads the arguments in one pass from left to right: the first help, version or unknown option
 * ends it at once, whatever scene was named before.
 */
#include "app/command_line.h"

namespace trevalo {

namespace {

const std::string Usage = "Usage: trevalo [SCENE]\n"
                          "Build isometric scenes out of coloured pixel-art blocks.\n"
                          "\n"
                          "  SCENE       a scene file to open once the window shows\n"
                          "  --help      show this help\n"
                          "  --version   show the version\n";

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            // From here on a leading dash is part of a name: "-- --help" opens a scene called
            // "--help".
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            return {CommandLine::Action::Help, {}, Usage};
        } else if (options && (a == "--version" || a == "-v")) {
            return {CommandLine::Action::Version, {}, std::string("trevalo ") + TREVALO_VERSION + "\n"};
        } else if (options && a.size() > 1 && a[0] == '-') {
            // A lone "-" is one character long, so it passes as a scene's name.
            return {CommandLine::Action::UsageError, {}, "trevalo: unknown option " + a + "\n" + Usage};
        } else if (line.Scene.empty()) {
            line.Scene = a;
        }
    }
    return line;
}

}  // namespace trevalo
