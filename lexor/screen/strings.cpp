// The string operations the screens build their texts with.
#include <limits>
#include <string>

#include "lexor/screen/text.h"

namespace lexor {

namespace {
bool IsDigit(std::uint8_t ch) { return ch >= '0' && ch <= '9'; }
constexpr std::uint8_t kCaseDistance = 'a' - 'A';
constexpr long kDecimalBase = 10;
}  // namespace

Text IntToText(std::uint16_t n) { return Text(std::to_string(n)); }

// A result of 0 can mean the number zero or a text that is no number. Only leading blanks are
// skipped: "12 " gives 0, because the trailing blank is not a digit.
std::int16_t TextToInt(const Text& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Nothing but blanks, or a sign alone, ends here.
  if (i == text.size()) return 0;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return 0;
    value = value * kDecimalBase + (text[i] - '0');
    // Too large for 16 bits is not a number.
    if (value > std::numeric_limits<std::int16_t>::max() + 1L) return 0;
  }
  // The loop lets 32768 through because "-32768" is valid and its sign is applied only now;
  // without the minus, 32768 is turned down by the next test.
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(value);
}

Text UpperCase(const Text& text) {
  Text upper;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t ch = text[i];
    upper.push_back(ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - kCaseDistance) : ch);
  }
  return upper;
}

Text RepeatChar(std::uint8_t ch, std::uint8_t n) {
  Text repeated;
  for (int i = 0; i < n; ++i) repeated.push_back(ch);
  return repeated;
}

Text StripChar(const Text& text, std::uint8_t ch) {
  Text stripped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ch) stripped.push_back(text[i]);
  }
  return stripped;
}

// For "abc" in width 8, left is (8 - 3) / 2 = 2, the text brings the size to 5, and the loop adds
// 3 more fills. A text of width characters or more gets left = 0 and is cut by substr. The loop
// ends because width is at most 255, which a Text can hold.
Text CentrePad(const Text& text, std::uint8_t fill, std::uint8_t width) {
  const std::size_t left = text.size() < width ? (width - text.size()) / 2 : 0;
  Text padded = RepeatChar(fill, static_cast<std::uint8_t>(left));
  padded.append(text.view().substr(0, width - left));
  while (padded.size() < width) padded.push_back(fill);
  return padded;
}

}  // namespace lexor
