#include "progress/plain_text.h"

#include <cstdint>
#include <optional>

#include "pc/code_page.h"
#include "pc/utf8.h"

namespace progress {
namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
// C1 controls, U+0080 to U+009F: a terminal takes them as commands too.
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;
constexpr unsigned char kFirstUpperHalf = 0x80;  // of code page 437

// C0 and DEL, in Unicode as in code page 437.
bool IsLowControl(char32_t code) { return code < kFirstPrintable || code == kDelete; }

bool IsControl(char32_t code) { return IsLowControl(code) || (code >= kFirstC1 && code <= kLastC1); }

bool StartsCharacter(char byte) { return !pc::IsUtf8Continuation(static_cast<std::uint8_t>(byte)); }

// The bytes of the first `columns` characters.
std::size_t PrefixBytes(std::string_view utf8, std::size_t columns) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < utf8.size(); ++at) {
    if (StartsCharacter(utf8[at]) && seen++ == columns) break;
  }
  return at;
}

// The letters of code page 437's upper half from 128 (Ç) to 175 (»)
// without their marks (½ and ¼ as *); what lies beyond (lines, blocks,
// Greek) has no ASCII form.
constexpr std::string_view kPlainUpperHalf = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--**!<>";

}  // namespace

std::size_t Columns(std::string_view utf8) {
  std::size_t columns = 0;
  for (char byte : utf8) columns += StartsCharacter(byte) ? 1 : 0;
  return columns;
}

std::string PadRight(std::string_view utf8, std::size_t width, std::string_view ellipsis) {
  std::string text;
  if (Columns(utf8) > width) {
    const std::size_t kept = width > Columns(ellipsis) ? width - Columns(ellipsis) : 0;
    text = std::string(utf8.substr(0, PrefixBytes(utf8, kept))) + std::string(ellipsis);
  } else {
    text = utf8;
  }
  const std::size_t columns = Columns(text);
  if (columns < width) text.append(width - columns, ' ');
  return text;
}

std::string PadLeft(std::string_view utf8, std::size_t width) {
  const std::size_t columns = Columns(utf8);
  return std::string(columns < width ? width - columns : 0, ' ') + std::string(utf8);
}

std::string PrintableOf(std::string_view utf8) {
  std::string text;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> code = pc::DecodeUtf8(utf8, at);
    if (!code) {
      text += '?';  // a byte that is no character of its own
      ++at;
    } else if (IsControl(*code)) {
      text += '?';
    } else {
      text += utf8.substr(start, at - start);
    }
  }
  return text;
}

std::string AsciiOf(std::string_view utf8) {
  std::string ascii;
  for (const char byte : pc::Utf8ToCp437(utf8)) {
    const auto code = static_cast<unsigned char>(byte);
    if (IsLowControl(code)) {
      ascii += '?';
    } else if (code < kFirstUpperHalf) {
      ascii += byte;
    } else if (static_cast<std::size_t>(code - kFirstUpperHalf) < kPlainUpperHalf.size()) {
      ascii += kPlainUpperHalf[code - kFirstUpperHalf];
    } else {
      ascii += '?';
    }
  }
  return ascii;
}

}  // namespace progress
