#pragma once
// trevalo-render: a scene file to the picture the window's view shows of it.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace trevalo {

namespace ExitCode {
constexpr int Success = 0;
constexpr int InvalidScene = 1;
constexpr int Usage = 2;
constexpr int FileError = 3;
}  // namespace ExitCode

// What is wrong with an argument vector (without the program name), or nothing when it is a valid
// command line. Reads and writes nothing.
std::optional<std::string> RenderArgumentsError(const std::vector<std::string>& args);

// Runs the command with its arguments (without the program name); reads standard input for "-".
int RunRenderCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace trevalo
