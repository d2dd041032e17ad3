/*
 * Picks the folder a program works in, then creates, fills, refreshes or resets it from the
 * installed course. Places::OfProcess gathers the surroundings, ChooseCourseFolder turns them into
 * a path and a kind without creating anything, and PrepareCourseFolder acts on that choice. A
 * folder that exists is topped up in place, while a missing one is filled under a temporary name
 * and then renamed. ResetCourseFolder asks first and runs PrepareCourseFolder before it replaces
 * anything. Failures come back as false with one line in `error`; course files that could not be
 * read only give a `notice` at a start, but make a reset return false.
 */
#include "pc/terminal/course_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "pc/course/course_update.h"
#include "pc/course/folder_checks.h"
#include "pc/course/folder_files.h"
#include "pc/terminal/program_files.h"

namespace pc::terminal {
namespace {

namespace fs = std::filesystem;
using course::Descriptor;

constexpr const char* kLearnerDataHome = ".local/share";   // below $HOME, when XDG_DATA_HOME is unset
constexpr const char* kLearnerStateHome = ".local/state";  // below $HOME, when XDG_STATE_HOME is unset
// New folders as mkdir makes them (less the umask); the folders above a
// learner's course folder private, as the XDG base directory rules ask.
constexpr mode_t kFolderMode = 0777;
constexpr mode_t kDataHomeMode = 0700;
constexpr int kNameAttempts = 100;
// fgets keeps one byte for the terminator, so at most 63 characters of the answer are read. A
// longer line is cut, and the cut text can match neither "y" nor "yes".
constexpr std::size_t kLongestAnswer = 64;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char above 127 can be.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return lower;
}

std::string Reason(int error) { return std::strerror(error); }

// An unset variable and one set to nothing both come back empty, so callers need only one test.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// How a line of the start names the folder.
std::string Subject(const CourseFolder& folder) {
  return folder.kind == FolderKind::Named ? "--data " + folder.path : "the course folder " + folder.path;
}

// Both sides are lowered before comparing. With the sets {A.TXT, B.TXT} and {C.TXT}, a folder with
// a.txt and c.txt passes through the second set, one with only a.txt does not. A folder that
// cannot be opened or listed counts as not holding the files, so the choice moves on to the
// learner's folder.
bool HoldsFiles(const std::string& folder, const CourseFiles& files) {
  Descriptor open;
  std::vector<std::string> names;
  if (course::OpenFolder(folder, open) != 0 || course::ListNames(open.get(), names) != 0) return false;
  std::set<std::string> present;
  for (const std::string& name : names) present.insert(Lower(name));
  return std::any_of(files.anyOf.begin(), files.anyOf.end(), [&](const std::vector<std::string>& set) {
    return std::all_of(set.begin(), set.end(), [&](const std::string& name) { return present.contains(Lower(name)); });
  });
}

// Subfolders and other entries count as well as files. A listing that fails gives false, so a
// folder whose contents are unknown is not taken for an empty one to fill.
bool IsEmptyFolder(int folder) {
  std::vector<std::string> files, folders, others;
  return course::ListNames(folder, files, &folders, &others) == 0 && files.empty() && folders.empty() && others.empty();
}

// A folder named by --data that a start filled carries the edition mark.
bool WasFilledFromTheCourse(int folder) {
  struct stat info {};
  // The mark itself must be a regular file: a link of that name is not followed and does not
  // count.
  return ::fstatat(folder, course::kEditionMarkName, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

// The installed course, read whole.
bool ReadCourse(const std::string& installedCourse, course::ShippedCourse& shipped, Descriptor& folder,
                std::string& error) {
  // The descriptor stays with the caller, which needs it afterwards to compare the installed
  // course with the course folder.
  if (const int failure = course::OpenFolder(installedCourse, folder); failure != 0) {
    error = failure == ENOENT || failure == ENOTDIR
                ? "the installed course is missing: " + installedCourse
                : "the installed course cannot be read: " + installedCourse + ": " + Reason(failure);
    return false;
  }
  course::FileFailure failure;
  std::string malformed;
  if (course::ReadShippedCourse(folder.get(), shipped, failure, malformed)) return true;
  // An empty name means the folder as a whole failed, otherwise one file did. For a file, the text
  // in `malformed` goes before the error number, since a file can be readable and still have wrong
  // contents.
  if (failure.name.empty()) {
    error = "the installed course cannot be read: " + installedCourse + ": " + Reason(failure.error);
  } else {
    error = "the installed course's " + installedCourse + "/" + failure.name +
            " cannot be read: " + (malformed.empty() ? Reason(failure.error) : malformed);
  }
  return false;
}

std::string CopyFailure(const course::FileFailure& failure, const std::string& folder) {
  if (failure.name.empty()) return "cannot read the course folder " + folder + ": " + Reason(failure.error);
  return "cannot copy " + failure.name + " into " + folder + ": " + Reason(failure.error);
}

// One line for the first course file that could not be read, if any.
std::string Uncopied(const course::ShippedCourse& shipped, const std::string& installedCourse) {
  if (shipped.unreadable.empty()) return "";
  const course::FileFailure& first = shipped.unreadable.front();
  return "cannot read " + installedCourse + "/" + first.name + ": " + Reason(first.error) +
         " (the other files are in; a later start copies it once it can be read)";
}

// Turns what is only a notice at a start into a failure, for the reset, which promises the whole
// course.
bool AllCopied(const course::ShippedCourse& shipped, const std::string& installedCourse, std::string& error) {
  error = Uncopied(shipped, installedCourse);
  return error.empty();
}

// Works on the open folder; `path` is there only for the message.
bool TopUpFolder(int folder, const course::ShippedCourse& shipped, const std::string& path, std::string& error) {
  course::TopUpResult result;
  course::FileFailure failure;
  if (course::TopUp(folder, shipped, result, failure)) return true;
  error = CopyFailure(failure, path);
  return false;
}

// Makes the folders above a learner's course folder that are missing.
bool MakeParents(const std::string& courseFolder, std::string& error) {
  // Collected from the innermost folder outwards until one exists, then made in reverse. For
  // /home/u/.local/share/x with only /home/u present, the list is share, .local, and .local is
  // made first. The course folder itself is not made here, as MakeFilled renames it into place.
  std::vector<fs::path> missing;
  for (fs::path at = fs::path(courseFolder).parent_path(); at != at.root_path(); at = at.parent_path()) {
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) break;
    if (errno != ENOENT) {
      error = "cannot create the course folder " + courseFolder + ": " + Reason(errno);
      return false;
    }
    missing.push_back(at);
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    // Another start may make the same folder between the stat above and this call, so finding it
    // there is no failure.
    if (::mkdir(at->c_str(), kDataHomeMode) != 0 && errno != EEXIST) {
      error = "cannot create the course folder " + courseFolder + ": " + Reason(errno);
      return false;
    }
  }
  return true;
}

// A hidden folder beside the new one, locked while it is filled, so that a
// later start can tell one killed on the way from one being filled now.
int MakeTemporaryFolder(int parent, const std::string& name, std::string& made, Descriptor& folder) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = course::TemporaryNameFor(name);
    // mkdirat fails on a name already in use, so success means that this call made the folder. It
    // begins as 0700, closed to other users until the fchmod below.
    if (::mkdirat(parent, candidate.c_str(), kDataHomeMode) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    // Set as soon as the folder exists, even if a later step fails: the caller takes a non-empty
    // name as the sign that there is something to remove.
    made = candidate;
    if (const int failure = course::OpenFolderAt(parent, candidate, folder); failure != 0) return failure;
    ::flock(folder.get(), LOCK_EX | LOCK_NB);
    // fchmod does not apply the umask as mkdir does, so it is taken off by hand: 0777 with a umask
    // of 022 gives 0755.
    return ::fchmod(folder.get(), kFolderMode & ~course::CurrentUmask()) == 0 ? 0 : errno;
  }
  return EEXIST;
}

// A new folder, filled in a temporary folder beside it and renamed into
// place, so that it is never seen half filled. Everything happens in the
// open parent folder: a name swapped for a link on the way leads nowhere.
bool MakeFilled(const std::string& path, int parent, const course::ShippedCourse& shipped, std::string& error) {
  const std::string name = fs::path(path).filename().string();
  // Done before this start makes its own temporary folder, so the sweep cannot meet it.
  course::RemoveLeftoversAt(parent, {name});
  std::string temporary;
  Descriptor folder;
  if (const int failure = MakeTemporaryFolder(parent, name, temporary, folder); failure != 0) {
    if (!temporary.empty()) course::RemoveFolderOfFilesAt(parent, temporary);
    error = "cannot create the course folder " + path + ": " + Reason(failure);
    return false;
  }
  if (!TopUpFolder(folder.get(), shipped, path, error)) {
    course::RemoveFolderOfFilesAt(parent, temporary);
    return false;
  }
  // Both names are in the same parent, so the folder changes its name in one step. A rename may
  // replace an empty folder but fails on one with contents, which is how a folder filled by
  // another start shows itself below.
  if (::renameat(parent, temporary.c_str(), parent, name.c_str()) == 0) {
    course::FlushFolder(parent);
    return true;
  }
  // Kept before the cleanup, whose own system calls may change errno.
  const int renameError = errno;
  course::RemoveFolderOfFilesAt(parent, temporary);
  // Made by another start meanwhile: filled like any folder that is there.
  if (renameError == ENOTEMPTY || renameError == EEXIST) {
    Descriptor made;
    if (const int failure = course::OpenFolderAt(parent, name, made); failure != 0) {
      error = "cannot create the course folder " + path + ": " + Reason(failure);
      return false;
    }
    return TopUpFolder(made.get(), shipped, path, error);
  }
  error = "cannot create the course folder " + path + ": " + Reason(renameError);
  return false;
}

// Tested both ways round, since either folder may contain the other. Without this, a fill or a
// reset could write into, or delete from, the very course it copies from.
bool Apart(int folder, int installed, const CourseFolder& course, const std::string& installedCourse,
           std::string& error) {
  if (!course::IsSameOrInside(folder, installed) && !course::IsSameOrInside(installed, folder)) return true;
  error = Subject(course) + " and the installed course " + installedCourse +
          " lie one inside the other: install the package with another prefix, or name another folder with --data";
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
  places.xdgStateHome = Environment("XDG_STATE_HOME");
  // Found relative to the executable, not the current folder, so it does not depend on where the
  // program is started. Any ".." is folded in the text alone, without following links.
  places.installedCourse = (fs::path(ExecutableFolder()) / LEXOR_COURSE_FROM_PROGRAMS).lexically_normal().string();
  return places;
}

CourseFolder ChooseCourseFolder(const CourseFiles& files, const Places& places) {
  if (!places.dataOption.empty()) {
    std::error_code error;
    // Made absolute so that messages and later steps do not depend on the current folder: "../x"
    // from /home/u becomes /home/x. If the system cannot tell the current folder, the one recorded
    // in `places` stands in.
    fs::path named = fs::absolute(places.dataOption, error);
    if (error) named = fs::path(places.currentFolder) / places.dataOption;
    return {named.lexically_normal().string(), FolderKind::Named};
  }
  if (files.anyOf.empty() || HoldsFiles(places.currentFolder, files)) {
    return {places.currentFolder, FolderKind::Current};
  }
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (fs::path(places.xdgDataHome).is_absolute()) {
    return {(fs::path(places.xdgDataHome) / kPackageName).string(), FolderKind::Learner};
  }
  // An empty path of kind Learner stands for "no folder": DescribeCourseFolder reports it, and
  // prepare and reset refuse it.
  if (places.home.empty()) return {"", FolderKind::Learner};
  return {(fs::path(places.home) / kLearnerDataHome / kPackageName).string(), FolderKind::Learner};
}

// Follows the same rules as the learner's course folder, a relative XDG_STATE_HOME being ignored
// too. It only names the folder and does not create it.
std::string StateFolderOf(const Places& places) {
  if (fs::path(places.xdgStateHome).is_absolute()) return (fs::path(places.xdgStateHome) / kPackageName).string();
  if (places.home.empty()) return "";
  return (fs::path(places.home) / kLearnerStateHome / kPackageName).string();
}

std::string DescribeCourseFolder(const CourseFolder& folder, const CourseFiles& files) {
  // A program without files has nothing to say about the current folder, but a folder given with
  // --data is still reported.
  if (files.anyOf.empty() && folder.kind == FolderKind::Current) return "";
  switch (folder.kind) {
    case FolderKind::Current:
      return "files: " + folder.path + " (the current folder, which holds " + files.description + ")";
    case FolderKind::Named: return "files: " + folder.path + " (named by --data)";
    case FolderKind::Learner:
      if (folder.path.empty()) return "files: none (neither XDG_DATA_HOME nor HOME is set)";
      return "files: " + folder.path + " (the learner's course folder: the current folder does not hold " +
             files.description + ")";
  }
  return "";
}

bool PrepareCourseFolder(const CourseFolder& folder, const std::string& installedCourse, std::string& error,
                         std::string& notice) {
  if (folder.kind == FolderKind::Current) return true;
  if (folder.path.empty()) {
    error = "there is no course folder: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  struct stat status {};
  // The test that follows reads errno from this stat, so no other call may come between them.
  const bool exists = ::stat(folder.path.c_str(), &status) == 0;
  // (A path through a file is one to create, which fails as such.)
  if (!exists && errno != ENOENT && errno != ENOTDIR) {
    error = Subject(folder) + " cannot be reached: " + Reason(errno);
    return false;
  }
  if (exists && !S_ISDIR(status.st_mode)) {
    error = Subject(folder) + " is not a folder";
    return false;
  }
  if (::geteuid() == 0) {
    if (const std::string blocker = course::FolderOthersCanChange(folder.path); !blocker.empty()) {
      error = Subject(folder) + " is refused as root: " + blocker + " can be changed by another user";
      return false;
    }
  }
  Descriptor open;
  if (exists) {
    if (const int failure = course::OpenFolder(folder.path, open); failure != 0) {
      error = Subject(folder) + " cannot be reached: " + Reason(failure);
      return false;
    }
  }
  // The order matters: the last two tests need the open descriptor, and !exists ends the chain
  // before them when there is none. A --data folder with contents but no edition mark is the
  // learner's own and gets no copy.
  const bool copyDue =
      folder.kind == FolderKind::Learner || !exists || IsEmptyFolder(open.get()) || WasFilledFromTheCourse(open.get());
  // Checked even when no copy is due, because the program is going to work in this folder.
  if (exists && ::access(folder.path.c_str(), W_OK | X_OK) != 0) {
    error = "the course folder " + folder.path + " cannot be written: " + Reason(errno);
    return false;
  }
  // Leaves before the installed course is read, so a missing course does not stop a program that
  // works in a folder of the learner's own files.
  if (!copyDue) return true;
  course::ShippedCourse shipped;
  Descriptor installed;
  if (!ReadCourse(installedCourse, shipped, installed, error)) return false;
  if (exists) {
    if (!Apart(open.get(), installed.get(), folder, installedCourse, error) ||
        !TopUpFolder(open.get(), shipped, folder.path, error)) {
      return false;
    }
    notice = Uncopied(shipped, installedCourse);
    return true;
  }
  // Only the learner's folder gets its parents made. For --data a missing parent is an error,
  // which the open below reports.
  if (folder.kind == FolderKind::Learner && !MakeParents(folder.path, error)) return false;
  Descriptor parent;
  if (const int failure = course::OpenFolder(fs::path(folder.path).parent_path().string(), parent); failure != 0) {
    error = "cannot create the course folder " + folder.path + ": " + Reason(failure);
    return false;
  }
  // The folder does not exist yet, so its parent is tested in its place. One direction is enough,
  // as a folder still to be made cannot contain the installed course.
  if (course::IsSameOrInside(parent.get(), installed.get())) {
    error = Subject(folder) + " would lie inside the installed course " + installedCourse +
            ": name another folder with --data";
    return false;
  }
  if (!MakeFilled(folder.path, parent.get(), shipped, error)) return false;
  notice = Uncopied(shipped, installedCourse);
  return true;
}

bool ResetCourseFolder(const CourseFolder& folder, const std::string& installedCourse, std::FILE* in, std::FILE* out,
                       std::string& error) {
  if (folder.kind == FolderKind::Current) {
    error = "--reset-course: the current folder " + folder.path +
            " holds the program's own files and is used as it is; name a course folder with --data";
    return false;
  }
  if (folder.path.empty()) {
    error = "there is no course folder: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::fprintf(out,
               "Start again from the shipped course in %s? Every course file there is put back as shipped, "
               "and every other file is deleted. [y/N] ",
               folder.path.c_str());
  std::fflush(out);
  char answer[kLongestAnswer] = {};
  // At the end of input the buffer keeps its zeros, so the answer is empty and counts as no.
  const bool read = std::fgets(answer, sizeof answer, in) != nullptr;
  // Cut at the first CR or LF, then lowered: "Yes\r\n" becomes "yes". Spaces are not trimmed, so "
  // y" is a no.
  const std::string given = Lower(std::string(answer).substr(0, std::strcspn(answer, "\r\n")));
  // Without an Enter from the user the prompt's line is still open, and the next message would run
  // on from it.
  if (!read) std::fputc('\n', out);
  if (given != "y" && given != "yes") {
    error = Subject(folder) + " is left as it was";
    return false;
  }
  std::string uncopied;  // said below, once the reset is done
  // Creates the folder if it is missing and applies the same checks as a start. It can succeed
  // without looking at the installed course, as for a --data folder without the edition mark, so
  // the course is read and Apart is tested again below before anything is deleted.
  if (!PrepareCourseFolder(folder, installedCourse, error, uncopied)) return false;
  course::ShippedCourse shipped;
  Descriptor installed, open;
  if (!ReadCourse(installedCourse, shipped, installed, error)) return false;
  if (const int failure = course::OpenFolder(folder.path, open); failure != 0) {
    error = Subject(folder) + " cannot be reached: " + Reason(failure);
    return false;
  }
  if (!Apart(open.get(), installed.get(), folder, installedCourse, error)) return false;
  course::FileFailure failure;
  if (!course::ResetToShipped(open.get(), shipped, failure)) {
    error = failure.name.empty()
                ? "cannot read the course folder " + folder.path + ": " + Reason(failure.error)
                : "cannot put " + failure.name + " back in " + folder.path + ": " + Reason(failure.error);
    return false;
  }
  // By now the folder has been reset. A course file that could not be read still makes the result
  // false, and the closing message is not printed.
  if (!AllCopied(shipped, installedCourse, error)) return false;
  std::fprintf(out, "The course folder %s holds the shipped course again.\n", folder.path.c_str());
  return true;
}

}  // namespace pc::terminal
