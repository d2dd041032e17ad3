#pragma once
// The package's programs live in one folder, that of the running executable;
// one starts another by file name from there, never through a search path.
#include <string>
#include <string_view>
#include <vector>

namespace pc::terminal {

// The folder of the running executable (from /proc/self/exe).
std::string ExecutableFolder();

// Whether `name` is a plain file name of an executable file in `folder`.
bool IsProgramFile(std::string_view folder, std::string_view name);

// Replaces this process with the program `name` of `folder` (execv: no
// shell, no PATH). Returns only when that fails, with errno set.
void ExecuteProgram(std::string_view folder, std::string_view name, const std::vector<std::string>& args);

}  // namespace pc::terminal
