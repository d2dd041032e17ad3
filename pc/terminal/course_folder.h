#pragma once
// The folder a program of the package works in: what its DOS services see
// as the current directory, chosen before the machine starts.
//
// In this order: the folder named by --data; the folder the program was
// started in, when that holds the program's files (as under DOS, and as a
// run in the source tree's data/ does); else the learner's own course
// folder, $XDG_DATA_HOME/<package> (~/.local/share/<package> without it).
// The learner's folder, and a folder named by --data that is missing or
// empty, are filled from the installed course: a file the folder lacks is
// copied in, a learner's file is never touched.
#include <string>
#include <vector>

namespace pc::terminal {

inline constexpr const char* kPackageName = LEXOR_PACKAGE_NAME;

// What marks a folder as holding a program's files.
struct CourseFiles {
  // Sets of file names (of any case, as DOS names): a folder that holds
  // every file of one set holds the program's files. None: the program
  // uses no files, and no folder is chosen for it.
  std::vector<std::vector<std::string>> anyOf;
  std::string description;  // for --help: "a set list"
};

// What the choice depends on outside the program.
struct Places {
  std::string currentFolder;
  std::string dataOption;   // the folder --data names, or empty
  std::string xdgDataHome;  // $XDG_DATA_HOME, or empty
  std::string home;         // $HOME, or empty
  std::string installedCourse;

  // This process's: its current folder, its environment, and the course
  // installed beside its executable.
  static Places OfProcess(const std::string& dataOption);
};

enum class FolderKind { Current, Named, Learner };

struct CourseFolder {
  std::string path;  // empty for a learner without a home folder
  FolderKind kind = FolderKind::Current;
};

CourseFolder ChooseCourseFolder(const CourseFiles& files, const Places& places);

// One line for --help and --version: the folder and why it is the one.
std::string DescribeCourseFolder(const CourseFolder& folder, const CourseFiles& files);

// Makes the folder ready: creates it and copies in the installed course
// where that is due (a new folder appears whole or not at all; a file only
// once complete). False, with one line saying why, when the folder cannot
// be made or written, or the installed course is missing.
bool PrepareCourseFolder(const CourseFolder& folder, const std::string& installedCourse, std::string& error);

}  // namespace pc::terminal
