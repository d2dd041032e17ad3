#pragma once
// Exact conversions between decimal digits and doubles, for the numbers the
// console reads and prints. Both directions are exact: a decimal reads as
// the double nearest to it, and a double prints with the fewest digits that
// read back as the same double.
#include <iosfwd>
#include <string>

namespace console {

// A decimal number: its digits, and the place of the decimal point counted
// from the left of the digits. The value is 0.digits times 10^pointPlace:
// {"25", 1} is 2.5, {"7", 3} is 700, {"5", -1} is 0.05.
struct Decimal {
  std::string digits;  // '0' to '9' only; leading and trailing zeros allowed
  int pointPlace = 0;
  bool operator==(const Decimal&) const = default;
};
// As "0.25e1", for test messages.
std::ostream& operator<<(std::ostream& out, const Decimal& decimal);

// The double nearest to a decimal, halfway cases to the even one. A value
// beyond the largest double is infinity; one below half the smallest is 0.
double NearestDouble(const Decimal& decimal);

// The fewest significant digits that read back (NearestDouble) as the given
// positive finite double; of several such, the one nearest to it. The digits
// have no leading or trailing zeros.
Decimal ShortestDecimal(double value);

}  // namespace console
