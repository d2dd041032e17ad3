#pragma once
// A learner's course folder kept up with the installed (shipped) course:
// the one implementation for the terminal's course folder and the page's
// storage.
//
// At every start: what a start or an upgrade killed on the way left behind
// is removed, and every course file the folder lacks (in any case: DOS names
// have none) is copied in, each appearing whole or not at all; the folder is
// marked with the course's edition. At the first start of a new edition
// (the folder's edition mark differs), when the course ships its manifest
// of earlier versions: a learner's file that is
// an earlier shipped version, in any rotation a practice run leaves, is
// replaced in one step by the current version in that same rotation (the
// learner keeps their place in the drill); a file the learner changed is
// kept, and the current version is put beside it under the name
// NewVersionName gives, once. Nothing is ever written through a link or
// outside the folder.
#include <optional>
#include <string>
#include <vector>

#include "pc/course/manifest.h"

namespace pc::course {

// The mark of the edition a folder was last brought to.
inline constexpr const char* kEditionMarkName = ".course-edition";

struct ShippedFile {
  std::string name;
  std::string bytes;
};

// A file that could not be read or written, and why (an errno value).
struct FileFailure {
  std::string name;  // empty: the folder itself
  int error = 0;
};

struct ShippedCourse {
  std::vector<ShippedFile> files;       // by name
  std::vector<FileFailure> unreadable;  // course files that could not be read
  std::optional<Manifest> manifest;     // none: the course ships none

  // A hash of every file's name and bytes: it changes with every change of
  // the course.
  std::string Edition() const;
};

// Reads the installed course in its open folder: every regular file whose
// name does not start with '.', and the manifest. False when the folder
// cannot be listed, or the manifest is there and cannot be read (its line
// and what is wrong with it in `malformed` when it is not one).
bool ReadShippedCourse(int folder, ShippedCourse& course, FileFailure& failure, std::string& malformed);

// What one top-up did, by file name.
struct TopUpResult {
  std::vector<std::string> added;     // copied in: the folder lacked them
  std::vector<std::string> upgraded;  // an earlier shipped version replaced by the current one
  std::vector<std::string> besides;   // the current version put beside a learner's changed file
};

// Tops the open folder up as described above. False at the first failure,
// with the file and why: what was done stays done, the rest is left for
// the next start. A shipped file that could not be read is not copied (and
// the folder is not marked with the edition, so that the next start tries
// again); the caller says so.
bool TopUp(int folder, const ShippedCourse& course, TopUpResult& result, FileFailure& failure);

// TopUp by the folders' paths, for a front end whose storage tells the
// learner of its own failures (the page): false when something could not
// be done, the rest being left for the next start.
bool TopUpFrom(const std::string& shippedFolder, const std::string& folder);

// Whether a folder holds nothing at all (or cannot be read).
bool IsEmptyFolder(const std::string& folder);

// Start again from the shipped course: every course file put back as
// shipped, every other file of the folder removed (links too, never what
// they lead to; folders stay). False at the first failure, as TopUp.
bool ResetToShipped(int folder, const ShippedCourse& course, FileFailure& failure);

// The name beside a learner's changed file: its extension replaced by NEW
// (UNIT7.DAT gives UNIT7.NEW, set1.lst set1.new), or NEW added after the
// whole name where two course files share their name before the extension
// (Spanish.src gives Spanish.src.new).
std::string NewVersionName(const std::string& name, const std::vector<ShippedFile>& files);

// The names whose hidden temporary files (and folders) are ours in a
// course folder: the course's files, their NEW names and the edition mark.
std::vector<std::string> NamesMadeHere(const ShippedCourse& course);

}  // namespace pc::course
