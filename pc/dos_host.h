#pragma once
// How the DOS file services reach the host's files: shared by the files of
// pc/ that implement pc/dos.h. Not for programs.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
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

}  // namespace pc::dos
