/*
 * Checks the conversion of decimal digits to doubles and back. A Decimal stands for 0.digits times
 * 10^pointPlace, so {"1", 1} is 1 and {"5", -1} is 0.05. The helpers work on digit strings alone
 * and build the exact ties on which the reading table tests its rounding; the printing table holds
 * the shortest forms. The last test then holds both directions against printf and strtod over
 * random doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "console/decimal.h"

namespace {

using console::Decimal;
using console::NearestDouble;
using console::ShortestDecimal;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// Decimal digits times a small factor, done by hand so that the exact
// halfway numbers below need no conversion of their own.
std::string Times(std::string digits, int factor, int count) {
  for (int n = 0; n < count; ++n) {
    // Goes from the last digit to the first, as in long multiplication: "75" times 5 gives 5 carry
    // 2, then 7 carry 3, and the loop after it puts the 3 in front for "375".
    int carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      const int product = (*digit - '0') * factor + carry;
      *digit = static_cast<char>('0' + product % 10);
      carry = product / 10;
    }
    // The carry is written lowest digit first, each in front of the one before. Inserting may
    // invalidate the iterators, so it has to wait until the pass over the digits is done.
    for (; carry != 0; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
  }
  return digits;
}

// A number written with `places` decimals: digits / 10^places.
Decimal WithPlaces(const std::string& digits, int places) {
  // Dividing by 10^places only moves the point: "5" with 1 place becomes {"5", 0}, which is 0.5.
  // The place goes negative when there are more places than digits.
  return {digits, static_cast<int>(digits.size()) - places};
}

Decimal LastDigitDown(Decimal decimal) {
  // There is no borrow, so the last digit must not be 0. An even number that is no multiple of 5,
  // such as kHalfAboveLargest, meets this.
  --decimal.digits.back();
  return decimal;
}

Decimal WithDigitsAfter(Decimal decimal, const std::string& more) {
  // The point is counted from the front, so digits added at the end leave pointPlace right and
  // raise the value by less than one unit of the old last digit.
  decimal.digits += more;
  return decimal;
}

// Halfway between two neighbouring doubles, written out exactly.
const Decimal kHalfSmallest = WithPlaces(Times("1", 5, 1075), 1075);               // 2^-1075
// The largest double is (2^54 - 2) 2^970 and the next step up would be 2^1024, so this is the tie
// at which rounding to even first gives infinity.
const Decimal kHalfAboveLargest = WithPlaces(Times("18014398509481983", 2, 970), 0);  // (2^54 - 1) 2^970
// The digits are 2^53 + 1. Times 5^53 and over 10^53 is the same as over 2^53, which leaves 1 +
// 2^-53.
const Decimal kHalfAboveOne = WithPlaces(Times("9007199254740993", 5, 53), 53);     // 1 + 2^-53

// From 2^53 on, doubles are 2 apart, so 2^53 + 1 and 2^53 + 3 are exact ties and go to the
// neighbour with the even significand. One more digit after a tie, however far out, must turn the
// result upwards.
TEST(Decimals, ReadAsTheNearestDouble) {
  const struct {
    const char* name;
    Decimal decimal;
    double value;
  } cases[] = {
      {"one", {"1", 1}, 1},
      {"a tenth", {"1", 0}, 0.1},
      {"leading and trailing zeros", {"0001230", 6}, 123},
      {"no digits", {"", 0}, 0},
      {"only zeros", {"000", 2}, 0},
      {"1e23, the classic hard case", {"1", 24}, 1e23},
      {"2^53 + 1 goes to the even neighbour below", {"9007199254740993", 16}, 9007199254740992.0},
      {"2^53 + 3 goes to the even neighbour above", {"9007199254740995", 16}, 9007199254740996.0},
      {"just above halfway goes up", {"90071992547409930000000000000001", 16}, 9007199254740994.0},
      {"the largest double", {"17976931348623157", 309}, kLargest},
      {"halfway above the largest is infinite", kHalfAboveLargest, kInfinity},
      {"just below that halfway is the largest", LastDigitDown(kHalfAboveLargest), kLargest},
      {"far too large", {"1", 400}, kInfinity},
      {"the smallest normal double", {"22250738585072014", -307}, kSmallestNormal},
      {"the smallest double", {"49406564584124654", -323}, kSmallest},
      {"three times the smallest", {"15", -322}, 3 * kSmallest},
      {"half the smallest is 0 (even)", kHalfSmallest, 0},
      {"just above half the smallest", WithDigitsAfter(kHalfSmallest, "1"), kSmallest},
      {"far too small", {"1", -400}, 0},
      {"halfway above 1 stays at 1 (even)", kHalfAboveOne, 1},
      {"a digit far beyond the 800th still decides",
       WithDigitsAfter(kHalfAboveOne, std::string(900, '0') + "1"), std::nextafter(1.0, 2.0)},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestDouble(c.decimal), c.value) << c.name;
}

// The last row, 2^-44, is a power of two, where the gap below is half the gap above. Its nearest
// 16-digit number, ending in 801, does not read back, but the one ending in 802 does.
TEST(Decimals, PrintWithTheFewestDigitsThatReadBack) {
  const struct {
    double value;
    const char* digits;
    int pointPlace;
  } cases[] = {
      {1, "1", 1},
      {0.1, "1", 0},
      {0.1 + 0.2, "30000000000000004", 0},
      {1.0 / 3, "3333333333333333", 0},
      {123.456, "123456", 3},
      {700, "7", 3},
      {0.05, "5", -1},
      {1e23, "1", 24},
      {9007199254740992.0, "9007199254740992", 16},
      {18446744073709551616.0, "18446744073709552", 20},
      {kLargest, "17976931348623157", 309},
      {kSmallestNormal, "22250738585072014", -307},
      {kSmallest, "5", -323},
      {3 * kSmallest, "15", -322},
      {std::ldexp(1.0, -44), "5684341886080802", -13},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortestDecimal(c.value), (Decimal{c.digits, c.pointPlace})) << c.value;
}

// The C library's exact printf and strtod as the reference, over doubles of
// every size.
TEST(Decimals, AgreeWithTheCLibraryOnManyDoubles) {
  // The fixed seed gives the same doubles in each run, so a failure can be repeated.
  std::mt19937_64 random(2024);
  constexpr int kSamples = 400;
  constexpr int kMostDigits = 17;
  for (int sample = 0; sample < kSamples; ++sample) {
    double value = 0;
    do {
      // Random bits, unlike random values, spread the exponents evenly, so tiny and huge doubles
      // turn up as often as ordinary ones. Infinities, NaNs and zero are drawn again.
      const std::uint64_t bits = random() >> 1;  // positive
      std::memcpy(&value, &bits, sizeof value);
    } while (!std::isfinite(value) || value == 0);

    // Seventeen digits read back exactly.
    char text[64];
    std::snprintf(text, sizeof text, "%.16e", value);
    // The text is one digit, a point, sixteen digits and an "e", so the exponent starts at offset
    // 19. It grows by one because the point moves in front of the first digit: 1.5e3 is 0.15e4.
    const std::string mantissa = std::string(1, text[0]) + std::string(text + 2, 16);
    const Decimal full{mantissa, std::atoi(text + 19) + 1};
    EXPECT_EQ(NearestDouble(full), value) << text;

    // The shortest: no more digits than the fewest printf needs, reading back.
    int fewest = 1;
    // Stops at 17 without trying it, since seventeen digits are enough for any double.
    for (; fewest < kMostDigits; ++fewest) {
      std::snprintf(text, sizeof text, "%.*e", fewest - 1, value);
      if (std::strtod(text, nullptr) == value) break;
    }
    const Decimal shortest = ShortestDecimal(value);
    // Fewer is allowed: printf gives only the nearest number of each length, while another of that
    // length may read back too, as with 2^-44 above.
    EXPECT_LE(static_cast<int>(shortest.digits.size()), fewest) << text;
    EXPECT_NE(shortest.digits.back(), '0') << text;
    const std::string written = "0." + shortest.digits + "e" + std::to_string(shortest.pointPlace);
    EXPECT_EQ(std::strtod(written.c_str(), nullptr), value) << text << " printed as " << written;
  }
}

}  // namespace
