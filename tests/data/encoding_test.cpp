// Every shipped file is plain CP437 with CR LF line ends, holding nothing
// but what the learner can type: printable ASCII and the Spanish letters.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pc/code_page.h"
#include "tests/data/shipped_data.h"

namespace data_test {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kLastPrintable = 0x7E;
// á é í ó ú ü ñ ¿ ¡, the characters of the function keys.
constexpr std::string_view kSpanishLetters = "\xA0\x82\xA1\xA2\xA3\x81\xA4\xA8\xAD";

bool IsAllowed(std::uint8_t byte) {
  return (byte >= kFirstPrintable && byte <= kLastPrintable) || byte == kCarriageReturn || byte == kLineFeed ||
         kSpanishLetters.find(static_cast<char>(byte)) != std::string_view::npos;
}

// Where a byte stands, for failure messages: its 1-based line and its code.
std::string Place(std::string_view bytes, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset; ++i) line += bytes[i] == kLineFeed ? 1 : 0;
  return "line " + std::to_string(line) + ", code " + std::to_string(static_cast<std::uint8_t>(bytes[offset]));
}

// The first byte that breaks the rule, if any.
template <typename Breaks>
std::optional<std::size_t> FirstBreak(std::string_view bytes, Breaks breaks) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (breaks(i)) return i;
  }
  return std::nullopt;
}

class ShippedEncoding : public ShippedDataTest {};

TEST_F(ShippedEncoding, EveryFileIsCp437NotUtf8) {
  for (const std::string& name : ShippedFileNames()) {
    EXPECT_FALSE(pc::DecodeTextFile(Bytes(name)).wasUtf8) << name << " would be read as UTF-8";
  }
}

TEST_F(ShippedEncoding, OnlyPrintableAsciiAndTheSpanishLetters) {
  for (const std::string& name : ShippedFileNames()) {
    const std::string bytes = Bytes(name);
    const auto bad = FirstBreak(bytes, [&](std::size_t i) { return !IsAllowed(static_cast<std::uint8_t>(bytes[i])); });
    EXPECT_FALSE(bad) << name << " " << Place(bytes, *bad) << ": not printable ASCII nor a Spanish letter";
  }
}

TEST_F(ShippedEncoding, EveryLineEndsInCrLf) {
  for (const std::string& name : ShippedFileNames()) {
    const std::string bytes = Bytes(name);
    ASSERT_FALSE(bytes.empty()) << name << " is empty";
    EXPECT_EQ(bytes.back(), kLineFeed) << name << ": the last line has no line end";
    const auto bad = FirstBreak(bytes, [&](std::size_t i) {
      const bool crWithoutLf = bytes[i] == kCarriageReturn && (i + 1 == bytes.size() || bytes[i + 1] != kLineFeed);
      const bool lfWithoutCr = bytes[i] == kLineFeed && (i == 0 || bytes[i - 1] != kCarriageReturn);
      return crWithoutLf || lfWithoutCr;
    });
    EXPECT_FALSE(bad) << name << " " << Place(bytes, *bad) << ": a line end other than CR LF";
  }
}

}  // namespace
}  // namespace data_test
