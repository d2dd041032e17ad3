#pragma once
// The folder a program of the package works in: what its DOS services see
// as the current directory, chosen before the machine starts.
//
// In this order: the folder named by --data; the folder the program was
// started in, when that holds the program's files (as under DOS, and as a
// run in the source tree's data/ does); else the learner's own course
// folder, $XDG_DATA_HOME/<package> (~/.local/share/<package> without it).
// The learner's folder, and a folder named by --data that is missing or
// empty, are filled from the installed course and kept up with it
// (pc/course/course_update.h): a file the folder lacks is copied in, a
// later edition replaces the shipped files the learner never changed, a
// learner's own file is never touched.
#include <cstdio>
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
  std::string xdgStateHome;  // $XDG_STATE_HOME, or empty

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

// The learner's own folder for what a program keeps of its work in
// progress (pc::MachineSettings::stateFolder): $XDG_STATE_HOME/<package>
// (~/.local/state/<package> without it); empty without a home.
std::string StateFolderOf(const Places& places);

// One line for --help and --version: the folder and why it is the one.
std::string DescribeCourseFolder(const CourseFolder& folder, const CourseFiles& files);

// Makes the folder ready: creates it and fills it from the installed course
// where that is due (a new folder appears whole or not at all; a file only
// once complete), removing what a start killed on the way left. A folder
// named by --data is kept up with the course when it was filled from it. As
// root, a folder is used only where no other user can change it. False,
// with one line saying why, when the folder cannot be made, reached or
// written, it and the installed course lie one inside the other, or the
// installed course cannot be read. A course file that cannot be read does
// not stop the start: the program runs without it, `notice` says which file
// and why (for the user once the program ends), and a later start copies it
// once it can be read.
bool PrepareCourseFolder(const CourseFolder& folder, const std::string& installedCourse, std::string& error,
                         std::string& notice);

// --reset-course: asks on `out` and reads the answer from `in`; on "y" or
// "yes" puts every file of the installed course back in the folder as
// shipped and removes every other file there, as a learner starting again
// from the shipped course. False, with one line saying why, when the answer
// is anything else (nothing changed), the folder is the current folder of a
// program's own files, or the folder cannot be prepared or reset.
bool ResetCourseFolder(const CourseFolder& folder, const std::string& installedCourse, std::FILE* in, std::FILE* out,
                       std::string& error);

}  // namespace pc::terminal
