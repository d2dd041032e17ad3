#include "pc/terminal/course_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "pc/terminal/program_files.h"
#include "pc/write_all.h"

namespace pc::terminal {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLearnerDataHome = ".local/share";  // below $HOME, when XDG_DATA_HOME is unset
// New folders and files as mkdir and an editor would make them (less the
// umask); the folders above a learner's course folder private, as the XDG
// base directory rules ask.
constexpr mode_t kFolderMode = 0777;
constexpr mode_t kFileMode = 0666;
constexpr mode_t kDataHomeMode = 0700;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return lower;
}

std::string Reason(int error) { return std::strerror(error); }

// The names of the regular files in a folder, in lower case (DOS names have
// no case) or as they are.
std::set<std::string> FileNames(const std::string& folder, bool lower) {
  std::set<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    names.insert(lower ? Lower(name) : name);
  }
  return names;
}

bool HoldsFiles(const std::string& folder, const CourseFiles& files) {
  const std::set<std::string> present = FileNames(folder, true);
  return std::any_of(files.anyOf.begin(), files.anyOf.end(), [&](const std::vector<std::string>& set) {
    return std::all_of(set.begin(), set.end(), [&](const std::string& name) { return present.contains(Lower(name)); });
  });
}

bool IsEmptyFolder(const std::string& folder) {
  std::error_code error;
  return fs::is_empty(folder, error) && !error;
}

// The process's umask, read by setting it back at once (before any thread).
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A template for mkstemp and mkdtemp: a hidden name beside `name`.
std::string TemporaryName(const std::string& folder, const std::string& name) {
  return folder + "/." + name + ".XXXXXX";
}

// Writes `bytes` to `folder`/`name` unless a file of that name is there: into
// a temporary name first, then linked to its own name, which never replaces
// a file (or writes through a link) that appeared meanwhile.
bool CopyIn(const std::string& folder, const std::string& name, const std::string& bytes, std::string& error) {
  std::string temporary = TemporaryName(folder, name);
  const int descriptor = mkstemp(temporary.data());
  int failure = descriptor < 0 ? errno : 0;
  if (failure == 0 && fchmod(descriptor, kFileMode & ~CurrentUmask()) != 0) failure = errno;
  if (failure == 0) failure = pc::WriteAll(descriptor, bytes);
  if (failure == 0 && fsync(descriptor) != 0) failure = errno;
  if (descriptor >= 0) {
    if (close(descriptor) != 0 && failure == 0) failure = errno;
    if (failure == 0 && link(temporary.c_str(), (folder + "/" + name).c_str()) != 0 && errno != EEXIST) {
      failure = errno;
    }
    unlink(temporary.c_str());
  }
  if (failure != 0) error = "cannot copy " + name + " into " + folder + ": " + Reason(failure);
  return failure == 0;
}

// Copies every file of the installed course that the folder lacks (in any
// case) into it.
bool TopUp(const std::string& folder, const std::string& installedCourse, std::string& error) {
  const std::set<std::string> present = FileNames(folder, true);
  for (const std::string& name : FileNames(installedCourse, false)) {
    if (name.starts_with('.') || present.contains(Lower(name))) continue;
    std::ifstream in(installedCourse + "/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      error = "cannot read " + installedCourse + "/" + name;
      return false;
    }
    if (!CopyIn(folder, name, bytes, error)) return false;
  }
  return true;
}

// Makes the folders above a learner's course folder that are missing.
bool MakeParents(const std::string& courseFolder, std::string& error) {
  std::vector<fs::path> missing;
  std::error_code ignored;
  for (fs::path at = fs::path(courseFolder).parent_path(); at != at.root_path() && !fs::exists(at, ignored);
       at = at.parent_path()) {
    missing.push_back(at);
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (mkdir(at->c_str(), kDataHomeMode) != 0 && errno != EEXIST) {
      error = "cannot create the course folder " + courseFolder + ": " + Reason(errno);
      return false;
    }
  }
  return true;
}

// A new folder, filled in a temporary folder beside it and renamed into
// place, so that it is never seen half filled.
bool MakeFilled(const std::string& folder, const std::string& installedCourse, std::string& error) {
  const fs::path path(folder);
  std::string temporary = TemporaryName(path.parent_path().string(), path.filename().string());
  if (mkdtemp(temporary.data()) == nullptr) {
    error = "cannot create the course folder " + folder + ": " + Reason(errno);
    return false;
  }
  std::error_code ignored;
  const bool filled = chmod(temporary.c_str(), kFolderMode & ~CurrentUmask()) == 0 &&
                      TopUp(temporary, installedCourse, error);
  if (filled && rename(temporary.c_str(), folder.c_str()) == 0) return true;
  const int renameError = errno;
  fs::remove_all(temporary, ignored);
  if (!filled) return false;
  // Made by another start meanwhile: filled like any folder that is there.
  if (renameError == ENOTEMPTY || renameError == EEXIST) return TopUp(folder, installedCourse, error);
  error = "cannot create the course folder " + folder + ": " + Reason(renameError);
  return false;
}

}  // namespace

Places Places::OfProcess(const std::string& dataOption) {
  Places places;
  std::error_code error;
  const fs::path current = fs::current_path(error);
  places.currentFolder = error ? fs::path(".") : current;
  places.dataOption = dataOption;
  places.xdgDataHome = Environment("XDG_DATA_HOME");
  places.home = Environment("HOME");
  places.installedCourse = (fs::path(ExecutableFolder()) / LEXOR_COURSE_FROM_PROGRAMS).lexically_normal().string();
  return places;
}

CourseFolder ChooseCourseFolder(const CourseFiles& files, const Places& places) {
  if (!places.dataOption.empty()) {
    return {fs::absolute(places.dataOption).lexically_normal().string(), FolderKind::Named};
  }
  if (files.anyOf.empty() || HoldsFiles(places.currentFolder, files)) {
    return {places.currentFolder, FolderKind::Current};
  }
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (fs::path(places.xdgDataHome).is_absolute()) {
    return {(fs::path(places.xdgDataHome) / kPackageName).string(), FolderKind::Learner};
  }
  if (places.home.empty()) return {"", FolderKind::Learner};
  return {(fs::path(places.home) / kLearnerDataHome / kPackageName).string(), FolderKind::Learner};
}

std::string DescribeCourseFolder(const CourseFolder& folder, const CourseFiles& files) {
  if (files.anyOf.empty() && folder.kind == FolderKind::Current) return "";
  switch (folder.kind) {
    case FolderKind::Current:
      return "files: " + folder.path + " (the current folder, which holds " + files.description + ")";
    case FolderKind::Named:
      return "files: " + folder.path + " (named by --data)";
    case FolderKind::Learner:
      if (folder.path.empty()) return "files: none (neither XDG_DATA_HOME nor HOME is set)";
      return "files: " + folder.path + " (the learner's course folder: the current folder does not hold " +
             files.description + ")";
  }
  return "";
}

bool PrepareCourseFolder(const CourseFolder& folder, const std::string& installedCourse, std::string& error) {
  if (folder.kind == FolderKind::Current) return true;
  if (folder.path.empty()) {
    error = "there is no course folder: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  struct stat status {};
  const bool exists = stat(folder.path.c_str(), &status) == 0;
  if (exists && !S_ISDIR(status.st_mode)) {
    error = folder.kind == FolderKind::Named ? "--data " + folder.path + " is not a folder"
                                             : "the course folder " + folder.path + " is not a folder";
    return false;
  }
  const bool copyDue = folder.kind == FolderKind::Learner || !exists || IsEmptyFolder(folder.path);
  if (copyDue && !fs::is_directory(installedCourse)) {
    error = "the installed course is missing: " + installedCourse;
    return false;
  }
  if (exists && access(folder.path.c_str(), W_OK | X_OK) != 0) {
    error = "the course folder " + folder.path + " cannot be written: " + Reason(errno);
    return false;
  }
  if (!copyDue) return true;
  if (exists) return TopUp(folder.path, installedCourse, error);
  if (folder.kind == FolderKind::Learner && !MakeParents(folder.path, error)) return false;
  return MakeFilled(folder.path, installedCourse, error);
}

}  // namespace pc::terminal
