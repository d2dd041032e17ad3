// Items that can never be matched are named before the first item of a run.
#include "praxo/run_notices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "praxo/state.h"
#include "tests/praxo/praxo_test.h"
#include "tests/praxo/screens.h"

namespace {

using praxo::Untypable;
using namespace praxo_test;

// The limit counts keys, not characters. 254 letters and a closing mark need 254 + 2 = 256 keys,
// one too many, while the same mark in front costs a single key: 1 + 254 = 255 still fits. Some
// literals are split in two because a hex escape takes in each hex digit that follows it, so
// "\xA1as" would swallow the "a". The text with a NUL inside is given its length, as it would
// otherwise end after the first letter.
TEST(RunNotices, TellsTextsNoTypedLineCanGive) {
  const struct {
    std::string text;
    Untypable why;
  } cases[] = {
      {"", Untypable::No},
      {"Buenos d\xA1"
       "as",
       Untypable::No},
      {"\xA8Qu\x82 tal?", Untypable::No},
      {"'a", Untypable::No},     // a mark in the first place stays
      {"don't", Untypable::No},  // typed as don''t: the first mark is removed,
                                 // the second kept
      {"\x90"
       "ste",
       Untypable::No},  // an accented capital, typed as a character
      {std::string(255, 'a'), Untypable::No},
      {std::string(256, 'a'), Untypable::TooLong},
      {std::string(254, 'a') + "'", Untypable::TooLong},  // the mark takes a second key
      {"'" + std::string(254, 'a'), Untypable::No},
      {"a\tb", Untypable::Characters},
      {"a\x7F", Untypable::Characters},
      {std::string("a\0b", 3), Untypable::Characters},
      {"\x01", Untypable::Characters},
  };
  // The brackets keep an empty text visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(praxo::WhyUntypable(c.text), c.why) << "[" << c.text << "]";
  // A question mark is an ordinary key, so the bytes alone would pass. The second argument makes
  // the difference, and the answer becomes Characters.
  EXPECT_EQ(praxo::WhyUntypable("5 ?", true), Untypable::Characters) << "a character the screen cannot show";
}

class ItemNotices : public PraxoTest {
 protected:
  // Runs before each test. The unit file is left to the tests, which write their own UNIT5.DAT
  // before they start the unit.
  void SetUp() override { Files().Write("set1.lst", SetListBytes(20)); }
};

// Two runs for each case: the first has no input and stops at the notices, the second gets one
// empty line and must arrive at the first item.
TEST_F(ItemNotices, AnItemThatCanNeverBeMatchedIsNamedOnceBeforeTheFirstItem) {
  const std::string longAnswer = std::string(250, 'x') + " final";  // 256 characters
  std::string twentyEuros;
  std::vector<std::string> twentyNotices;
  for (int i = 1; i <= 20; ++i) {
    // The euro sign goes into the file as three UTF-8 bytes, and the notice is expected to show it
    // as a single question mark.
    twentyEuros += "\"euro\",\"" + std::to_string(i) + " \xE2\x82\xAC\"\n";
    twentyNotices.push_back("Item " + std::to_string(i) + " Cannot Be Typed: \"" + std::to_string(i) + " ?\"");
  }
  // The number in a notice is the item's place in the file, so "two items" skips from 1 to 3. The
  // reversed case has its odd character in the first text, which is the one to be typed when the
  // direction is turned round.
  const struct {
    const char* name;
    std::string unit;
    bool reverse;
    std::vector<std::string> notices;
  } cases[] = {
      {"a euro sign",
       "\"five euros\",\"5 \xE2\x82\xAC\"\n\"yes\",\"s\xC3\xAD\"\n",
       false,
       {"Item 1 Cannot Be Typed: \"5 ?\""}},
      {"a typographic apostrophe, reversed",
       "\"I\xE2\x80\x99m here.\",\"Estoy "
       "aqu\xC3\xAD.\"\n\"yes\",\"s\xC3\xAD\"\n",
       true,
       {"Item 1 Cannot Be Typed: \"I?m here.\""}},
      {"a tab", "one,uno\r\ntwo,\"dos\ty tres\"\r\n", false, {"Item 2 Cannot Be Typed: \"dos\ty tres\""}},
      {"longer than the entry takes",
       "one,uno\r\nlong," + longAnswer + "\r\n",
       false,
       {"Item 2 Too Long to Type: \"" + std::string(24, 'x') + "...\""}},
      {"two items",
       "\"a\",\"\xE2\x82\xAC\"\n\"b\",\"b\"\n\"c\","
       "\"\xE2\x82\xAC\xE2\x82\xAC\"\n",
       false,
       {"Item 1 Cannot Be Typed: \"?\"", "Item 3 Cannot Be Typed: \"??\""}},
      {"every item: the notices start higher", twentyEuros, false, twentyNotices},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT5.DAT", c.unit);
    Restart();
    StartUnit("5", c.reverse);
    RunPraxo();
    // From row 10, or higher so that the prompt stays on the screen.
    int row = std::min(10, 24 - static_cast<int>(c.notices.size()));
    // One notice starts at row 10 with the prompt on row 11. Twenty start at min(10, 24 - 20) = 4
    // and fill rows 4 to 23, which leaves row 24 for the prompt.
    ExpectBlankRows(1, row - 1);
    for (const std::string& notice : c.notices) ExpectRow(row++, std::string(26, ' ') + notice);
    ExpectRow(row, kErrorContinue);
    // With twenty notices this asks for rows 25 to 24, an empty range.
    ExpectBlankRows(row + 1, 24);

    Restart();
    StartUnit("5", c.reverse);
    Line("");  // the notices
    RunPraxo();
    ExpectRow(10, praxo::PracticeItems[0].promptText, "the first item follows");
  }
}

// The first empty line passes the notices. "cinco euros" misses the item with the euro sign, and
// the mark in "si'" gives the accented letter, so two of the three items count.
TEST_F(ItemNotices, TheRunGoesOnAndEndsWithItsScore) {
  Files().Write("UNIT5.DAT",
                "\"five euros\",\"5 "
                "\xE2\x82\xAC\"\n\"yes\",\"s\xC3\xAD\"\n\"no\",\"no\"\n");
  StartUnit("5");
  Line("");
  Line("cinco euros");
  Line("");
  Line("si'");
  Line("no");
  RunPraxo();
  ExpectRow(10, "               Hay una serenata si hay 15+ correcto.  Su marca es  2 ", "no notice between the items");
  // The items come back in another order but with their bytes unchanged: the euro sign is still
  // UTF-8, not the question mark that stands for it on the screen.
  EXPECT_EQ(Files().Read("UNIT5.DAT"),
            "\"no\",\"no\"\n\"yes\",\"s\xC3\xAD\"\n\"five euros\",\"5 "
            "\xE2\x82\xAC\"\n");
}

TEST_F(ItemNotices, NothingIsToldOfTextsThatCanBeTyped) {
  const struct {
    const char* name;
    std::string unit;
    std::string acceptList;
  } cases[] = {
      {"accents in CP437", "tree,\xA0rbol\r\nwhy,\xA8por qu\x82?\r\n", ""},
      {"a letter and a combining accent", "\"the tree\",\"el a\xCC\x81rbol\"\n", ""},
      {"an accented capital in UTF-8", "\"This one\",\"\xC3\x89ste\"\n", ""},
      {"a euro sign in the prompt only", "\"5 \xE2\x82\xAC\",\"cinco euros\"\n", ""},
      {"255 characters", "long," + std::string(255, 'x') + "\r\n", ""},
      {"an answer accepted for it can be typed", "\"five euros\",\"5 \xE2\x82\xAC\"\n",
       "\"5 \xE2\x82\xAC\",\"cinco euros\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT5.DAT", c.unit);
    // Nothing here removes the accept list again, so a case placed after one that has it would run
    // with it too. The one case with a list stands last.
    if (!c.acceptList.empty()) Files().Write("ACCEPT.LST", c.acceptList);
    Restart();
    StartUnit("5");
    RunPraxo();
    // Row 10 is where a single notice would stand, so finding the first prompt there also shows
    // that no notice came before it.
    ExpectRow(10, praxo::PracticeItems[0].promptText, "the first item at once");
  }
}

}  // namespace
