#pragma once
// How the DOS file services reach the host's files: shared by the files of
// pc/ that implement pc/dos.h. Not for programs.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc::dos {

inline constexpr mode_t kNewFileMode = 0644;

// The DOS error number for a host error (errno).
std::uint16_t ErrorFromErrno(int error);

// The path for a plain name: the file of exactly that name in the current
// directory, or else one whose name differs only in case (DOS names have no
// case), or else the name as given.
std::string Resolve(std::string_view name);

// Writes all bytes, going on after interruptions; 5 or 101 on failure.
std::uint16_t WriteAll(int descriptor, const void* buffer, std::size_t count);

// The whole file `name` of the open folder (whose path is `folderPath`),
// the one `old` describes, rewritten in its own place with a copy of its
// old bytes kept in the machine's state folder meanwhile (pc/dos_in_place
// .cpp): for a file that no new file can replace. Only while it holds
// `expected`, when given (else 32); 5 without a state folder, for a file of
// several names, or one that cannot be written.
std::uint16_t RewriteInPlace(int folder, const std::string& folderPath, const std::string& name,
                             const struct stat& old, std::string_view contents,
                             std::optional<std::string_view> expected);

// Settles the copies that rewrites in place killed on the way left in the
// state folder: the old bytes put back where the file holds neither the old
// nor the new ones, and the copy removed. A rewrite still going on (in
// another program) is left alone.
void RecoverInterruptedRewrites(const std::string& stateFolder);

}  // namespace pc::dos
