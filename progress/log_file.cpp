/*
 * Finds the progress log, reads its bytes and splits them into run records. A caller uses
 * FindFile, then ReadWholeFile, then ParseLog, which works on bytes alone and never fails: what it
 * cannot use is counted or flagged in the Log.
 */
#include "progress/log_file.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace progress {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Compares just the first column name and its tab, so a header with other later columns still
// counts. kHeader must contain a tab: without one, npos + 1 wraps to 0 and every line would match.
bool IsHeader(std::string_view line) { return line.starts_with(kHeader.substr(0, kHeader.find('\t') + 1)); }

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

Log ParseLog(std::string_view bytes) {
  Log log;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) {
      // "a\nb" sets this, "a\nb\n" does not.
      log.lastLineCut = true;
      break;
    }
    const std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    if (IsBlank(line) || IsHeader(line)) continue;
    if (auto run = ParseRun(line)) {
      log.runs.push_back(std::move(*run));
    } else {
      ++log.linesLeftOut;
    }
  }
  return log;
}

std::string FindFile(const std::string& folder, std::string_view name) {
  const std::string exact = folder + "/" + std::string(name);
  struct stat info {};
  // An exact name that is no regular file ends the search at once.
  if (::stat(exact.c_str(), &info) == 0) return S_ISREG(info.st_mode) ? exact : "";
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return "";
  std::string found;
  const std::string wanted(name);
  while (const dirent* entry = ::readdir(directory)) {
    if (::strcasecmp(entry->d_name, wanted.c_str()) != 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) found = path;
    // The first name that matches apart from case decides, even when it is no regular file.
    break;
  }
  ::closedir(directory);
  return found;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Reaching the end is not an error, so an empty file gives true.
  return !in.bad();
}

}  // namespace progress
