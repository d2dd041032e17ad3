/*
 * Finds the running executable's folder, tests whether a name there can be run, and replaces the
 * process with that program. Both name checks come before the path is built.
 */
#include "pc/terminal/program_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "pc/dos.h"

namespace pc::terminal {
namespace {

std::string PathOf(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

}  // namespace

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives the current folder instead of an error.
  if (error) return ".";
  return executable.parent_path().string();
}

bool IsProgramFile(std::string_view folder, std::string_view name) {
  if (!dos::IsPlainFileName(name)) return false;
  const std::string path = PathOf(folder, name);
  struct stat status {};
  // stat follows symbolic links, so a link to a regular file counts; directories can pass X_OK
  // too, hence S_ISREG.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

void ExecuteProgram(std::string_view folder, std::string_view name, const std::vector<std::string>& args) {
  if (!dos::IsPlainFileName(name)) {
    // Callers read errno after a return, so a refused name sets it as well.
    errno = ENOENT;
    return;
  }
  const std::string path = PathOf(folder, name);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
}

}  // namespace pc::terminal
