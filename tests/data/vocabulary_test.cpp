// The lesson vocabulary: three files that pair line for line, loaded whole
// with the default heap, and texts that fit the browser and the test.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lexor/screen/display.h"
#include "lexor/vocab/language_file.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"
#include "tests/data/question_lines.h"
#include "tests/data/shipped_data.h"

namespace data_test {
namespace {

using lexor::DetectDisplay;
using lexor::FirstEntry;
using lexor::FreeVocabulary;
using lexor::kPhrasesSection;
using lexor::kWordsSection;
using lexor::LanguageName;
using lexor::LoadOutcome;
using lexor::LoadVocabulary;
using lexor::ReadLanguageFile;
using lexor::SectionCount;
using lexor::SectionLines;
using lexor::VocabularyEntry;

constexpr int kFewestWords = 20;
// The limit is for words and phrases together, as 127 is the largest value of a signed byte.
constexpr int kMostEntries = 127;         // the store counts them in a signed byte
constexpr std::size_t kLongestForeign = 40;  // a choice of the test
constexpr std::size_t kLongestEnglish = 41;  // the browser's list and translation lines
constexpr std::size_t kQuestionLines = 3;    // rows 7 to 9 of the test window
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = "*";

// A file's lines as they stand, split at CR LF.
std::vector<std::string_view> RawLines(std::string_view bytes) {
  // Splits only at CR LF, so a lone line feed stays inside its line. "uno\r\n*\r\ndos\r\n" gives
  // three lines, with no empty one after the last CR LF; a last line without a line end is still
  // taken. The views point into the caller's bytes and must not outlive them.
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(kLineEnd);
    lines.push_back(bytes.substr(0, end));
    // When no line end is left, end is npos and the rest is removed whole, which ends the loop.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + kLineEnd.size());
  }
  return lines;
}

// Words and phrases counted in the raw lines; every separator line counted.
struct RawSections {
  int words = 0;
  int phrases = 0;
  int separators = 0;
};

// Counts from the bytes alone, without the lesson program's reader, so that lines the loader drops
// show up as a difference. Lines before the first separator are words and those after it phrases:
// "a", "b", "*", "c" gives 2 words, 1 phrase and 1 separator. A separator is a line of exactly
// "*"; an empty line counts as a text.
RawSections CountRawSections(std::string_view bytes) {
  RawSections counts;
  for (const std::string_view line : RawLines(bytes)) {
    if (line == kSeparator) {
      ++counts.separators;
    } else {
      // The conditional picks the counter itself, not its value, so the increment lands in the
      // struct.
      ++(counts.separators == 0 ? counts.words : counts.phrases);
    }
  }
  return counts;
}

std::string Where(const VocabularyEntry& entry) {
  return "entry " + std::to_string(entry.orderNumber) + " " + Shown(entry.foreignText.view()) + " / " +
         Shown(entry.englishText.view()) + " / " + Shown(entry.questionText.view());
}

class ShippedVocabulary : public ShippedDataTest {
 protected:
  // The base constructor has already copied the files. LoadVocabulary takes no arguments, so the
  // display and the language are set here, before a test calls Load.
  ShippedVocabulary() {
    DetectDisplay();
    LanguageName = "Spanish";
  }
  // The loaded entries are reached through the program's global list, not held by the fixture.
  // Freeing them here also covers a test that an ASSERT ends early.
  ~ShippedVocabulary() override { FreeVocabulary(); }

  // LoadVocabulary as the lesson program runs it; false when it stopped
  // (a run-time error) or ran out of memory.
  bool Load() {
    // The loader can fall short in two ways: by returning an outcome other than Complete, or by
    // ending the program, which arrives here as an exception. Both are reported here, so callers
    // need only ASSERT_TRUE(Load()) to stop.
    try {
      if (LoadVocabulary() == LoadOutcome::Complete) return true;
      ADD_FAILURE() << "the default heap does not hold the whole vocabulary";
      return false;
    } catch (const pc::dos::ProgramEnd& end) {
      ADD_FAILURE() << "the loader stopped with exit code " << end.exitCode << "\n" << ScreenDump();
      return false;
    }
  }

  // Follows the linked list from its first entry, and gives an empty vector when there is none.
  // The pointers are borrowed and hold only until FreeVocabulary runs in the destructor.
  std::vector<const VocabularyEntry*> Entries() const {
    std::vector<const VocabularyEntry*> entries;
    for (const VocabularyEntry* e = FirstEntry(); e != nullptr; e = e->next) entries.push_back(e);
    return entries;
  }
};

// The program's own counts must equal those of the raw lines, so an entry lost on the way is
// noticed even when the loader reports Complete.
TEST_F(ShippedVocabulary, LoadsEveryLineWithTheDefaultHeap) {
  ASSERT_TRUE(Load());
  const RawSections source = CountRawSections(Bytes("Spanish.src"));
  EXPECT_EQ(SectionCount[kWordsSection], source.words);
  EXPECT_EQ(SectionCount[kPhrasesSection], source.phrases);
}

TEST_F(ShippedVocabulary, HasAtLeastTwentyWordsAndAtMost127Entries) {
  ASSERT_TRUE(Load());
  EXPECT_GE(SectionCount[kWordsSection], kFewestWords);
  EXPECT_LE(SectionCount[kWordsSection] + SectionCount[kPhrasesSection], kMostEntries);
}

// Spanish.src is the measure for all three files; compared with itself, it can fail only on its
// separator count. Both the sections as read and the raw lines are compared, so files that agree
// through the reader but differ in their bytes are still reported. The store is not needed, so
// nothing is loaded.
TEST_F(ShippedVocabulary, TheThreeFilesHaveOneSeparatorAndAsManyLinesPerSection) {
  const SectionLines source = ReadLanguageFile("Spanish.src");
  const RawSections rawSource = CountRawSections(Bytes("Spanish.src"));
  for (const std::string_view name : kVocabularyFiles) {
    const SectionLines lines = ReadLanguageFile(name);
    EXPECT_EQ(lines[kWordsSection].size(), source[kWordsSection].size()) << name << ": words as loaded";
    EXPECT_EQ(lines[kPhrasesSection].size(), source[kPhrasesSection].size()) << name << ": phrases as loaded";
    const RawSections raw = CountRawSections(Bytes(name));
    EXPECT_EQ(raw.separators, 1) << name << ": separator lines";
    EXPECT_EQ(raw.words, rawSource.words) << name << ": word lines";
    EXPECT_EQ(raw.phrases, rawSource.phrases) << name << ": phrase lines";
  }
}

// A rule for one entry: what is wrong with it, or nothing.
struct EntryRule {
  const char* name;
  std::string (*problem)(const VocabularyEntry& entry);
};

// Each rule returns an empty string when the entry keeps it. Lengths are sizes in bytes, which
// equal characters in CP437, and the limits themselves pass: a foreign text of 40 is accepted and
// one of 41 is reported.
const EntryRule kEntryRules[] = {
    {"NoEmptyText",
     [](const VocabularyEntry& e) {
       const bool empty = e.foreignText.empty() || e.questionText.empty() || e.englishText.empty();
       return empty ? std::string("an empty text") : "";
     }},
    {"ForeignTextFitsTheChoices",
     [](const VocabularyEntry& e) {
       return e.foreignText.size() > kLongestForeign ? std::to_string(e.foreignText.size()) + " characters" : "";
     }},
    {"EnglishTextFitsTheBrowser",
     [](const VocabularyEntry& e) {
       return e.englishText.size() > kLongestEnglish ? std::to_string(e.englishText.size()) + " characters" : "";
     }},
    {"QuestionFitsThreeLines",
     [](const VocabularyEntry& e) {
       // QuestionLines gives nothing when a line has no blank to break at, so that is tested
       // before the lines are counted. With 43 characters a line and one blank dropped at each
       // break, a text that passes has at most 43 + 1 + 43 + 1 + 43 = 131 characters.
       const auto lines = QuestionLines(e.questionText.view());
       if (!lines) return std::string("a line without a blank to break at");
       return lines->size() > kQuestionLines ? std::to_string(lines->size()) + " lines" : "";
     }},
};

void PrintTo(const EntryRule& rule, std::ostream* out) { *out << rule.name; }

class VocabularyEntryRule : public ShippedVocabulary, public ::testing::WithParamInterface<EntryRule> {};

// Each rule is a test of its own with a freshly loaded vocabulary. If loading fails, the test
// stops there rather than pass over an empty or partial list.
TEST_P(VocabularyEntryRule, HoldsForEveryEntry) {
  ASSERT_TRUE(Load());
  for (const VocabularyEntry* entry : Entries()) {
    const std::string problem = GetParam().problem(*entry);
    EXPECT_TRUE(problem.empty()) << Where(*entry) << ": " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Vocabulary, VocabularyEntryRule, ::testing::ValuesIn(kEntryRules),
                         NamedAfterCase());

}  // namespace
}  // namespace data_test
