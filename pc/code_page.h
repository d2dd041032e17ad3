#pragma once
// Code page 437, the PC's character set, and its Unicode counterpart.
// Used only at the edges: terminal output, typed input, UTF-8 data files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The glyph the PC shows for a screen byte: 0x00 is a blank, 0x01-0x1F and
// 0x7F are the PC's pictures (smileys, arrows, house), the rest as CP437.
char32_t GlyphOf(std::uint8_t code);

// The CP437 byte for a typed or stored character: ASCII stays as it is
// (control characters included), the upper half by the CP437 table.
// Characters that CP437 lacks give nothing.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t ch);

// Unicode for a byte of CP437 text: ASCII (with its control characters) as
// it is, the upper half by the table. The inverse of Cp437FromUnicode.
char32_t UnicodeOfText(std::uint8_t code);

// Text files. A file that is valid UTF-8 and holds at least one non-ASCII
// byte is UTF-8 (a leading byte-order mark is dropped); every other file is
// CP437 as it stands.

// DOS editors end a text file with Ctrl-Z; nothing after it is text.
inline constexpr char kEndOfText = '\x1A';
// The UTF-8 byte-order mark that some editors write before the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A text file's bytes up to its first Ctrl-Z (all of them without one).
// Ctrl-Z cannot occur inside a UTF-8 sequence, so the raw bytes can be cut
// before the encoding is decided.
std::string_view CutAtEndOfText(std::string_view bytes);

struct DecodedText {
  std::string cp437;     // the file's characters as CP437 bytes
  bool wasUtf8 = false;  // write it back as UTF-8
  bool hadByteOrderMark = false;
};
DecodedText DecodeTextFile(std::string_view bytes);

// The same decision for a file read a piece at a time: feed its bytes in
// order (a character may be split between two pieces), then ask.
class Utf8Detector {
 public:
  void Feed(std::string_view bytes);
  // Once true, no later byte changes the answer: the file is CP437.
  bool Invalid() const { return invalid_; }
  // Whether all the bytes fed are valid UTF-8 holding a non-ASCII byte.
  bool IsUtf8() const { return !invalid_ && pending_.empty() && nonAscii_; }

 private:
  std::string pending_;  // the start of a character whose rest is still to come
  bool invalid_ = false;
  bool nonAscii_ = false;
};

// CP437 text as UTF-8 (characters by UnicodeOfText).
std::string Cp437ToUtf8(std::string_view cp437);
// UTF-8 as CP437; characters that CP437 lacks become '?'.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace pc
