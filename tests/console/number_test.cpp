/*
 * Tests how the console writes numbers and reads them back from text. FormatNumber gives the
 * printed form, NumberValue takes whatever number a text starts with, and ParseNumber accepts a
 * text only as a whole. The same input can therefore differ between the two readers: "1abc" is 1
 * for the first and no number for the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "console/number.h"

namespace {

// The first place is a minus or a blank, so numbers of either sign line up. Negative zero prints
// without its minus.
TEST(ConsoleNumbers, PrintedWithSignPlaceAndOneBlankAfter) {
  const struct {
    double value;
    const char* printed;
  } cases[] = {
      {7, " 7 "},        {-3, "-3 "},          {2.5, " 2.5 "},   {0, " 0 "},   {-0.0, " 0 "},
      {15, " 15 "},      {1000000, " 1000000 "}, {0.1, " 0.1 "}, {4.4, " 4.4 "}, {-1.25, "-1.25 "},
      {40, " 40 "},
  };
  for (const auto& c : cases) EXPECT_EQ(console::FormatNumber(c.value), c.printed) << c.value;
}

// 9999999999999998 is the last double below 1e16, so the two rows around it pin the limit. Small
// numbers get no exponent: 1e-70 is written with 69 zeros after the point.
TEST(ConsoleNumbers, PrintedInFullBelow1e16AndWithAnExponentFromThere) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    std::string printed;
  } cases[] = {
      {0.1 + 0.2, " 0.30000000000000004 "},
      {123456789012345.67, " 123456789012345.67 "},
      {9999999999999998.0, " 9999999999999998 "},
      {1e-7, " 0.0000001 "},
      {2.5e-5, " 0.000025 "},
      {1e-30, " 0.000000000000000000000000000001 "},
      {1e-70, " 0." + std::string(69, '0') + "1 "},
      {1e16, " 1e+16 "},
      {1.5e300, " 1.5e+300 "},
      {-1e21, "-1e+21 "},
      {std::numeric_limits<double>::max(), " 1.7976931348623157e+308 "},
      {infinity, " inf "},
      {-infinity, "-inf "},
  };
  for (const auto& c : cases) EXPECT_EQ(console::FormatNumber(c.value), c.printed) << c.value;
}

// Reading stops at the first character that does not fit, so "1e5" is 1: exponents are not read.
// With no number at the start the value is 0.
TEST(ConsoleNumbers, NumberValueReadsTheNumberAtTheStart) {
  // 400 nines exceed the largest double, about 1.8e308, and read as infinity; the tiny number,
  // 1e-401, lies below the smallest and reads as 0.
  const std::string manyDigits(400, '9');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"3", 3},   {"2.5", 2.5}, {"1abc", 1}, {"esc", 0},  {"ESC", 0}, {"   7", 7}, {"-3", -3},
      {"+4", 4},  {".5", 0.5},  {"5.", 5},   {"-", 0},    {"", 0},    {"07", 7},  {"1 2", 1},
      {"1e5", 1}, {"4.4", 4.4}, {"-.5", -0.5}, {tiny, 0}, {"1/../x", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(console::NumberValue(c.text), c.value) << "[" << c.text << "]";
  EXPECT_EQ(console::NumberValue(manyDigits), std::numeric_limits<double>::infinity());
  EXPECT_EQ(console::NumberValue("-" + manyDigits), -std::numeric_limits<double>::infinity());
}

// Nothing but blanks is a valid 0, while a lone "." or "-" is refused. The optional keeps these
// two outcomes apart.
TEST(ConsoleNumbers, ANumberEntryMustBeOneNumber) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"", 0},         {"   ", 0},          {" 4.4 ", 4.4},      {"-1", -1},          {"100.5", 100.5},
      {"+2", 2},       {"abc", std::nullopt}, {"1abc", std::nullopt}, {"1 2", std::nullopt}, {".", std::nullopt},
      {"-", std::nullopt}, {"1e5", std::nullopt}, {"1,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(console::ParseNumber(c.text), c.value) << "[" << c.text << "]";
}

}  // namespace
