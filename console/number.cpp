#include "console/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace console {
namespace {

// Below this a whole number still prints with all its digits; above it the
// fixed form would run to hundreds of digits, so it prints with an exponent.
constexpr double kLargestFixed = 1e16;
constexpr std::size_t kNumberBufferSize = 64;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

struct NumberPrefix {
  double value = 0;
  std::size_t length = 0;  // characters used, 0 when there is no number
};

// Reads [blanks] [sign] digits [. digits] or [sign] . digits.
NumberPrefix ReadNumberPrefix(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t numberStart = at;
  bool anyDigit = false;
  bool nonZeroWholePart = false;
  while (at < text.size() && IsDigit(text[at])) {
    anyDigit = true;
    nonZeroWholePart = nonZeroWholePart || text[at] != '0';
    ++at;
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) {
      anyDigit = true;
      ++at;
    }
  }
  if (!anyDigit) return {};

  double magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data() + numberStart, text.data() + at, magnitude, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too many digits before the point overflows; after it, it underflows.
    magnitude = nonZeroWholePart ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return {negative ? -magnitude : magnitude, at};
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string FormatNumber(double value) {
  std::string text = std::signbit(value) && value != 0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  std::array<char, kNumberBufferSize> digits{};
  const auto format = magnitude < kLargestFixed ? std::chars_format::fixed : std::chars_format::scientific;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, format);
  text.append(digits.data(), result.ptr);
  text += ' ';
  return text;
}

double NumberValue(std::string_view text) { return ReadNumberPrefix(text).value; }

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return 0.0;
  const NumberPrefix number = ReadNumberPrefix(text);
  if (number.length == 0 || number.length != text.size()) return std::nullopt;
  return number.value;
}

}  // namespace console
