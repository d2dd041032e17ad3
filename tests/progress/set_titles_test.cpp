// The units' titles from the set lists: the entry that names the unit's
// number, as PRAXO reads the entries.
#include <gtest/gtest.h>

#include "progress/set_titles.h"

namespace progress {
namespace {

TEST(ProgressTitles, TheEntryNamingTheUnitGivesItsTitle) {
  UnitTitles titles;
  titles.AddSetList(
      "Unit  1 Greetings and Courtesy      \r\nUnit  2 Numbers 1-20\r\n"
      "\"Unit 41 Food, Drink\",Unit 42 At the Market\n  43\n\nno number here\r\n");
  titles.AddSetList(
      "\xEF\xBB\xBFUnit  2 Another list's unit 2\nUnit 44 Espa\xC3\xB1"
      "a\n");  // UTF-8
  titles.AddSetList(
      "Unit 45 Espa\xA4"
      "a\x1AUnit 46 after the end mark\n");  // code page 437
  const struct {
    const char* unit;
    const char* title;
  } cases[] = {
      {"1", "Greetings and Courtesy"},
      {"01", "Greetings and Courtesy"},
      {"2", "Numbers 1-20"},  // the first list naming it
      {"41", "Food, Drink"},
      {"42", "At the Market"},
      {"43", "43"},  // a number alone is its own title
      {"44",
       "Espa\xC3\xB1"
       "a"},
      {"45",
       "Espa\xC3\xB1"
       "a"},
      {"46", ""},
      {"3", ""},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(titles.TitleOf(c.unit), c.title) << "unit " << c.unit;
}

}  // namespace
}  // namespace progress
