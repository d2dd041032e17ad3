/*
 * Lists, reads, writes and removes files by name inside a folder the caller holds open, so that
 * moving the folder meanwhile does not lead the work elsewhere. New contents go into a locked
 * temporary file, are flushed, and then take the final name in one step: WriteNewFileAt refuses a
 * name in use, ReplaceFileAt a file that no longer holds the expected bytes. A run killed before
 * that step leaves just the temporary file, which RemoveLeftoversAt later knows by its name and by
 * the lock nobody holds. Functions that can fail return an errno value, 0 for success.
 */
#include "pc/course/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include "pc/write_all.h"

namespace pc::course {
namespace {

// TemporaryNameFor and IsTemporaryNameFor share this count and the alphabet; after a change to
// either, leftovers of the earlier form may no longer be recognised.
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kTemporaryAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as an editor makes a file
constexpr mode_t kPermissionBits = 07777;
constexpr std::size_t kChunk = 4096;

// To be called straight after the failing call, before another can change errno. EIO stands in for
// an errno of 0, so that a failure is never returned as success.
int Failed() { return errno != 0 ? errno : EIO; }

// Whether another process holds the lock of what a descriptor opened (a
// file system without locks has nobody holding one).
bool InUse(int descriptor) {
  // When this succeeds, the lock now belongs to the caller's descriptor and lasts until that is
  // closed, so the caller can remove the file while still holding it.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return false;
  return errno == EWOULDBLOCK;
}

// A temporary file beside `name`, locked while it is being filled.
int CreateTemporary(int folder, std::string_view name, std::string& made, Descriptor& file) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = TemporaryNameFor(name);
    // O_EXCL makes the call fail if anything has the name already, a link included; the loop then
    // tries other letters.
    const int descriptor =
        ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) return Failed();
    file = Descriptor(descriptor);
    // The lock's result is not looked at: on a file system without locks the file is still
    // written.
    made = candidate;
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    return 0;
  }
  return EEXIST;
}

// The temporary file, written and flushed.
int FillTemporary(int folder, std::string_view name, std::string_view bytes, std::string& made, Descriptor& file) {
  if (const int failure = CreateTemporary(folder, name, made, file); failure != 0) return failure;
  int failure = pc::WriteAll(file.get(), bytes);
  // Flushed before it gets its final name, so that after a power cut the name does not stand for a
  // file whose bytes never reached the disk.
  if (failure == 0 && ::fsync(file.get()) != 0) failure = Failed();
  // On failure nothing is left in the folder, so callers need to remove the temporary file only
  // after a success here.
  if (failure != 0) {
    ::unlinkat(folder, made.c_str(), 0);
    made.clear();
  }
  return failure;
}

// Gives the temporary file the name, never over a file of that name: by a
// second link where the file system has them, else by a rename that
// refuses to replace, else (a file system of neither, such as the page's)
// by a rename once the name is seen to be free.
int PublishAt(int folder, const std::string& temporary, const std::string& name) {
  if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  // These errors say that a second link cannot be had here; any other is a real failure and trying
  // a rename would not help.
  if (errno != EPERM && errno != EMLINK && errno != ENOSYS && errno != EOPNOTSUPP) return Failed();
#ifdef RENAME_NOREPLACE
  if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return Failed();
#endif
  struct stat info {};
  // The name itself is looked at, not what it leads to, so a link to nothing also counts as taken.
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) return Failed();
  return 0;
}

// The old file's permissions, owner and group for the new one.
int TakeOver(int descriptor, const struct stat& old) {
  // A refused change of owner is returned as EPERM whatever errno says; Upgrade takes that as a
  // file to leave alone. The mode is set with fchmod because the umask does not apply to it.
  struct stat made {};
  if (::fstat(descriptor, &made) != 0) return Failed();
  // Changing the owner clears set-user-ID bits: the owner first, then the mode.
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    return EPERM;
  }
  return ::fchmod(descriptor, old.st_mode & kPermissionBits) == 0 ? 0 : Failed();
}

// Removes a leftover folder of ours with the plain files in it.
void RemoveLeftoverFolder(int parent, const std::string& name) {
  Descriptor folder;
  // `folder` stays open to the end of the function and so keeps the lock during the removal.
  if (OpenFolderAt(parent, name, folder) != 0 || InUse(folder.get())) return;
  RemoveFolderOfFilesAt(parent, name);
}

void RemoveLeftoverFile(int folder, const std::string& name) {
  // Opened before it is removed, because the lock can be tested only through a descriptor;
  // O_NONBLOCK keeps a FIFO that took the name from blocking the open.
  const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || InUse(file.get())) return;
  ::unlinkat(folder, name.c_str(), 0);
}

}  // namespace

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// Closes what it held before taking over the other's descriptor; without the test, assigning an
// object to itself would close the descriptor and then keep its number.
Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = other.release();
  }
  return *this;
}

// The caller now owns the descriptor and must close it; -1 keeps the destructor from doing so.
int Descriptor::release() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

int OpenFolder(const std::string& path, Descriptor& folder) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return Failed();
  folder = Descriptor(descriptor);
  return 0;
}

int OpenFolderAt(int parent, const std::string& name, Descriptor& folder) {
  // Unlike OpenFolder, refuses a link as the last part, so a name inside the folder cannot lead
  // out of it.
  const int descriptor = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return Failed();
  folder = Descriptor(descriptor);
  return 0;
}

int ListEveryName(int folder, std::vector<std::string>& names) {
  names.clear();
  // Opens the folder a second time: closedir closes the descriptor it was given, and the caller's
  // must stay open with its reading position unmoved.
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
  if (entries == nullptr) {
    const int failure = Failed();
    if (listing >= 0) ::close(listing);
    return failure;
  }
  errno = 0;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
    // readdir returns null both at the end and on an error, and only errno tells them apart; it is
    // cleared again because adding the name may have set it.
    errno = 0;
  }
  const int failure = errno;
  ::closedir(entries);
  return failure;
}

int ListNames(int folder, std::vector<std::string>& files, std::vector<std::string>* folders,
              std::vector<std::string>* others) {
  files.clear();
  if (folders != nullptr) folders->clear();
  if (others != nullptr) others->clear();
  std::vector<std::string> names;
  if (const int failure = ListEveryName(folder, names); failure != 0) return failure;
  for (const std::string& name : names) {
    struct stat info {};
    // An entry that vanished since the listing is passed over and does not fail the whole list.
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode)) {
      files.push_back(name);
    } else if (S_ISDIR(info.st_mode)) {
      if (folders != nullptr) folders->push_back(name);
    } else if (others != nullptr) {
      others->push_back(name);
    }
  }
  return 0;
}

// Callers tell the cases apart by the error: ELOOP a link, EISDIR a folder, EINVAL another kind,
// EFBIG more than `most` bytes. After a failure `bytes` may hold a part of the file.
int ReadFileAt(int folder, const std::string& name, std::string& bytes, std::size_t most) {
  bytes.clear();
  // Without blocking, so that a FIFO of the name cannot hang the start.
  const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return Failed();
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Failed();
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  if (static_cast<std::size_t>(info.st_size) > most) return EFBIG;
  char buffer[kChunk];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed();
    if (got == 0) return 0;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // Checked again while reading, since the file can grow after its size was taken.
    if (bytes.size() > most) return EFBIG;
  }
}

int WriteNewFileAt(int folder, const std::string& name, std::string_view bytes) {
  std::string temporary;
  Descriptor file;
  if (const int failure = FillTemporary(folder, name, bytes, temporary, file); failure != 0) return failure;
  const int failure = PublishAt(folder, temporary, name);
  ::unlinkat(folder, temporary.c_str(), 0);  // (gone already after a rename)
  // Flushes the folder as well: the file's own flush does not cover the entry that names it.
  FlushFolder(folder);
  return failure;
}

int ReplaceFileAt(int folder, const std::string& name, std::string_view bytes, std::string_view expected,
                  Permissions permissions) {
  struct stat old {};
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) return Failed();
  if (!S_ISREG(old.st_mode)) return EAGAIN;
  std::string temporary;
  Descriptor file;
  if (const int failure = FillTemporary(folder, name, bytes, temporary, file); failure != 0) return failure;
  // (A fresh file has them already: made as an editor makes one.)
  int failure = permissions == Permissions::TheOldFiles ? TakeOver(file.get(), old) : 0;
  std::string now;
  // Compared as late as possible, just before the rename. Reading stops past the expected size, so
  // a file that grew fails with EFBIG and, like any other difference, becomes EAGAIN.
  if (failure == 0 && (ReadFileAt(folder, name, now, expected.size()) != 0 || now != expected)) failure = EAGAIN;
  if (failure == 0 && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) failure = Failed();
  if (failure != 0) ::unlinkat(folder, temporary.c_str(), 0);
  FlushFolder(folder);
  return failure;
}

int RemoveFileAt(int folder, const std::string& name) {
  if (::unlinkat(folder, name.c_str(), 0) != 0) return Failed();
  return 0;
}

int RemoveFolderOfFilesAt(int parent, const std::string& name) {
  Descriptor folder;
  if (const int failure = OpenFolderAt(parent, name, folder); failure != 0) return failure;
  std::vector<std::string> files, folders, others;
  if (const int failure = ListNames(folder.get(), files, &folders, &others); failure != 0) return failure;
  // Tested before anything is deleted, so a folder with folders in it is left complete.
  if (!folders.empty()) return ENOTEMPTY;
  files.insert(files.end(), others.begin(), others.end());
  for (const std::string& file : files) {
    if (::unlinkat(folder.get(), file.c_str(), 0) != 0 && errno != ENOENT) return Failed();
  }
  return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : Failed();
}

void FlushFolder(int folder) { ::fsync(folder); }

// For UNIT7.DAT the length must be 1 + 9 + 1 + 6 = 17, as in .unit7.dat.aB3xY9. The length is
// tested first, which keeps the later indexing in range. Case is ignored because a file may be
// replaced under the learner's spelling of its name.
bool IsTemporaryNameFor(std::string_view candidate, std::string_view name) {
  if (candidate.size() != 1 + name.size() + 1 + kTemporaryLetters || candidate[0] != '.' ||
      ::strncasecmp(candidate.data() + 1, name.data(), name.size()) != 0 || candidate[1 + name.size()] != '.') {
    return false;
  }
  return candidate.substr(name.size() + 2).find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

std::string TemporaryNameFor(std::string_view name) {
  // Seeded once per process. Two equal names remain possible; CreateTemporary settles that by
  // trying again.
  static std::mt19937 random{std::random_device{}()};
  std::string candidate(1, '.');
  candidate.append(name).push_back('.');
  for (std::size_t i = 0; i < kTemporaryLetters; ++i)
    candidate += kTemporaryAlphabet[random() % kTemporaryAlphabet.size()];
  return candidate;
}

void RemoveLeftoversAt(int folder, const std::vector<std::string>& names) {
  std::vector<std::string> entries;
  if (ListEveryName(folder, entries) != 0) return;
  for (const std::string& entry : entries) {
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& name) { return IsTemporaryNameFor(entry, name); })) {
      continue;
    }
    struct stat info {};
    // Only entries of the user running this are removed; one that merely looks like a temporary
    // file but belongs to someone else stays.
    if (::fstatat(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != ::geteuid()) continue;
    if (S_ISDIR(info.st_mode)) RemoveLeftoverFolder(folder, entry);
    if (S_ISREG(info.st_mode)) RemoveLeftoverFile(folder, entry);
  }
}

mode_t CurrentUmask() {
  // The umask can be read only by setting it, so it is 0 for a moment in the whole process; call
  // this while no other thread is making files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace pc::course
