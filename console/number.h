#pragma once
// Numbers as the line console reads and prints them.
#include <optional>
#include <string>
#include <string_view>

namespace console {

// A number as printed: the sign place (a blank, or '-' for a negative
// value), the number without a decimal point when it is whole, one blank
// after it. 7 gives " 7 ", -2.5 gives "-2.5 ".
std::string FormatNumber(double value);

// The value of the number at the start of a text, blanks before it skipped;
// 0 when the text does not start with a number. "3" gives 3, "2.5" 2.5,
// "1abc" 1, "esc" 0. A number too large for a double is infinite.
double NumberValue(std::string_view text);

// A whole text as a number: blanks at both ends are dropped, an empty text
// is 0, and anything but one number (sign, digits, a decimal point) is
// nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace console
