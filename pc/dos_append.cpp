#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/dos.h"
#include "pc/dos_host.h"
#include "pc/machine_state.h"

namespace pc::dos {
namespace {

constexpr char kLineEnd = '\n';

// Closes a descriptor at the end of its scope.
class OpenDescriptor {
 public:
  explicit OpenDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~OpenDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenDescriptor(const OpenDescriptor&) = delete;
  OpenDescriptor& operator=(const OpenDescriptor&) = delete;
  int get() const { return descriptor_; }
  // Closes it now; false when the close reports a failure.
  bool Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

// A folder without write permission is a write-protected disk, whoever
// runs the program.
bool FolderWritable() {
  struct stat folder {};
  return ::stat(detail::State().settings.directory.c_str(), &folder) == 0 && (folder.st_mode & S_IWUSR) != 0;
}

void FlushFolder() {
  const int folder = ::open(detail::State().settings.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

// Whether the file's last byte ends a line (true for an empty file).
bool EndsWithLineEnd(int descriptor, off_t size) {
  char last = kLineEnd;
  return size == 0 || ::pread(descriptor, &last, 1, size - 1) != 1 || last == kLineEnd;
}

}  // namespace

std::uint16_t AppendLine(std::string_view name, std::string_view line, std::string_view header) {
  detail::ShowScreen();
  if (!IsPlainFileName(name)) return error::kPathNotFound;
  const std::string path = Resolve(name);
  constexpr int kAppend = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int descriptor = ::open(path.c_str(), kAppend);
  bool made = false;
  if (descriptor < 0 && errno == ENOENT) {
    if (!FolderWritable()) return error::kAccessDenied;
    descriptor = ::open(path.c_str(), kAppend | O_CREAT | O_EXCL, kNewFileMode);
    made = descriptor >= 0;
    // Made by another program in the meantime: added to like any other.
    if (descriptor < 0 && errno == EEXIST) descriptor = ::open(path.c_str(), kAppend);
  }
  if (descriptor < 0) return ErrorFromErrno(errno);
  OpenDescriptor file(descriptor);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0) {
    return error::kAccessDenied;
  }

  std::string bytes;
  if (info.st_size == 0) {
    bytes.append(header).push_back(kLineEnd);
  } else if (!EndsWithLineEnd(file.get(), info.st_size)) {
    bytes.push_back(kLineEnd);
  }
  bytes.append(line).push_back(kLineEnd);
  std::uint16_t result = WriteAll(file.get(), bytes.data(), bytes.size());
  // A line only partly written (the disk filled up on the way) is taken
  // back, so that it cannot pass for a whole one.
  if (result != error::kNone && ::ftruncate(file.get(), info.st_size) != 0) result = error::kWriteFailure;
  if (result == error::kNone && ::fsync(file.get()) != 0) result = error::kWriteFailure;
  if (!file.Close() && result == error::kNone) result = error::kWriteFailure;
  if (made) FlushFolder();
  return result;
}

}  // namespace pc::dos
