#pragma once
// UTF-8, decoded and encoded in this one place for the whole tree: text
// files, typed keys, the terminal's screen, the page's key scripts and the
// font's table all go through it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

inline constexpr std::size_t kLongestUtf8Sequence = 4;

// The bytes a character takes by its first byte: 1 to 4, or 0 for a byte
// that cannot begin one (a continuation byte; C0 and C1, which begin only
// overlong forms; F5 to FF, beyond U+10FFFF).
std::size_t Utf8SequenceLength(std::uint8_t lead);

// Whether a byte continues a character (10xxxxxx).
bool IsUtf8Continuation(std::uint8_t byte);

// The character that begins at `pos`; `pos` moves past it. Nothing, with
// `pos` where it was, when the bytes there are not one whole valid
// character: a byte that cannot begin one, a sequence cut short by the end
// of the text or broken off, an overlong form, a surrogate.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// One code point as UTF-8.
std::string EncodeUtf8(char32_t ch);

}  // namespace pc
