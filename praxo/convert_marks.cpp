#include "praxo/convert_marks.h"

#include <string_view>

namespace praxo {
namespace {

constexpr char kAcute = '\'';
constexpr char kDiaeresis = ':';
constexpr char kTilde = '~';

constexpr std::string_view kAcuteLetters = "aeiou!?";
constexpr std::string_view kAcuteCharacters = "\xA0\x82\xA1\xA2\xA3\xAD\xA8";  // á é í ó ú ¡ ¿
constexpr char kDiaeresisLetter = 'u';
constexpr char kUWithDiaeresis = '\x81';
constexpr char kTildeLetter = 'n';
constexpr char kNWithTilde = '\xA4';

}  // namespace

void ConvertMarks(std::string& text) {
  // The length before the conversion: positions beyond the shrunk text hold
  // nothing and are passed over.
  const std::size_t length = text.size();
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= text.size()) continue;
    const char mark = text[k];
    char& letter = text[k - 1];
    if (mark == kAcute) {
      const std::size_t at = kAcuteLetters.find(letter);
      if (at != std::string_view::npos) letter = kAcuteCharacters[at];
    } else if (mark == kDiaeresis) {
      if (letter == kDiaeresisLetter) letter = kUWithDiaeresis;
    } else if (mark == kTilde) {
      if (letter == kTildeLetter) letter = kNWithTilde;
    } else {
      continue;
    }
    text.erase(k, 1);
  }
}

}  // namespace praxo
