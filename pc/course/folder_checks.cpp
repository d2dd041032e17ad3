/*
 * Answers two questions about where a folder lies by walking the tree one open folder at a time,
 * judging the folders actually opened and not the text of a path. IsSameOrInside climbs from the
 * inner folder by ".."; FolderOthersCanChange goes down from / and follows links itself, so that
 * the folders a link leads through are examined as well. A step that fails ends the walk: the
 * first then answers false, the second mostly names the folder it had reached.
 */
#include "pc/course/folder_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "pc/course/folder_files.h"

namespace pc::course {
namespace {

namespace fs = std::filesystem;

constexpr int kMostFolders = 4096;  // deeper than any real path
constexpr int kMostLinks = 40;      // as the kernel follows at most
constexpr std::size_t kLongestLink = 4096;

// Inode numbers repeat from one file system to another, so the device must match too.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Owned by root, mode 0775 counts as changeable and 1777 does not; owned by uid 1000, even 0755
// does, as its owner may write.
bool OthersCanChange(const struct stat& info) {
  const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0;
  return info.st_uid != 0 || othersWrite;
}

std::deque<std::string> Components(const fs::path& path) {
  std::deque<std::string> components;
  for (const fs::path& part : path.relative_path()) {
    if (!part.empty() && part != ".") components.push_back(part.string());
  }
  return components;
}

}  // namespace

bool IsSameOrInside(int inner, int outer) {
  struct stat target {};
  if (::fstat(outer, &target) != 0) return false;
  // A duplicate, because the walk closes each folder it leaves and `inner` belongs to the caller.
  Descriptor at(::dup(inner));
  for (int depth = 0; depth < kMostFolders && at.valid(); ++depth) {
    struct stat here {};
    if (::fstat(at.get(), &here) != 0) return false;
    if (SameFile(here, target)) return true;
    Descriptor up(::openat(at.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat above {};
    if (!up.valid() || ::fstat(up.get(), &above) != 0 || SameFile(above, here)) return false;  // at the root
    at = std::move(up);
  }
  return false;
}

std::string FolderOthersCanChange(const std::string& path) {
  fs::path reached = "/";
  Descriptor at(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::deque<std::string> rest = Components(fs::path(path).lexically_normal());
  int links = 0;
  while (at.valid()) {
    struct stat info {};
    if (::fstat(at.get(), &info) != 0) return reached.string();
    if (OthersCanChange(info)) return reached.string();
    if (rest.empty()) return "";
    const std::string next = rest.front();
    rest.pop_front();
    if (next == "..") {
      reached = reached.parent_path();
      at = Descriptor(::openat(at.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      continue;
    }
    struct stat entry {};
    // A part still to be made, or a file in the way (which fails as such).
    if (::fstatat(at.get(), next.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return "";
    if (!S_ISDIR(entry.st_mode) && !S_ISLNK(entry.st_mode)) return "";
    if (S_ISLNK(entry.st_mode)) {
      // A link in a folder only root can change says what root decided.
      std::string target(kLongestLink, '\0');
      const ssize_t length = ::readlinkat(at.get(), next.c_str(), target.data(), target.size());
      if (length < 0 || static_cast<std::size_t>(length) == target.size() || ++links > kMostLinks) {
        return (reached / next).string();
      }
      target.resize(static_cast<std::size_t>(length));
      const fs::path leads(target);
      std::deque<std::string> spliced = Components(leads);
      // The link's parts go before what is left: with b leading to x/y, the rest of b/c becomes x,
      // y, c. A relative link goes on from the folder that holds it.
      rest.insert(rest.begin(), spliced.begin(), spliced.end());
      if (leads.is_absolute()) {
        reached = "/";
        at = Descriptor(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      }
      continue;
    }
    reached /= next;
    at = Descriptor(::openat(at.get(), next.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  // A folder on the way could not be opened, so it cannot be vouched for, and the last one reached
  // is reported.
  return reached.string();
}

}  // namespace pc::course
