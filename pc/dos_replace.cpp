// ReplaceWholeFile (pc/dos.h): a whole file replaced in one step, so that
// no way out of the program leaves it half written, and nothing is written
// through a name the service did not make itself. A file that no new file
// can replace is rewritten in its place instead (pc/dos_in_place.cpp).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if __has_include(<linux/fs.h>) && !defined(__EMSCRIPTEN__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "pc/course/folder_files.h"
#include "pc/dos.h"
#include "pc/dos_host.h"

namespace pc::dos {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".$$$";
constexpr std::size_t kTemporaryDigits = 6;
constexpr std::uint32_t kTemporaryNumbers = 0xFFFFFF;  // six hexadecimal digits
constexpr int kNameAttempts = 100;
constexpr int kMostLinks = 8;
constexpr mode_t kPermissionBits = 07777;
constexpr const char* kPauseHook = "LEXOR_TEST_REPLACE_PAUSE";
constexpr std::string_view kPausedLine = "paused\n";
constexpr std::size_t kChunk = 4096;

// A descriptor that is closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }
  void reset() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
  }

 private:
  int descriptor_;
};

// Where a file really is: its folder and its name in it.
struct Place {
  std::string folder;
  std::string name;
  std::vector<uid_t> linkOwners;  // owners of the links that led there
};

// Follows the symbolic links from a path to the file they lead to.
std::uint16_t FindPlace(const std::string& start, Place& place) {
  fs::path path = start;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    if (links == kMostLinks) return error::kAccessDenied;
    std::error_code failed;
    const fs::path target = fs::read_symlink(path, failed);
    if (failed) return error::kAccessDenied;
    place.linkOwners.push_back(info.st_uid);
    path = path.parent_path() / target;  // an absolute target replaces the folder
  }
  place.folder = path.parent_path().empty() ? "." : path.parent_path().string();
  place.name = path.filename().string();
  return place.name.empty() ? error::kPathNotFound : error::kNone;
}

// A link is followed for the user who made it, or to a file of its maker.
bool LinksMayBeFollowed(const Place& place, uid_t fileOwner) {
  for (const uid_t owner : place.linkOwners) {
    if (owner != ::geteuid() && owner != fileOwner) return false;
  }
  return true;
}

// A temporary name: the file's name, a dot, six hexadecimal digits, ".$$$".
std::string TemporaryName(std::string_view name) {
  static std::mt19937 random{std::random_device{}()};
  char number[kTemporaryDigits + 1];
  std::snprintf(number, sizeof number, "%06X", static_cast<unsigned>(random() & kTemporaryNumbers));
  return std::string(name) + "." + number + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view candidate, std::string_view name) {
  if (candidate.size() != name.size() + 1 + kTemporaryDigits + kTemporarySuffix.size() ||
      !candidate.starts_with(name) || candidate[name.size()] != '.' || !candidate.ends_with(kTemporarySuffix)) {
    return false;
  }
  const std::string_view number = candidate.substr(name.size() + 1, kTemporaryDigits);
  return number.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

// A program killed in the moment between naming its new file and putting
// it in place leaves that file behind; the next replacement removes it.
void RemoveLeftovers(int folder, std::string_view name) {
  std::vector<std::string> entries;
  if (course::ListEveryName(folder, entries) != 0) return;
  for (const std::string& entry : entries) {
    if (IsTemporaryName(entry, name)) ::unlinkat(folder, entry.c_str(), 0);
  }
}

// A new file under a fresh name in the folder: never one that is there
// already, never through a link.
int CreateNamed(int folder, std::string_view name, std::string& made) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = TemporaryName(name);
    const int descriptor =
        ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (descriptor >= 0) made = candidate;
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The new file: unnamed where the disk allows (`made` stays empty), else
// under a fresh name.
int CreateNewFile(int folder, std::string_view name, std::string& made) {
  const int descriptor = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
  return descriptor >= 0 ? descriptor : CreateNamed(folder, name, made);
}

// Gives an unnamed file a fresh name in its folder (a name that is there
// already is never taken over).
bool LinkUnnamed(int descriptor, int folder, std::string_view name, std::string& made) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = TemporaryName(name);
    // Without /proc, the same with the privilege that the second way takes.
    const bool linked = ::linkat(AT_FDCWD, self.c_str(), folder, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                        (errno != EEXIST && ::linkat(descriptor, "", folder, candidate.c_str(), AT_EMPTY_PATH) == 0);
    if (linked) {
      made = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Whether the file still holds exactly what it held when it was read.
bool StillHolds(int folder, const std::string& name, std::string_view expected) {
  const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) != expected.size()) {
    return false;
  }
  std::string contents;
  char buffer[kChunk];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
    if (contents.size() > expected.size()) return false;
  }
  return contents == expected;
}

bool IsFifo(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 && S_ISFIFO(info.st_mode);
}

// The test hook of pc/dos.h: stops here until the test lets go. It takes
// nothing but a FIFO: any other file of the name is left as it is.
void PauseForTest() {
  const char* fifo = std::getenv(kPauseHook);
  if (fifo == nullptr || *fifo == '\0') return;
  struct stat info {};
  if (::stat(fifo, &info) != 0 || !S_ISFIFO(info.st_mode)) return;
  {
    const Descriptor out(::open(fifo, O_WRONLY | O_CLOEXEC));
    if (!out.valid() || !IsFifo(out.get())) return;
    WriteAll(out.get(), kPausedLine.data(), kPausedLine.size());
  }
  const Descriptor in(::open(fifo, O_RDONLY | O_CLOEXEC));
  if (!in.valid() || !IsFifo(in.get())) return;
  char drained[kChunk];
  while (::read(in.get(), drained, sizeof drained) > 0) {
  }
}

// The new file takes the old one's place; the folder is flushed so that
// the new name lasts.
std::uint16_t PutInPlace(int folder, const std::string& temporary, const std::string& name) {
  if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    const std::uint16_t result = ErrorFromErrno(errno);
    ::unlinkat(folder, temporary.c_str(), 0);
    return result;
  }
  // A disk that could not keep the new name (the page's storage refusing
  // it, say) has not taken the write.
  if (::fsync(folder) != 0 && errno == EIO) return error::kWriteFailure;
  return error::kNone;
}

// Whether the folder's names cannot be changed (an append-only or immutable
// folder): a new file could be made there but never put in place, nor
// removed again.
bool KeepsItsNames(int folder) {
#ifdef FS_IOC_GETFLAGS
  int flags = 0;
  if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
#endif
  (void)folder;
  return false;
}

// Why a new file cannot be made beside the old one that a rewrite in place
// may still get past: the folder cannot be written.
bool FolderRefused(int error) { return error == EACCES || error == EPERM; }

// The old file's permissions and owner for the new one.
bool TakeOver(int descriptor, const struct stat& old) {
  struct stat made {};
  if (::fstat(descriptor, &made) != 0) return false;
  // Changing the owner clears set-user-ID bits: the owner first, then the mode.
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      ::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  return ::fchmod(descriptor, old.st_mode & kPermissionBits) == 0;
}

}  // namespace

std::uint16_t ReplaceWholeFile(std::string_view name, std::string_view contents,
                               std::optional<std::string_view> expected) {
  if (!IsPlainFileName(name)) return error::kPathNotFound;
  // Resolved first, so that a file found without regard to case is
  // replaced under its own spelling, not joined by a second one.
  Place place;
  if (const std::uint16_t result = FindPlace(Resolve(name), place); result != error::kNone) return result;
  const Descriptor folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return ErrorFromErrno(errno);

  struct stat old {};
  const bool exists = ::fstatat(folder.get(), place.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!place.linkOwners.empty() && (!exists || !LinksMayBeFollowed(place, old.st_uid))) return error::kAccessDenied;
  // A file without write permission is read-only, as a DOS file with that
  // attribute: it is not replaced, whoever runs the program.
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) return error::kAccessDenied;
  if (!exists && expected) return error::kSharingViolation;

  const auto inPlace = [&] {
    return exists ? RewriteInPlace(folder.get(), place.folder, place.name, old, contents, expected)
                  : error::kAccessDenied;
  };
  if (KeepsItsNames(folder.get())) return inPlace();
  RemoveLeftovers(folder.get(), place.name);
  std::string temporary;  // the new file's name, once it has one
  Descriptor file(CreateNewFile(folder.get(), place.name, temporary));
  if (!file.valid()) return FolderRefused(errno) ? inPlace() : ErrorFromErrno(errno);
  const bool unnamed = temporary.empty();

  // A new file that cannot have the old one's owner and group (a group the
  // user is not in, another user's file) gives way to a rewrite in place.
  if (exists && !TakeOver(file.get(), old)) {
    if (!temporary.empty()) ::unlinkat(folder.get(), temporary.c_str(), 0);
    file.reset();
    return inPlace();
  }
  std::uint16_t result = WriteAll(file.get(), contents.data(), contents.size());
  if (result == error::kNone && ::fsync(file.get()) != 0) result = error::kWriteFailure;
  if (result == error::kNone) PauseForTest();
  if (result == error::kNone && expected && !StillHolds(folder.get(), place.name, *expected)) {
    result = error::kSharingViolation;
  }
  if (result == error::kNone && unnamed && !LinkUnnamed(file.get(), folder.get(), place.name, temporary)) {
    result = ErrorFromErrno(errno);
  }
  if (result != error::kNone) {
    if (!temporary.empty()) ::unlinkat(folder.get(), temporary.c_str(), 0);
    return result;
  }
  return PutInPlace(folder.get(), temporary, place.name);
}

}  // namespace pc::dos
