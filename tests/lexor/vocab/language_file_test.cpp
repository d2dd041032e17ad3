// Line rules of the language files: line ends, the end of the file, long
// lines, the separator and the encoding.
#include "lexor/vocab/language_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/screen_test.h"

namespace lexor {

namespace {

using Texts = std::vector<std::string>;

Texts Strings(const std::vector<Text>& lines) {
  Texts texts;
  for (const Text& line : lines) texts.push_back(line.str());
  return texts;
}

struct SplitCase {
  const char* name;
  std::string file;
  Texts words;
  Texts phrases;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitSectionsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSectionsTest, GivesTheLinesOfEachSection) {
  const SplitCase& c = GetParam();
  const SectionLines sections = SplitSections(LanguageFileText(c.file));
  EXPECT_EQ(Strings(sections[kWordsSection]), c.words);
  EXPECT_EQ(Strings(sections[kPhrasesSection]), c.phrases);
}

const std::string kLongLine(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    LineRules, SplitSectionsTest,
    ::testing::Values(
        SplitCase{"CarriageReturnEndsALine", "uno\rdos\r", {"uno", "dos"}, {}},
        SplitCase{"CarriageReturnLineFeedIsOneLineEnd", "uno\r\ndos\r\n", {"uno", "dos"}, {}},
        SplitCase{"LineFeedAloneEndsALine", "uno\ndos\n", {"uno", "dos"}, {}},
        SplitCase{"LineFeedThenCarriageReturnAreTwoLineEnds", "uno\n\rdos", {"uno", "", "dos"}, {}},
        SplitCase{"LastLineNeedsNoLineEnd", "uno\r\ndos", {"uno", "dos"}, {}},
        SplitCase{"EmptyLinesAreTexts", "uno\r\n\r\ndos\r\n\r\n", {"uno", "", "dos", ""}, {}},
        SplitCase{"EmptyFileHasNoLines", "", {}, {}},
        SplitCase{"CtrlZEndsTheFile", "uno\r\ndos\x1A" "tres\r\n", {"uno", "dos"}, {}},
        SplitCase{"CtrlZAtALineStart", "uno\r\n\x1A\r\n", {"uno"}, {}},
        SplitCase{"LongLineIsCutAndItsRestSkipped", kLongLine + "\r\ndos", {std::string(255, 'x'), "dos"}, {}},
        SplitCase{"SeparatorStartsThePhrases", "uno\r\n*\r\nbuenos d\x82" "as\r\n", {"uno"}, {"buenos d\x82" "as"}},
        SplitCase{"SeparatorLastGivesOneEmptyPhrase", "uno\r\n*\r\n", {"uno"}, {""}},
        SplitCase{"SeparatorAtTheVeryEnd", "uno\r\n*", {"uno"}, {""}},
        SplitCase{"LineAfterTheSeparatorIsAlwaysText", "uno\r\n*\r\n*\r\nhola\r\n", {"uno"}, {"*", "hola"}},
        SplitCase{"LaterSeparatorIsText", "uno\r\n*\r\nhola\r\n*\r\nadi\xA2s\r\n", {"uno"}, {"hola", "*", "adi\xA2s"}},
        SplitCase{"SeparatorFirstLeavesNoWords", "*\r\nhola\r\n", {}, {"hola"}},
        SplitCase{"OnlyAStarAloneSeparates", " *\r\n* \r\n", {" *", "* "}, {}},
        SplitCase{"SeparatorWithLineFeedOnly", "uno\n*\nhola\n", {"uno"}, {"hola"}}),
    [](const ::testing::TestParamInfo<SplitCase>& param) { return std::string(param.param.name); });

struct EncodingCase {
  const char* name;
  std::string bytes;
  std::string cp437;
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class LanguageFileTextTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LanguageFileTextTest, DecodesToCodePage437) {
  const EncodingCase& c = GetParam();
  EXPECT_EQ(test_support::Utf8(LanguageFileText(c.bytes)), test_support::Utf8(c.cp437));
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, LanguageFileTextTest,
    ::testing::Values(
        EncodingCase{"Utf8IsDecoded", "\xC2\xBFQu\xC3\xA9 tal?\r\nni\xC3\xB1o", "\xA8Qu\x82 tal?\r\nni\xA4o"},
        EncodingCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBFQu\xC3\xA9", "Qu\x82"},
        EncodingCase{"ByteOrderMarkBeforeAsciiIsSkipped", "\xEF\xBB\xBFhola", "hola"},
        EncodingCase{"Cp437StaysAsItIs", "Qu\x82 tal\r\nni\xA4o", "Qu\x82 tal\r\nni\xA4o"},
        EncodingCase{"AsciiStaysAsItIs", "hola\r\n", "hola\r\n"},
        // What follows Ctrl-Z is not part of the file, not even for the encoding.
        EncodingCase{"BytesAfterCtrlZDoNotDecideTheEncoding", "Qu\xC3\xA9\x1A\xFF", "Qu\x82"}),
    [](const ::testing::TestParamInfo<EncodingCase>& param) { return std::string(param.param.name); });

TEST(LanguageFileText, LongLineIsCutByCharactersNotBytes) {
  std::string utf8;
  for (int i = 0; i < 300; ++i) utf8 += "\xC3\xA9";
  const SectionLines sections = SplitSections(LanguageFileText(utf8 + "\r\nfin"));
  ASSERT_EQ(sections[kWordsSection].size(), 2u);
  EXPECT_EQ(sections[kWordsSection][0].str(), std::string(255, '\x82'));
  EXPECT_EQ(sections[kWordsSection][1].str(), "fin");
}

}  // namespace

}  // namespace lexor
