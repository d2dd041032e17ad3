#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "praxo/item_reader.h"

namespace {

std::vector<std::string> AllItems(const std::string& text) {
  praxo::ItemReader reader(text);
  std::vector<std::string> items;
  while (auto item = reader.Next()) items.push_back(*item);
  return items;
}

TEST(ItemReader, ReadsItemsOfEveryLayout) {
  const struct {
    std::string text;
    std::vector<std::string> items;
  } cases[] = {
      {"\"hello\",\"hola\"\r\n\"cat\",\"gato\"\r\n", {"hello", "hola", "cat", "gato"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"a,b,c\r\nd", {"a", "b", "c", "d"}},
      {"  a,  b\r\n\r\n\r\n   c", {"a", "b", "c"}},         // blanks and line ends before an item
      {"a  ,b  \r\n", {"a  ", "b  "}},                       // blanks after it stay
      {"\"a, b\",c", {"a, b", "c"}},                         // a comma inside quotes
      {"\"  padded  \",\"\"", {"  padded  ", ""}},           // quoted blanks, an empty text
      {"\"two\r\nlines\",x", {"two", "lines\"", "x"}},      // a quote is not closed after its line
      {"\"open\r\n\"next\"", {"open", "next"}},             // an unclosed quote ends at the line end
      {"\"open\n", {"open"}},
      {"\"a\"  ,\"b\"\r\n", {"a", "b"}},                     // blanks after the closing quote
      {"\"a\"junk,b", {"a", "b"}},                           // anything else up to the comma
      {"\"unclosed, to the end", {"unclosed, to the end"}},
      {"a,,b", {"a", "", "b"}},                              // two commas: an empty item
      {"say \"hi\",diga", {"say \"hi\"", "diga"}},
      {"\xA0rbol,\x82l", {"\xA0rbol", "\x82l"}},            // CP437 as it stands
      {"", {}},
      {" \r\n \n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllItems(c.text), c.items) << "[" << c.text << "]";
}

TEST(ItemReader, TellsWhetherTextWasPassedOver) {
  const struct {
    std::string text;
    bool skipped;
  } cases[] = {
      {"\"a\",\"b\"\r\n", false},
      {"\"a\"  ,  \"b\"   \r\n", false},                // blanks are layout
      {"\"Good morning\" (formal),\"Buenos d\xA1" "as\"", true},
      {"\"a\"\tb,c", true},
      {"\"a\"b", true},
      {"\"unclosed\r\nx", false},
      {"a b,c d", false},
  };
  for (const auto& c : cases) {
    praxo::ItemReader reader(c.text);
    while (reader.Next()) {
    }
    EXPECT_EQ(reader.SkippedText(), c.skipped) << "[" << c.text << "]";
  }
}

TEST(ItemReader, ExhaustedWhenOnlyBlanksAndLineEndsAreLeft) {
  praxo::ItemReader reader("a\r\nb\r\n\r\n  \n");
  EXPECT_FALSE(reader.Exhausted());
  EXPECT_EQ(reader.Next(), "a");
  EXPECT_FALSE(reader.Exhausted());
  EXPECT_EQ(reader.Next(), "b");
  EXPECT_TRUE(reader.Exhausted());
  EXPECT_EQ(reader.Next(), std::nullopt);
}

}  // namespace
