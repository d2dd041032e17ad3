// The two set lists: 20 entries each, one length per list so that the unit
// list's second column lines up, short enough for its rows, and the units of
// the set in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "praxo/state.h"
#include "tests/data/shipped_data.h"

namespace data_test {
namespace {

// A row of the unit list: "    " + entry r + "  " + entry r + 10.
constexpr std::size_t kUnitListIndent = 4;
constexpr std::size_t kUnitListGap = 2;
constexpr std::size_t kScreenColumns = 80;
constexpr std::size_t kLongestEntry = (kScreenColumns - kUnitListIndent - kUnitListGap) / 2;  // 37

// The unit number an entry names: the first number in it ("Unit  7 Time" is 7).
int UnitNumberOf(const std::string& entry) {
  const std::size_t digits = entry.find_first_of("0123456789");
  if (digits == std::string::npos) return 0;
  return std::stoi(entry.substr(digits));
}

class ShippedSetLists : public ShippedDataTest {};

TEST_F(ShippedSetLists, EveryListHoldsTwentyEntries) {
  for (int set = 1; set <= kSetListCount; ++set) {
    EXPECT_EQ(AllTexts(SetListName(set)).size(), std::size_t{praxo::kSetListSize}) << SetListName(set);
  }
}

TEST_F(ShippedSetLists, EntriesOfAListHaveOneLength) {
  for (int set = 1; set <= kSetListCount; ++set) {
    const std::vector<std::string> entries = AllTexts(SetListName(set));
    for (const std::string& entry : entries) {
      EXPECT_EQ(entry.size(), entries.front().size())
          << SetListName(set) << ": " << Shown(entry) << " against the first entry " << Shown(entries.front());
    }
  }
}

TEST_F(ShippedSetLists, EveryEntryFitsHalfAUnitListRow) {
  for (int set = 1; set <= kSetListCount; ++set) {
    for (const std::string& entry : AllTexts(SetListName(set))) {
      EXPECT_LE(entry.size(), kLongestEntry) << SetListName(set) << ": " << Shown(entry);
    }
  }
}

TEST_F(ShippedSetLists, EveryListNamesTheUnitsOfItsSetInOrder) {
  for (int set = 1; set <= kSetListCount; ++set) {
    int unit = (set - 1) * kUnitsPerSet;
    for (const std::string& entry : AllTexts(SetListName(set))) {
      EXPECT_EQ(UnitNumberOf(entry), ++unit) << SetListName(set) << ": " << Shown(entry);
    }
  }
}

}  // namespace
}  // namespace data_test
