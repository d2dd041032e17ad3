#include "console/number.h"

#include <cmath>
#include <cstdlib>

#include "console/decimal.h"

namespace console {
namespace {

// Below this a whole number still prints with all its digits; above it the
// fixed form would run to hundreds of digits, so it prints with an exponent.
constexpr double kLargestFixed = 1e16;
constexpr std::size_t kExponentDigits = 2;  // at least, as in 1e+16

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
  Decimal decimal;
  for (; at < text.size() && IsDigit(text[at]); ++at) decimal.digits += text[at];
  decimal.pointPlace = static_cast<int>(decimal.digits.size());
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at) decimal.digits += text[at];
  }
  if (decimal.digits.empty()) return {};
  const double magnitude = NearestDouble(decimal);
  return {negative ? -magnitude : magnitude, at};
}

// A positive number in full: its digits with the point among them, zeros
// filling up to the point.
std::string FixedText(const Decimal& decimal) {
  const auto length = static_cast<int>(decimal.digits.size());
  if (decimal.pointPlace <= 0) return "0." + std::string(static_cast<std::size_t>(-decimal.pointPlace), '0') + decimal.digits;
  if (decimal.pointPlace >= length) return decimal.digits + std::string(static_cast<std::size_t>(decimal.pointPlace - length), '0');
  std::string text = decimal.digits;
  text.insert(static_cast<std::size_t>(decimal.pointPlace), 1, '.');
  return text;
}

// A positive number with an exponent: 1.5e+20.
std::string ScientificText(const Decimal& decimal) {
  std::string text(1, decimal.digits.front());
  if (decimal.digits.size() > 1) text.append(".").append(decimal.digits, 1);
  const int exponent = decimal.pointPlace - 1;
  text += exponent < 0 ? "e-" : "e+";
  const std::string exponentDigits = std::to_string(std::abs(exponent));
  if (exponentDigits.size() < kExponentDigits) text.append(kExponentDigits - exponentDigits.size(), '0');
  return text + exponentDigits;
}

std::string MagnitudeText(double magnitude) {
  if (std::isnan(magnitude)) return "nan";
  if (std::isinf(magnitude)) return "inf";
  if (magnitude == 0) return "0";
  const Decimal decimal = ShortestDecimal(magnitude);
  return magnitude < kLargestFixed ? FixedText(decimal) : ScientificText(decimal);
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string FormatNumber(double value) {
  std::string text = std::signbit(value) && value != 0 ? "-" : " ";
  text += MagnitudeText(std::fabs(value));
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
