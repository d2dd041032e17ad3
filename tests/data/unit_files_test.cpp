// Every unit file holds exactly 20 items and is laid out byte for byte as
// the practice program writes it back after a run.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "praxo/failure.h"
#include "praxo/state.h"
#include "praxo/unit_file.h"
#include "tests/data/shipped_data.h"

namespace data_test {
namespace {

constexpr std::size_t kTextsPerItem = 2;
constexpr char kLineFeed = '\n';

// The lines of a text, each with its line feed, a carriage return shown as \r.
std::vector<std::string> VisibleLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (const char ch : text) {
    if (ch == '\r') {
      lines.back() += "\\r";
    } else if (ch == kLineFeed) {
      lines.back() += "\\n";
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

// The first line where the written file differs from the shipped one.
std::string FirstDifference(std::string_view shipped, std::string_view written) {
  const std::vector<std::string> expected = VisibleLines(shipped);
  const std::vector<std::string> actual = VisibleLines(written);
  std::size_t line = 0;
  while (line < expected.size() && line < actual.size() && expected[line] == actual[line]) ++line;
  const auto at = [line](const std::vector<std::string>& lines) {
    return line < lines.size() ? test_support::Utf8(lines[line]) : "(nothing)";
  };
  return "line " + std::to_string(line + 1) + ":\n  shipped    " + at(expected) + "\n  written as " + at(actual);
}

class ShippedUnitFiles : public ShippedDataTest {
 protected:
  // One complete run's rewrite of the unit, as the practice program does it.
  void RunAndRewrite(int unit) {
    if (ReadUnitItems(unit).empty()) return;
    try {
      praxo::SaveRotatedUnit();
    } catch (const praxo::Failure&) {
      ADD_FAILURE() << UnitFileName(unit) << " cannot be written back";
    }
  }
};

TEST_F(ShippedUnitFiles, EveryUnitReadsAsTwentyItems) {
  for (int unit = 1; unit <= kUnitCount; ++unit) {
    EXPECT_EQ(ReadUnitItems(unit).size(), std::size_t{praxo::kUnitItems}) << UnitFileName(unit);
    EXPECT_EQ(AllTexts(UnitFileName(unit)).size(), kTextsPerItem * praxo::kUnitItems)
        << UnitFileName(unit) << ": texts in the file";
  }
}

// Rotated twice, a unit is back in its order: the rewritten file must then
// be the shipped one, so the shipped layout is exactly the program's own.
TEST_F(ShippedUnitFiles, EveryUnitIsLaidOutAsThePracticeProgramWritesIt) {
  for (int unit = 1; unit <= kUnitCount; ++unit) {
    const std::string name = UnitFileName(unit);
    const std::string shipped = Bytes(name);
    RunAndRewrite(unit);
    RunAndRewrite(unit);
    const std::string written = Files().Read(name);
    EXPECT_TRUE(written == shipped) << name << " " << FirstDifference(shipped, written);
  }
}

}  // namespace
}  // namespace data_test
