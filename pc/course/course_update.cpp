/*
 * Compares an open learner's folder with a course read into memory and writes the differences
 * through the calls of folder_files.h. ReadShippedCourse fills a ShippedCourse; TopUp passes it to
 * an Updater, which adds what is missing and, for a new edition with a manifest, brings earlier
 * versions up to date; ResetToShipped instead removes whatever does not match and writes the
 * course again. Both clear leftovers before listing the folder and write the edition mark last, so
 * a run cut short does not pass for a finished one. Failures travel as errno values, 0 for
 * success, and end in the caller's FileFailure.
 */
#include "pc/course/course_update.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "pc/course/folder_files.h"
#include "pc/course/sha256.h"

namespace pc::course {
namespace {

// No course file comes near this; a learner's file beyond it is not a
// shipped version.
constexpr std::size_t kLargestCourseFile = 16 * 1024 * 1024;
constexpr std::string_view kEditionLine = "edition ";
constexpr std::string_view kNewExtension = "NEW";

// The lambda takes unsigned char because tolower is undefined for a negative char, which a byte
// above 127 in a file name could be.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return lower;
}

// SET.A.DAT gives SET.A; a name without a dot comes back whole, since rfind then gives npos.
std::string Stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

// The folder's files by their lower-case names.
struct FolderNames {
  std::map<std::string, std::string> files;  // lower case -> as written
  std::vector<std::string> others;           // links, FIFOs, devices
  std::vector<std::string> folders;

  // Gives the name as the folder spells it, so that asking for UNIT7.DAT finds unit7.dat and the
  // caller opens the spelling that exists. The pointer leads into the map and holds while the map
  // is unchanged.
  const std::string* Find(const std::string& name) const {
    const auto found = files.find(Lower(name));
    return found == files.end() ? nullptr : &found->second;
  }
};

int ListFolder(int folder, FolderNames& names) {
  std::vector<std::string> files;
  if (const int failure = ListNames(folder, files, &names.folders, &names.others); failure != 0) return failure;
  for (const std::string& name : files) names.files.emplace(Lower(name), name);
  return 0;
}

// Compared byte for byte with the mark in the folder, the line end included, so a change here
// makes every folder look like one of another edition.
std::string EditionMark(const ShippedCourse& course) { return std::string(kEditionLine) + course.Edition() + "\n"; }

// Writes a file of ours whether or not it is there: a link or anything
// else but a plain file of the name is removed first (never followed).
int WriteOurFile(int folder, const std::string& name, const std::string& bytes) {
  // The read sorts the cases by its error: ELOOP is a link and EINVAL something that is neither
  // file nor folder, and both make way for a new file; ENOENT goes straight to the new file. A
  // folder of the name (EISDIR) or a file over the limit (EFBIG) is left alone and returned as the
  // failure.
  std::string old;
  const int read = ReadFileAt(folder, name, old, kLargestCourseFile);
  if (read == ELOOP || read == EINVAL) {
    if (const int removed = RemoveFileAt(folder, name); removed != 0) return removed;
  } else if (read == 0) {
    // Equal bytes mean no write at all. Otherwise the bytes just read go along as the expected
    // ones, so a change made since then gives EAGAIN instead of being lost.
    return old == bytes ? 0 : ReplaceFileAt(folder, name, bytes, old, Permissions::Fresh);
  } else if (read != ENOENT) {
    return read;
  }
  return WriteNewFileAt(folder, name, bytes);
}

// The current version of a file in the rotation a run leaves it in, as the
// manifest says its lines then stand; as shipped when the manifest cannot
// say (the result is checked against the shipped forms).
std::string CurrentInRotation(const ShippedFile& file, const Manifest& manifest, int rotation) {
  // Rotation 0 is the shipped order, so there is nothing to move.
  if (rotation == 0) return file.bytes;
  const LineOrder* order = manifest.OrderOf(file.name, rotation);
  const std::optional<std::string> rotated = order ? ReorderLines(file.bytes, *order) : std::nullopt;
  // The reordered text must itself be known to the manifest under the same rotation. If its hash
  // gives another rotation or none, the order does not fit this version, and the shipped bytes are
  // used: the learner then loses the place in the drill but gets a whole file.
  if (!rotated || manifest.RotationOf(file.name, Sha256Hex(*rotated)) != rotation) return file.bytes;
  return *rotated;
}

// One pass over one folder. It borrows the descriptor and keeps references to the caller's course,
// result and failure, which must outlive it. The listing in names_ is taken once, so files added
// during the pass are not found in it.
class Updater {
 public:
  Updater(int folder, const ShippedCourse& course, TopUpResult& result, FileFailure& failure)
      : folder_(folder), course_(course), result_(result), failure_(failure) {}

  bool Run() {
    RemoveLeftoversAt(folder_, NamesMadeHere(course_));
    if (const int failure = ListFolder(folder_, names_); failure != 0) return Fail("", failure);
    std::string mark;
    const int markRead = ReadFileAt(folder_, kEditionMarkName, mark, kLargestCourseFile);
    // A mark that is missing or cannot be read counts as a new edition, the same as one that
    // differs.
    const bool newEdition = markRead != 0 || mark != EditionMark(course_);
    // Without a manifest an earlier version cannot be told from a learner's change, so files
    // already present are then left untouched.
    const bool upgradeDue = newEdition && course_.manifest;
    for (const ShippedFile& file : course_.files) {
      const std::string* present = names_.Find(file.name);
      if (present == nullptr) {
        if (!Add(file.name, file.bytes)) return false;
        result_.added.push_back(file.name);
      } else if (upgradeDue && !Upgrade(*present, file)) {
        return false;
      }
    }
    // Reached only when every file went through: a failure above leaves the old mark, and the next
    // start goes over the files again.
    if (newEdition && course_.unreadable.empty()) {
      if (const int failure = WriteOurFile(folder_, kEditionMarkName, EditionMark(course_)); failure != 0) {
        return Fail(kEditionMarkName, failure);
      }
    }
    return true;
  }

 private:
  // Returns false so that callers can record a failure and leave in one expression, as in "failure
  // == 0 || Fail(name, failure)".
  bool Fail(const std::string& name, int failure) {
    failure_ = {name, failure};
    return false;
  }

  // A file that appeared meanwhile (another start) is left as it is.
  bool Add(const std::string& name, const std::string& bytes) {
    const int failure = WriteNewFileAt(folder_, name, bytes);
    return failure == 0 || failure == EEXIST || Fail(name, failure);
  }

  // The hash of the learner's file decides: known to the manifest, it is replaced by the current
  // version in the same rotation; unknown, it is the learner's own and the current version goes
  // beside it.
  bool Upgrade(const std::string& present, const ShippedFile& file) {
    std::string bytes;
    const int read = ReadFileAt(folder_, present, bytes, kLargestCourseFile);
    // A link, a folder or a device the learner put there is theirs.
    if (read == ELOOP || read == EINVAL || read == EISDIR || read == ENOENT) return true;
    // EFBIG goes on without a rotation: a file over the limit counts as changed by the learner and
    // is kept, with the new version put beside it.
    if (read != 0 && read != EFBIG) return Fail(present, read);
    const Manifest& manifest = *course_.manifest;
    const std::optional<int> rotation = read == 0 ? manifest.RotationOf(file.name, Sha256Hex(bytes)) : std::nullopt;
    if (!rotation) return PutBeside(file);
    const std::string current = CurrentInRotation(file, manifest, *rotation);
    // Already current, so it is neither rewritten nor reported as upgraded.
    if (current == bytes) return true;
    const int failure = ReplaceFileAt(folder_, present, current, bytes);
    if (failure == 0) result_.upgraded.push_back(present);
    // Changed meanwhile, or not the learner's to replace: left as it is.
    return failure == 0 || failure == EAGAIN || failure == EPERM || Fail(present, failure);
  }

  // The current version beside the learner's changed file, once: a NEW file
  // of an earlier upgrade that still holds an earlier version is brought up
  // to date, one the learner changed is kept.
  bool PutBeside(const ShippedFile& file) {
    // The NEW file holds the shipped order, not a rotation, because a changed file has no rotation
    // to carry over.
    const std::string name = NewVersionName(file.name, course_.files);
    const std::string* present = names_.Find(name);
    if (present == nullptr) {
      if (!Add(name, file.bytes)) return false;
      result_.besides.push_back(name);
      return true;
    }
    std::string bytes;
    // A NEW file is kept when it cannot be read, is current already, or has a hash the manifest
    // does not know. The hash is looked up under the course file's name, since the NEW file is a
    // copy of that file.
    if (ReadFileAt(folder_, *present, bytes, kLargestCourseFile) != 0 || bytes == file.bytes ||
        !course_.manifest->RotationOf(file.name, Sha256Hex(bytes))) {
      return true;
    }
    const int failure = ReplaceFileAt(folder_, *present, file.bytes, bytes);
    if (failure == 0) result_.besides.push_back(*present);
    return failure == 0 || failure == EAGAIN || failure == EPERM || Fail(*present, failure);
  }

  int folder_;
  const ShippedCourse& course_;
  TopUpResult& result_;
  FileFailure& failure_;
  FolderNames names_;
};

}  // namespace

// Hashes one line per file, its name and the hash of its bytes. The order of the files counts, so
// they must be sorted, as ReadShippedCourse leaves them.
std::string ShippedCourse::Edition() const {
  std::string list;
  for (const ShippedFile& file : files) list += file.name + " " + Sha256Hex(file.bytes) + "\n";
  return Sha256Hex(list);
}

bool ReadShippedCourse(int folder, ShippedCourse& course, FileFailure& failure, std::string& malformed) {
  course = {};
  malformed.clear();
  std::vector<std::string> names;
  if (const int listed = ListNames(folder, names); listed != 0) {
    failure = {"", listed};
    return false;
  }
  // A directory lists its names in no fixed order; unsorted, the same course could give a
  // different edition on each machine.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (name.starts_with('.')) continue;
    ShippedFile file{name, ""};
    if (const int read = ReadFileAt(folder, name, file.bytes, kLargestCourseFile); read != 0) {
      // One bad file does not stop the reading; it is noted, and its presence here later keeps the
      // edition mark from being written.
      course.unreadable.push_back({name, read});
      continue;
    }
    course.files.push_back(std::move(file));
  }
  std::string text;
  const int read = ReadFileAt(folder, kManifestName, text, kLargestCourseFile);
  if (read == ENOENT) return true;
  Manifest manifest;
  // When the text was read but does not parse, `read` is 0, so the failure carries error 0 and
  // `malformed` tells what is wrong.
  if (read != 0 || !ParseManifest(text, manifest, malformed)) {
    failure = {kManifestName, read};
    return false;
  }
  course.manifest = std::move(manifest);
  return true;
}

bool TopUp(int folder, const ShippedCourse& course, TopUpResult& result, FileFailure& failure) {
  result = {};
  return Updater(folder, course, result, failure).Run();
}

bool TopUpFrom(const std::string& shippedFolder, const std::string& folder) {
  Descriptor shipped, learner;
  ShippedCourse course;
  FileFailure failure;
  std::string malformed;
  TopUpResult result;
  // The chain stops at the first false, so the learner's folder is not even opened unless the
  // shipped course was read.
  return OpenFolder(shippedFolder, shipped) == 0 && ReadShippedCourse(shipped.get(), course, failure, malformed) &&
         OpenFolder(folder, learner) == 0 && TopUp(learner.get(), course, result, failure);
}

bool IsEmptyFolder(const std::string& folder) {
  Descriptor open;
  // Links and devices are asked for too, so a folder holding just a link does not count as empty.
  std::vector<std::string> files, folders, others;
  return OpenFolder(folder, open) != 0 ||
         (ListNames(open.get(), files, &folders, &others) == 0 && files.empty() && folders.empty() && others.empty());
}

bool ResetToShipped(int folder, const ShippedCourse& course, FileFailure& failure) {
  const auto fail = [&failure](const std::string& name, int error) {
    failure = {name, error};
    return false;
  };
  RemoveLeftoversAt(folder, NamesMadeHere(course));
  FolderNames names;
  if (const int listed = ListFolder(folder, names); listed != 0) return fail("", listed);
  std::map<std::string, const ShippedFile*> shipped;
  for (const ShippedFile& file : course.files) shipped.emplace(Lower(file.name), &file);

  // Everything not the course's goes, and a course file of a name in
  // another case, or that is not a plain file, goes to be made anew.
  std::vector<std::string> removed = names.others;
  for (const auto& [lower, name] : names.files) {
    const auto match = shipped.find(lower);
    if (match == shipped.end() || match->second->name != name) removed.push_back(name);
  }
  for (const std::string& name : removed) {
    // ENOENT means the file is gone already, which is what was wanted.
    if (const int error = RemoveFileAt(folder, name); error != 0 && error != ENOENT) return fail(name, error);
  }
  for (const ShippedFile& file : course.files) {
    if (const int error = WriteOurFile(folder, file.name, file.bytes); error != 0) return fail(file.name, error);
  }
  if (!course.unreadable.empty()) return true;
  if (const int error = WriteOurFile(folder, kEditionMarkName, EditionMark(course)); error != 0) {
    return fail(kEditionMarkName, error);
  }
  return true;
}

std::string NewVersionName(const std::string& name, const std::vector<ShippedFile>& files) {
  const std::size_t dot = name.rfind('.');
  // A name without a dot lends its whole self to the choice of case: README gives README.NEW,
  // readme gives readme.new.
  const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
  const bool lowerCase =
      std::any_of(extension.begin(), extension.end(), [](unsigned char ch) { return std::islower(ch); });
  const std::string newExtension = lowerCase ? Lower(kNewExtension) : std::string(kNewExtension);
  // With Spanish.src and Spanish.lst both in the course, replacing the extension would give
  // Spanish.new twice, so each keeps its full name in front. Stems are compared without case, as
  // the folder's names are.
  const bool shared = dot != std::string::npos && std::any_of(files.begin(), files.end(), [&](const ShippedFile& file) {
                        return file.name != name && Lower(Stem(file.name)) == Lower(Stem(name));
                      });
  if (dot == std::string::npos || shared) return name + "." + newExtension;
  return name.substr(0, dot) + "." + newExtension;
}

// RemoveLeftoversAt knows temporary files by these names. A file newly written by this code must
// be listed here, or what a killed run leaves of it stays in the folder.
std::vector<std::string> NamesMadeHere(const ShippedCourse& course) {
  std::vector<std::string> names{kEditionMarkName};
  for (const ShippedFile& file : course.files) {
    names.push_back(file.name);
    names.push_back(NewVersionName(file.name, course.files));
  }
  return names;
}

}  // namespace pc::course
