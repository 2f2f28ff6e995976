#pragma once
// The program's command line, read before the application object exists, so that --help and --version
// answer without a display.
#include <string>
#include <vector>

namespace trevalo {

struct CommandLine {
    enum class Action { Run, Help, Version, UsageError } What = Action::Run;
    std::string Scene;    // the scene to open once the window shows; empty for none
    std::string Message;  // for Help and Version what to print, for UsageError why (with the usage)
};

// The arguments after the program's name. The first that is not an option names the scene; later
// ones are ignored, as a drop of several files opens the first. "--" ends the options.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

}  // namespace trevalo
