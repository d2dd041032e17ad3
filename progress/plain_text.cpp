#include "progress/plain_text.h"

#include "pc/code_page.h"

namespace progress {
namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;
constexpr unsigned char kFirstUpperHalf = 0x80;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
// C1 controls are U+0080 to U+009F: in UTF-8, 0xC2 then 0x80 to 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kLastC1 = 0x9F;

bool IsControl(unsigned char code) { return code < kFirstPrintable || code == kDelete; }

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuation; }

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
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto code = static_cast<unsigned char>(utf8[i]);
    if (IsControl(code)) {
      text += '?';
    } else if (code == kC1Lead && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= kContinuation &&
               static_cast<unsigned char>(utf8[i + 1]) <= kLastC1) {
      text += '?';
      ++i;
    } else {
      text += utf8[i];
    }
  }
  return text;
}

std::string AsciiOf(std::string_view utf8) {
  std::string ascii;
  for (const char byte : pc::Utf8ToCp437(utf8)) {
    const auto code = static_cast<unsigned char>(byte);
    if (IsControl(code)) {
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
