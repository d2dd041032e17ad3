#include "console/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>
#include <vector>

namespace console {
namespace {

// A double has 53 significant bits; the smallest one is 2^-1074.
constexpr int kSignificandBits = 53;
constexpr int kSmallestBinaryExponent = -1074;
// A number of at least 10^309 is beyond the largest double (about 1.8e308);
// one below 10^-324 is below half the smallest (about 2.5e-324).
constexpr int kInfiniteFromPointPlace = 310;
constexpr int kZeroBelowPointPlace = -323;
// Every number halfway between two doubles has at most 767 significant
// digits. Digits after the 800th only tell whether the number lies above
// the 800 digits, so they fold into one sticky digit without changing the
// nearest double.
constexpr std::size_t kDecidingDigits = 800;
// Seventeen significant digits always read back as the same double.
constexpr int kMostDigitsNeeded = 17;
constexpr std::uint32_t kLargestPowerOf10InLimb = 1000000000;
constexpr int kDigitsInLargestPowerOf10 = 9;
constexpr int kLimbBits = 32;
constexpr int kDecimalBase = 10;

// An unsigned integer of any size: 32-bit limbs, the least significant
// first, no zero limb at the top.
class Natural {
 public:
  explicit Natural(std::uint64_t value = 0) {
    for (; value != 0; value >>= kLimbBits) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> kLimbBits;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOf10(int exponent) {
    for (; exponent >= kDigitsInLargestPowerOf10; exponent -= kDigitsInLargestPowerOf10) {
      MultiplyAdd(kLargestPowerOf10InLimb, 0);
    }
    std::uint32_t factor = 1;
    for (; exponent > 0; --exponent) factor *= kDecimalBase;
    MultiplyAdd(factor, 0);
  }

  Natural Shifted(int bits) const {
    Natural result;
    if (limbs_.empty()) return result;
    const int wholeLimbs = bits / kLimbBits;
    const int rest = bits % kLimbBits;
    result.limbs_.assign(static_cast<std::size_t>(wholeLimbs), 0);
    std::uint32_t carry = 0;
    for (std::uint32_t limb : limbs_) {
      result.limbs_.push_back(rest == 0 ? limb : (limb << rest) | carry);
      carry = rest == 0 ? 0 : limb >> (kLimbBits - rest);
    }
    if (carry != 0) result.limbs_.push_back(carry);
    return result;
  }

  int BitLength() const {
    if (limbs_.empty()) return 0;
    int top = 0;
    for (std::uint32_t limb = limbs_.back(); limb != 0; limb >>= 1) ++top;
    return static_cast<int>(limbs_.size() - 1) * kLimbBits + top;
  }

  bool IsZero() const { return limbs_.empty(); }

  // Halves the number, rounding down; tells whether it was odd.
  bool HalveInPlace() {
    if (limbs_.empty()) return false;
    const bool odd = (limbs_.front() & 1U) != 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
      limbs_[i] = (limbs_[i] >> 1) | (next << (kLimbBits - 1));
    }
    if (limbs_.back() == 0) limbs_.pop_back();
    return odd;
  }

  // Takes away a number not larger than this one.
  void Subtract(const Natural& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
      borrow = difference < 0 ? 1 : 0;
      if (difference < 0) difference += std::int64_t{1} << kLimbBits;
      limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  friend int Compare(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// A quotient known to fit in 64 bits; the dividend is left as the remainder.
std::uint64_t DivideInPlace(Natural& dividend, const Natural& divisor) {
  constexpr int kTopQuotientBit = 63;
  const int top = std::min(dividend.BitLength() - divisor.BitLength(), kTopQuotientBit);
  if (top < 0) return 0;
  std::uint64_t quotient = 0;
  Natural part = divisor.Shifted(top);
  for (int bit = top; bit >= 0; --bit) {
    if (Compare(dividend, part) >= 0) {
      dividend.Subtract(part);
      quotient |= std::uint64_t{1} << bit;
    }
    part.HalveInPlace();
  }
  return quotient;
}

// Whether a remainder is below (-1), at (0) or above (1) half the divisor.
int CompareWithHalf(const Natural& remainder, const Natural& divisor) {
  Natural half = divisor;
  const bool odd = half.HalveInPlace();
  const int order = Compare(remainder, half);
  if (!odd) return order;
  return order > 0 ? 1 : -1;  // half an odd divisor lies between two whole numbers
}

// The double nearest to numerator / denominator, a positive number.
double NearestToRatio(const Natural& numerator, const Natural& denominator) {
  // The binary exponent that gives the quotient 53 bits, or fewer where the
  // number is below the normal doubles.
  int exponent =
      std::max(numerator.BitLength() - denominator.BitLength() - kSignificandBits, kSmallestBinaryExponent);
  for (;;) {
    Natural remainder = exponent < 0 ? numerator.Shifted(-exponent) : numerator;
    const Natural divisor = exponent > 0 ? denominator.Shifted(exponent) : denominator;
    std::uint64_t quotient = DivideInPlace(remainder, divisor);
    if (quotient >> kSignificandBits != 0) {
      ++exponent;
      continue;
    }
    const int half = CompareWithHalf(remainder, divisor);
    if (half > 0 || (half == 0 && quotient % 2 != 0)) ++quotient;
    return std::ldexp(static_cast<double>(quotient), exponent);
  }
}

// A positive finite double as an exact fraction.
struct Ratio {
  Natural numerator;
  Natural denominator;
};

Ratio ExactRatio(double value) {
  int binaryExponent = 0;
  const double fraction = std::frexp(value, &binaryExponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
  const int exponent = binaryExponent - kSignificandBits;
  Ratio ratio{Natural(significand), Natural(1)};
  if (exponent >= 0) {
    ratio.numerator = ratio.numerator.Shifted(exponent);
  } else {
    ratio.denominator = ratio.denominator.Shifted(-exponent);
  }
  return ratio;
}

// The value cut to `precision` significant digits, its first digit standing
// for 10^(pointPlace - 1), and how the cut-off rest compares with half a unit
// of the last digit (-1 below, 0 at, 1 above; exact tells it is nothing).
struct CutDigits {
  std::uint64_t digits = 0;
  int half = 0;
  bool exact = false;
};

CutDigits Cut(const Ratio& value, int precision, int pointPlace) {
  Natural remainder = value.numerator;
  Natural divisor = value.denominator;
  const int scale = precision - pointPlace;
  if (scale >= 0) {
    remainder.MultiplyByPowerOf10(scale);
  } else {
    divisor.MultiplyByPowerOf10(-scale);
  }
  CutDigits cut;
  cut.digits = DivideInPlace(remainder, divisor);
  cut.exact = remainder.IsZero();
  cut.half = CompareWithHalf(remainder, divisor);
  return cut;
}

Decimal WithoutTrailingZeros(Decimal decimal) {
  while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
  return decimal;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Decimal& decimal) {
  return out << "0." << decimal.digits << "e" << decimal.pointPlace;
}

double NearestDouble(const Decimal& decimal) {
  std::string_view digits = decimal.digits;
  int pointPlace = decimal.pointPlace;
  for (; !digits.empty() && digits.front() == '0'; digits.remove_prefix(1)) --pointPlace;
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  if (digits.empty() || pointPlace < kZeroBelowPointPlace) return 0;
  if (pointPlace >= kInfiniteFromPointPlace) return std::numeric_limits<double>::infinity();

  std::string deciding(digits.substr(0, kDecidingDigits));
  if (digits.size() > kDecidingDigits) deciding += '1';  // the rest is not 0: no trailing zeros
  Natural numerator;
  for (char digit : deciding) numerator.MultiplyAdd(kDecimalBase, static_cast<std::uint32_t>(digit - '0'));
  Natural denominator(1);
  const int exponent = pointPlace - static_cast<int>(deciding.size());
  if (exponent >= 0) {
    numerator.MultiplyByPowerOf10(exponent);
  } else {
    denominator.MultiplyByPowerOf10(-exponent);
  }
  return NearestToRatio(numerator, denominator);
}

Decimal ShortestDecimal(double value) {
  const Ratio exact = ExactRatio(value);
  // The place of the point: the first digit of the value stands for
  // 10^(pointPlace - 1). The logarithm guesses it; the exact cut settles it.
  int pointPlace = static_cast<int>(std::floor(std::log10(value))) + 1;
  for (;;) {
    const std::uint64_t first = Cut(exact, 1, pointPlace).digits;
    if (first >= kDecimalBase) {
      ++pointPlace;
    } else if (first == 0) {
      --pointPlace;
    } else {
      break;
    }
  }

  Decimal nearest;
  for (int precision = 1; precision <= kMostDigitsNeeded; ++precision) {
    const CutDigits cut = Cut(exact, precision, pointPlace);
    if (cut.exact) return WithoutTrailingZeros({std::to_string(cut.digits), pointPlace});
    // The two decimals of this many digits around the value, the nearer
    // first (at a tie, the even one).
    const bool upFirst = cut.half > 0 || (cut.half == 0 && cut.digits % 2 != 0);
    const std::uint64_t candidates[] = {upFirst ? cut.digits + 1 : cut.digits, upFirst ? cut.digits : cut.digits + 1};
    for (std::uint64_t candidate : candidates) {
      Decimal decimal{std::to_string(candidate), pointPlace};
      // Rounding up from 99..9 gives one digit more.
      decimal.pointPlace += static_cast<int>(decimal.digits.size()) - precision;
      if (NearestDouble(decimal) == value) return WithoutTrailingZeros(decimal);
      if (candidate == candidates[0]) nearest = decimal;
    }
  }
  return WithoutTrailingZeros(nearest);  // not reached: 17 digits always read back
}

}  // namespace console
