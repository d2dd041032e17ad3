// Line rules of the language files: line ends, the end of the file, long
// lines, the separator and the encoding, also where a line, a line end or a
// character lies across two of the buffers the file is read in.
#include "lexor/vocab/language_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/screen_test.h"

namespace lexor {

namespace {

using Texts = std::vector<std::string>;

// Plain strings let whole lists be compared with one EXPECT_EQ. Order and empty lines are kept, so
// an empty line in a file still counts as an element.
Texts Strings(const std::vector<Text>& lines) {
  Texts texts;
  for (const Text& line : lines) texts.push_back(line.str());
  return texts;
}

// The file is read a buffer of this many bytes at a time.
constexpr std::size_t kBuffer = 4096;
// A line of x's ended by CR LF that fills the file up to a place; it is
// read as its first 255 characters.
std::string FillerUpTo(std::size_t place) { return std::string(place - 2, 'x') + "\r\n"; }
const std::string kFiller(255, 'x');

struct LineCase {
  const char* name;
  std::string file;
  Texts words;    // as CP437
  Texts phrases;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LanguageFileTest : public test_support::ScreenTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LanguageFileTest, GivesTheTextsOfEachSection) {
  const LineCase& c = GetParam();
  Files().Write("Spanish.src", c.file);
  const SectionLines sections = ReadLanguageFile("Spanish.src");
  const auto readable = [](const Texts& texts) {
    Texts utf8;
    for (const std::string& text : texts) utf8.push_back(test_support::Utf8(text));
    return utf8;
  };
  EXPECT_EQ(readable(Strings(sections[kWordsSection])), readable(c.words));
  EXPECT_EQ(readable(Strings(sections[kPhrasesSection])), readable(c.phrases));
}

const std::string kLongLine(300, 'x');
std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    LineRules, LanguageFileTest,
    ::testing::Values(
        LineCase{"CarriageReturnEndsALine", "uno\rdos\r", {"uno", "dos"}, {}},
        LineCase{"CarriageReturnLineFeedIsOneLineEnd", "uno\r\ndos\r\n", {"uno", "dos"}, {}},
        LineCase{"LineFeedAloneEndsALine", "uno\ndos\n", {"uno", "dos"}, {}},
        LineCase{"LineFeedThenCarriageReturnAreTwoLineEnds", "uno\n\rdos", {"uno", "", "dos"}, {}},
        LineCase{"LastLineNeedsNoLineEnd", "uno\r\ndos", {"uno", "dos"}, {}},
        LineCase{"EmptyLinesAreTexts", "uno\r\n\r\ndos\r\n\r\n", {"uno", "", "dos", ""}, {}},
        LineCase{"EmptyFileHasNoLines", "", {}, {}},
        LineCase{"CtrlZEndsTheFile", "uno\r\ndos\x1A" "tres\r\n", {"uno", "dos"}, {}},
        LineCase{"CtrlZAtALineStart", "uno\r\n\x1A\r\n", {"uno"}, {}},
        LineCase{"LongLineIsCutAndItsRestSkipped", kLongLine + "\r\ndos", {std::string(255, 'x'), "dos"}, {}},
        LineCase{"SeparatorStartsThePhrases", "uno\r\n*\r\nbuenos d\x82" "as\r\n", {"uno"}, {"buenos d\x82" "as"}},
        LineCase{"SeparatorLastGivesOneEmptyPhrase", "uno\r\n*\r\n", {"uno"}, {""}},
        LineCase{"SeparatorAtTheVeryEnd", "uno\r\n*", {"uno"}, {""}},
        LineCase{"LineAfterTheSeparatorIsAlwaysText", "uno\r\n*\r\n*\r\nhola\r\n", {"uno"}, {"*", "hola"}},
        LineCase{"LaterSeparatorIsText", "uno\r\n*\r\nhola\r\n*\r\nadi\xA2s\r\n", {"uno"}, {"hola", "*", "adi\xA2s"}},
        LineCase{"SeparatorFirstLeavesNoWords", "*\r\nhola\r\n", {}, {"hola"}},
        LineCase{"OnlyAStarAloneSeparates", " *\r\n* \r\n", {" *", "* "}, {}},
        LineCase{"SeparatorWithLineFeedOnly", "uno\n*\nhola\n", {"uno"}, {"hola"}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Encodings, LanguageFileTest,
    ::testing::Values(
        LineCase{"Utf8IsDecoded", "\xC2\xBFQu\xC3\xA9 tal?\r\nni\xC3\xB1o", {"\xA8Qu\x82 tal?", "ni\xA4o"}, {}},
        LineCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBFQu\xC3\xA9", {"Qu\x82"}, {}},
        LineCase{"ByteOrderMarkBeforeAsciiIsSkipped", "\xEF\xBB\xBFhola", {"hola"}, {}},
        LineCase{"Cp437StaysAsItIs", "Qu\x82 tal\r\nni\xA4o", {"Qu\x82 tal", "ni\xA4o"}, {}},
        LineCase{"AsciiStaysAsItIs", "hola\r\n", {"hola"}, {}},
        // What follows Ctrl-Z is not part of the file, not even for the encoding.
        LineCase{"BytesAfterCtrlZDoNotDecideTheEncoding", "Qu\xC3\xA9\x1A\xFF", {"Qu\x82"}, {}},
        LineCase{"LongLineIsCutByCharactersNotBytes", Repeated("\xC3\xA9", 300) + "\r\nfin",
                 {std::string(255, '\x82'), "fin"}, {}},
        LineCase{"LongLineOfComposedLettersIsCutByCharacters", Repeated("e\xCC\x81", 300) + "\r\nfin",
                 {std::string(255, '\x82'), "fin"}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(
    AcrossBuffers, LanguageFileTest,
    ::testing::Values(
        LineCase{"LineGoesOnInTheNextBuffer", FillerUpTo(kBuffer - 2) + "unodos\r\ntres", {kFiller, "unodos", "tres"}, {}},
        LineCase{"CarriageReturnEndsOneBufferAndLineFeedBeginsTheNext", FillerUpTo(kBuffer - 4) + "uno\r\ndos",
                 {kFiller, "uno", "dos"}, {}},
        LineCase{"LongLineOverManyBuffersIsCut", std::string(3 * kBuffer, 'y') + "\r\ndos", {std::string(255, 'y'), "dos"}, {}},
        LineCase{"CharacterSplitBetweenBuffers", FillerUpTo(kBuffer - 1) + "\xC3\xB1" "o\r\n",
                 {kFiller, "\xA4o"}, {}},
        LineCase{"CtrlZInALaterBuffer", FillerUpTo(kBuffer) + "uno\x1A" "dos", {kFiller, "uno"}, {}},
        LineCase{"SeparatorInALaterBuffer", FillerUpTo(kBuffer + 1) + "*\r\nhola", {kFiller},
                 {"hola"}},
        // The whole file decides: a byte that is not UTF-8 far down makes
        // the UTF-8 letters above it code page 437 bytes.
        LineCase{"LaterByteThatIsNotUtf8MakesTheFileCp437", "ni\xC3\xB1o\r\n" + FillerUpTo(2 * kBuffer) + "\xA4",
                 {"ni\xC3\xB1o", kFiller, "\xA4"}, {}},
        LineCase{"LaterUtf8MakesTheFileUtf8", FillerUpTo(2 * kBuffer) + "ni\xC3\xB1o",
                 {kFiller, "ni\xA4o"}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

}  // namespace

}  // namespace lexor
