#pragma once
// Files of one folder, reached through the folder's open descriptor: a name
// is always a plain name in that folder, never followed when it is a link,
// so that whatever happens to the folder's path meanwhile (a name swapped
// for a link), nothing is read or written anywhere else. Each call returns
// 0 or the errno value of what failed.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pc::course {

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }
  int release();

 private:
  int descriptor_;
};

// A folder by its path (links on the way followed, as the user named it).
int OpenFolder(const std::string& path, Descriptor& folder);
// A folder inside another: never through a link.
int OpenFolderAt(int parent, const std::string& name, Descriptor& folder);

// The names of everything in a folder ("." and ".." left out).
int ListEveryName(int folder, std::vector<std::string>& names);

// The names of the regular files in a folder, and when asked those of its
// folders and of everything else (links, FIFOs, devices).
int ListNames(int folder, std::vector<std::string>& files, std::vector<std::string>* folders = nullptr,
              std::vector<std::string>* others = nullptr);

// A regular file's bytes; EFBIG for one larger than `most` bytes, ELOOP for
// a link, EISDIR or EINVAL for anything but a regular file.
int ReadFileAt(int folder, const std::string& name, std::string& bytes, std::size_t most);

// A new file of the name, unless the folder has one already (then EEXIST,
// nothing written): the bytes go into a hidden temporary file first
// (TemporaryNameFor), flushed, then linked under the name in one step.
int WriteNewFileAt(int folder, const std::string& name, std::string_view bytes);

enum class Permissions { TheOldFiles, Fresh };

// The file of the name replaced in one step by one holding `bytes`, made
// as WriteNewFileAt makes it: only while it is a regular file that holds
// exactly `expected` (else EAGAIN, nothing changed); with the old file's
// permissions, owner and group, or those of a fresh file (as an editor
// makes one). A file whose owner or group the new one cannot keep is left
// alone (EPERM).
int ReplaceFileAt(int folder, const std::string& name, std::string_view bytes, std::string_view expected,
                  Permissions permissions = Permissions::TheOldFiles);

// Removes a file (or a link: never what it leads to).
int RemoveFileAt(int folder, const std::string& name);

// Removes a folder of plain files (never through a link): its files, then
// the folder itself.
int RemoveFolderOfFilesAt(int parent, const std::string& name);

// Flushes the folder itself, so that new and removed names last.
void FlushFolder(int folder);

// The hidden temporary names of the files made here: "." + the name + "."
// + six letters or digits (the name in any case).
bool IsTemporaryNameFor(std::string_view candidate, std::string_view name);
std::string TemporaryNameFor(std::string_view name);

// A temporary file or folder of ours that a program killed on the way left
// behind: the entry `candidate`, by its name one of ours (IsTemporaryNameFor
// one of `names`), owned by this user, and not in use (every maker holds a
// lock on what it is filling while it fills it). A folder's own files go
// with it; a folder that holds anything but plain files stays.
void RemoveLeftoversAt(int folder, const std::vector<std::string>& names);

// The process's umask, read by setting it back at once.
mode_t CurrentUmask();

}  // namespace pc::course
