/*
 * Serves program file calls with POSIX descriptors, turning each failure into a DOS error number.
 * Names are checked as plain, then matched without regard to case in the configured directory,
 * before a system call sees them. Open puts the descriptor in the shared machine state under a new
 * handle; Read, Write and Seek look it up there, and Close flushes what was written and drops the
 * entry. Rename, Delete and ReadWholeFile work from names.
 */
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/dos.h"
#include "pc/dos_host.h"
#include "pc/machine_state.h"
#include "pc/write_all.h"

namespace pc::dos {

// Errors not listed fall to access denied, so EACCES, EPERM and EROFS need no case of their own.
std::uint16_t ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT: return error::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return error::kPathNotFound;
    case EMFILE:
    case ENFILE: return error::kTooManyOpenFiles;
    case ENOSPC:
    case EFBIG:
    case EIO:
    case EDQUOT: return error::kWriteFailure;
    default: return error::kAccessDenied;
  }
}

namespace {

std::string InDirectory(std::string_view name) {
  return detail::State().settings.directory + "/" + std::string(name);
}

}  // namespace

// An exact match wins without a scan; otherwise the first entry that strcasecmp accepts is taken.
// With only "Data.txt" there, "DATA.TXT" gives the path of "Data.txt", so creating it truncates
// that file instead of adding a second one.
std::string Resolve(std::string_view name) {
  std::string exact = InDirectory(name);
  struct stat info {};
  if (::stat(exact.c_str(), &info) == 0) return exact;
  DIR* directory = ::opendir(detail::State().settings.directory.c_str());
  if (directory == nullptr) return exact;
  std::string found;
  const std::string wanted(name);
  while (dirent* entry = ::readdir(directory)) {
    if (::strcasecmp(entry->d_name, wanted.c_str()) == 0) {
      found = InDirectory(entry->d_name);
      break;
    }
  }
  ::closedir(directory);
  return found.empty() ? exact : found;
}

std::uint16_t WriteAll(int descriptor, const void* buffer, std::size_t count) {
  const int failure = pc::WriteAll(descriptor, std::string_view(static_cast<const char*>(buffer), count));
  if (failure == 0) return error::kNone;
  // Narrows the mapping to two results: ENOSPC, and even ENOENT, become a write failure, while
  // EBADF stays access denied.
  return ErrorFromErrno(failure) == error::kAccessDenied ? error::kAccessDenied : error::kWriteFailure;
}

namespace {

// The pointer refers into the table itself, so it must not be used after Close erases the entry.
detail::OpenFile* Find(Handle handle) {
  auto& files = detail::State().files;
  const auto it = files.find(handle);
  return it == files.end() ? nullptr : &it->second;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // The length 3 is given because the set contains a NUL, at which a plain literal would end. A
  // name with a NUL inside would otherwise pass and be cut short by c_str().
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::uint16_t Open(std::string_view name, OpenMode mode, Handle& handle) {
  // A file takes time to reach, and a PC's display shows its memory all the
  // while: what the program has drawn so far is on the screen meanwhile.
  detail::ShowScreen();
  if (!IsPlainFileName(name)) return error::kPathNotFound;
  const std::string path = Resolve(name);
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::Write: flags |= O_WRONLY; break;
    case OpenMode::Create: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
  }
  // Opened without blocking, so that a FIFO or device of that name cannot
  // hang the program; only plain files are files here.
  const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK, kNewFileMode);
  if (descriptor < 0) return ErrorFromErrno(errno);
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return error::kAccessDenied;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  detail::MachineState& state = detail::State();
  // The handle is assigned only on success; after an error the caller's variable keeps its old
  // value.
  handle = state.nextHandle++;
  state.files[handle] = {descriptor, false};
  return error::kNone;
}

std::uint16_t Read(Handle handle, void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  detail::OpenFile* file = Find(handle);
  if (file == nullptr) return error::kInvalidHandle;
  auto* bytes = static_cast<char*>(buffer);
  // A single read may return fewer bytes than asked, so the loop goes on until the count is met or
  // the file ends. The end is no error: the caller sees it as got < count.
  while (got < count) {
    const ssize_t read = ::read(file->descriptor, bytes + got, count - got);
    if (read < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno);
    }
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  return error::kNone;
}

std::uint16_t ReadExactly(Handle handle, void* buffer, std::size_t count) {
  std::size_t got = 0;
  const std::uint16_t result = Read(handle, buffer, count, got);
  if (result != error::kNone) return result;
  // With 128 bytes asked and 100 left, this reports a read past the end; the 100 bytes are in the
  // buffer and the position has moved.
  return got == count ? error::kNone : error::kReadPastEnd;
}

std::uint16_t Write(Handle handle, const void* buffer, std::size_t count) {
  detail::OpenFile* file = Find(handle);
  if (file == nullptr) return error::kInvalidHandle;
  // Set before writing, so that Close also flushes after a write that failed halfway.
  file->written = true;
  return WriteAll(file->descriptor, buffer, count);
}

std::uint16_t Seek(Handle handle, std::uint32_t position) {
  detail::OpenFile* file = Find(handle);
  if (file == nullptr) return error::kInvalidHandle;
  if (::lseek(file->descriptor, static_cast<off_t>(position), SEEK_SET) < 0) return ErrorFromErrno(errno);
  return error::kNone;
}

std::uint16_t Close(Handle handle) {
  detail::OpenFile* file = Find(handle);
  if (file == nullptr) return error::kInvalidHandle;
  std::uint16_t result = error::kNone;
  if (file->written && ::fsync(file->descriptor) != 0) result = error::kWriteFailure;
  if (::close(file->descriptor) != 0 && result == error::kNone) result = error::kWriteFailure;
  // The entry goes even when flushing or closing failed, so a second Close of the handle returns
  // kInvalidHandle.
  detail::State().files.erase(handle);
  return result;
}

std::uint16_t Rename(std::string_view from, std::string_view to) {
  if (!IsPlainFileName(from) || !IsPlainFileName(to)) return error::kPathNotFound;
  const std::string source = Resolve(from);
  const std::string target = Resolve(to);
  if (::rename(source.c_str(), target.c_str()) != 0) return ErrorFromErrno(errno);
  // Make the new name itself durable.
  const int directory = ::open(detail::State().settings.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened, so a directory that cannot be opened or flushed does not
  // change the result.
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return error::kNone;
}

std::uint16_t Delete(std::string_view name) {
  if (!IsPlainFileName(name)) return error::kPathNotFound;
  if (::unlink(Resolve(name).c_str()) != 0) return ErrorFromErrno(errno);
  return error::kNone;
}

std::uint16_t ReadWholeFile(std::string_view name, std::string& contents) {
  contents.clear();
  Handle handle = 0;
  if (const auto result = Open(name, OpenMode::Read, handle); result != error::kNone) return result;
  constexpr std::size_t kChunk = 4096;
  char buffer[kChunk];
  std::size_t got = 0;
  std::uint16_t result = error::kNone;
  do {
    result = Read(handle, buffer, kChunk, got);
    // Appended before the result is checked: bytes read ahead of an error stay in contents. A file
    // of 5000 bytes takes two rounds, 4096 and 904; one of exactly 4096 needs a second round that
    // gets 0.
    contents.append(buffer, got);
  } while (result == error::kNone && got == kChunk);
  const std::uint16_t closed = Close(handle);
  return result != error::kNone ? result : closed;
}

}  // namespace pc::dos
