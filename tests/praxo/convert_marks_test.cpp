#include <gtest/gtest.h>

#include <string>

#include "praxo/convert_marks.h"
#include "tests/support/screen_test.h"

namespace {

TEST(ConvertMarks, TurnsLetterAndMarkIntoTheCharacter) {
  const struct {
    const char* typed;
    const char* converted;  // CP437
  } cases[] = {
      {"Buenos di'as", "Buenos d\xA1" "as"},
      {"?'Que'?", "\xA8Qu\x82?"},
      {"n~a'", "\xA4\xA0"},
      {"pingu:ino", "ping\x81ino"},
      {"don't", "dont"},
      {"3:30", "330"},
      {"E'", "E"},
      {"'a", "'a"},
      {"a''", "\xA0'"},
      {"a'e'i'o'u'", "\xA0\x82\xA1\xA2\xA3"},
      {"!'Hola!", "\xADHola!"},
      {"A~N~U:", "ANU"},             // capitals take no accent, the marks go
      {"a:n'u~", "anu"},             // a mark on the wrong letter goes too
      {"'", "'"},
      {"", ""},
      {"ma'~s", "m\xA0~s"},          // the character after a removed mark is not looked at
      {"a''''", "\xA0''"},
      {"se~nor y sen~or", "senor y se\xA4or"},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    praxo::ConvertMarks(text);
    EXPECT_EQ(test_support::Utf8(text), test_support::Utf8(c.converted)) << "typed: " << c.typed;
  }
}

}  // namespace
