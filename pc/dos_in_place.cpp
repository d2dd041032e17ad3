// RewriteInPlace and RecoverInterruptedRewrites (pc/dos_host.h): a whole
// file rewritten in its own place, for the files that cannot be replaced by
// a new one (a folder the user cannot write, a file whose owner or group a
// new file cannot have), as safely as the file system allows.
//
// A copy of the old bytes goes first into a file of the user's state
// folder, with where the file is and what it is to hold, and is flushed;
// then the file is overwritten and flushed; then the copy is removed. A
// program killed on the way leaves the copy: the next start puts the old
// bytes back when the file holds neither the old nor the new ones, and
// removes the copy. The copy is locked while its rewrite goes on, so that
// another start leaves a rewrite in progress alone.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "pc/course/folder_files.h"
#include "pc/course/sha256.h"
#include "pc/dos.h"
#include "pc/dos_host.h"
#include "pc/machine_state.h"

namespace pc::dos {
namespace {

namespace fs = std::filesystem;
using course::Descriptor;

constexpr std::string_view kCopyPrefix = "rewrite-";
constexpr std::string_view kCopyHeading = "lexor-spanish rewrite 1\n";
constexpr std::size_t kCopyDigits = 8;
constexpr int kNameAttempts = 100;
constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;
constexpr std::size_t kChunk = 4096;
constexpr std::size_t kLargestFile = 64 * 1024 * 1024;  // larger than any file a program here rewrites

// What a copy in the state folder records.
struct RewriteRecord {
  std::string folder;  // the file's folder, absolute
  std::string name;
  dev_t device = 0;
  ino_t inode = 0;
  std::string oldHash, newHash;
  std::string oldBytes;
};

// A field: its key, the length of its value, a line end, the value, a line end.
void AddField(std::string& text, std::string_view key, std::string_view value) {
  text.append(key).append(" ").append(std::to_string(value.size())).append("\n").append(value).append("\n");
}

bool TakeField(std::string_view& text, std::string_view key, std::string& value) {
  if (!text.starts_with(key) || text.size() <= key.size() || text[key.size()] != ' ') return false;
  text.remove_prefix(key.size() + 1);
  std::size_t length = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (failed != std::errc() || end == text.data() + text.size() || *end != '\n') return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  if (text.size() < length + 1 || text[length] != '\n') return false;
  value = std::string(text.substr(0, length));
  text.remove_prefix(length + 1);
  return true;
}

std::string Encode(const RewriteRecord& record) {
  std::string text(kCopyHeading);
  AddField(text, "folder", record.folder);
  AddField(text, "name", record.name);
  AddField(text, "file", std::to_string(record.device) + " " + std::to_string(record.inode));
  AddField(text, "new", record.newHash);
  AddField(text, "old", record.oldHash);
  AddField(text, "bytes", record.oldBytes);
  return text;
}

// A whole copy: every field there, and the old bytes as their hash says
// (a copy cut short by a kill is not one).
bool Decode(std::string_view text, RewriteRecord& record) {
  if (!text.starts_with(kCopyHeading)) return false;
  text.remove_prefix(kCopyHeading.size());
  std::string file;
  if (!TakeField(text, "folder", record.folder) || !TakeField(text, "name", record.name) ||
      !TakeField(text, "file", file) || !TakeField(text, "new", record.newHash) ||
      !TakeField(text, "old", record.oldHash) || !TakeField(text, "bytes", record.oldBytes) || !text.empty()) {
    return false;
  }
  unsigned long long device = 0, inode = 0;
  if (std::sscanf(file.c_str(), "%llu %llu", &device, &inode) != 2) return false;
  record.device = static_cast<dev_t>(device);
  record.inode = static_cast<ino_t>(inode);
  return course::Sha256Hex(record.oldBytes) == record.oldHash;
}

int WriteAt(int descriptor, std::string_view bytes) {
  off_t at = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return 0;
}

int ReadAll(int descriptor, std::string& bytes) {
  bytes.clear();
  char buffer[kChunk];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(descriptor, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    bytes.append(buffer, static_cast<std::size_t>(got));
    at += got;
    if (bytes.size() > kLargestFile) return EFBIG;
  }
}

// The file's bytes replaced by `bytes` in place, and flushed.
int Overwrite(int descriptor, std::string_view bytes) {
  if (const int failure = WriteAt(descriptor, bytes); failure != 0) return failure;
  if (::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) return errno;
  return ::fsync(descriptor) == 0 ? 0 : errno;
}

// The state folder, made private where it is missing; never through a link
// at its own name.
int OpenStateFolder(const std::string& path, bool make, Descriptor& folder) {
  if (make) {
    std::vector<fs::path> missing;
    for (fs::path at = path; !at.empty() && at != at.root_path(); at = at.parent_path()) {
      struct stat info {};
      if (::lstat(at.c_str(), &info) == 0) break;
      missing.push_back(at);
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
      if (::mkdir(at->c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) return errno;
    }
  }
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return errno;
  folder = Descriptor(descriptor);
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || info.st_uid != ::geteuid()) return EACCES;
  return 0;
}

std::string CopyName() {
  static std::mt19937 random{std::random_device{}()};
  char digits[kCopyDigits + 1];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(random()));
  return std::string(kCopyPrefix) + digits;
}

// A new copy file in the state folder, locked.
int CreateCopy(int state, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = CopyName();
    const int descriptor =
        ::openat(state, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (descriptor >= 0) {
      ::flock(descriptor, LOCK_EX | LOCK_NB);
      return descriptor;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// Looks at one copy left in the state folder and settles it.
void Recover(int state, const std::string& copyName) {
  const Descriptor copy(::openat(state, copyName.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!copy.valid() || ::fstat(copy.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    return;
  }
  if (::flock(copy.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return;  // a rewrite going on
  std::string text;
  RewriteRecord record;
  if (ReadAll(copy.get(), text) != 0) return;
  // A copy cut short: the file was not touched yet.
  if (!Decode(text, record)) {
    ::unlinkat(state, copyName.c_str(), 0);
    return;
  }
  const Descriptor folder(::open(record.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const Descriptor file(
      folder.valid() ? ::openat(folder.get(), record.name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1);
  struct stat now {};
  // The file is gone or another one holds its name: the copy stays, for
  // whoever wants the old bytes.
  if (!file.valid() || ::fstat(file.get(), &now) != 0 || now.st_dev != record.device || now.st_ino != record.inode) {
    return;
  }
  std::string bytes;
  if (ReadAll(file.get(), bytes) != 0) return;
  const std::string hash = course::Sha256Hex(bytes);
  if (hash != record.newHash && hash != record.oldHash && Overwrite(file.get(), record.oldBytes) != 0) return;
  ::unlinkat(state, copyName.c_str(), 0);
  ::fsync(state);
}

}  // namespace

std::uint16_t RewriteInPlace(int folder, const std::string& folderPath, const std::string& name, const struct stat& old,
                             std::string_view contents, std::optional<std::string_view> expected) {
  const std::string& stateFolder = detail::State().settings.stateFolder;
  if (stateFolder.empty()) return error::kAccessDenied;
  const Descriptor file(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return ErrorFromErrno(errno);
  struct stat info {};
  // The very file looked at, and one of a single name: written in place, a
  // file of several names would change under all of them.
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev != old.st_dev ||
      info.st_ino != old.st_ino || info.st_nlink != 1) {
    return error::kAccessDenied;
  }
  RewriteRecord record;
  if (ReadAll(file.get(), record.oldBytes) != 0) return error::kAccessDenied;
  if (expected && record.oldBytes != *expected) return error::kSharingViolation;
  if (record.oldBytes == contents) return error::kNone;

  Descriptor state;
  if (OpenStateFolder(stateFolder, true, state) != 0) return error::kAccessDenied;
  std::error_code failed;
  record.folder = fs::absolute(folderPath, failed).lexically_normal().string();
  if (failed) return error::kAccessDenied;
  record.name = name;
  record.device = info.st_dev;
  record.inode = info.st_ino;
  record.oldHash = course::Sha256Hex(record.oldBytes);
  record.newHash = course::Sha256Hex(contents);
  std::string copyName;
  const Descriptor copy(CreateCopy(state.get(), copyName));
  if (!copy.valid()) return ErrorFromErrno(errno) == error::kAccessDenied ? error::kAccessDenied : error::kWriteFailure;
  const std::string text = Encode(record);
  if (WriteAll(copy.get(), text.data(), text.size()) != error::kNone || ::fsync(copy.get()) != 0 ||
      ::fsync(state.get()) != 0) {
    ::unlinkat(state.get(), copyName.c_str(), 0);
    return error::kWriteFailure;
  }
  if (Overwrite(file.get(), contents) != 0) {
    // The old bytes back, as a killed rewrite's next start would put them.
    if (Overwrite(file.get(), record.oldBytes) == 0) ::unlinkat(state.get(), copyName.c_str(), 0);
    return error::kWriteFailure;
  }
  ::unlinkat(state.get(), copyName.c_str(), 0);
  ::fsync(state.get());
  return error::kNone;
}

void RecoverInterruptedRewrites(const std::string& stateFolder) {
  if (stateFolder.empty()) return;
  Descriptor state;
  if (OpenStateFolder(stateFolder, false, state) != 0) return;
  std::vector<std::string> entries;
  if (course::ListEveryName(state.get(), entries) != 0) return;
  for (const std::string& entry : entries) {
    if (entry.starts_with(kCopyPrefix)) Recover(state.get(), entry);
  }
}

}  // namespace pc::dos
