#pragma once
// SHA-256 (FIPS 180-4): the content hash the course's manifest of shipped
// versions is written in.
#include <string>
#include <string_view>

namespace pc::course {

// The hash of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace pc::course
