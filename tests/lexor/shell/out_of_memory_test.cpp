// The question LEXOR asks at start-up when the heap cannot hold the whole
// vocabulary: go on with what was loaded, or end the program.
#include "lexor/shell/out_of_memory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"
#include "pc/heap.h"
#include "tests/lexor/vocab/store_fixture.h"

namespace lexor {

namespace {

using vocab_test::kEntryBytes;
using vocab_test::OutOfMemoryTest;
using vocab_test::Walk;
using vocab_test::WalkEnglish;
using Texts = std::vector<std::string>;

// The heap is sized for entries vocabulary entries, and words plus phrases must add up to that
// number. Words are loaded before phrases, so room for 5 gives all 4 words and 1 phrase.
struct ContinueCase {
  const char* name;
  int entries;
  const char* keys;
  int words;
  int phrases;
};
void PrintTo(const ContinueCase& c, std::ostream* os) { *os << c.name; }

class OutOfMemoryContinueTest : public OutOfMemoryTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(OutOfMemoryContinueTest, KeepsTheEntriesLoadedSoFar) {
  const ContinueCase& c = GetParam();
  UseHeapForEntries(c.entries);
  WriteFiles(src, phr, eng);
  AnswerLater(c.keys);
  LoadLessonVocabulary();
  // A key left in the queue would mean that the box never asked for it.
  EXPECT_EQ(Machine().KeysLeft(), 0u);
  EXPECT_EQ(SectionCount[1], c.words);
  EXPECT_EQ(SectionCount[2], c.phrases);
  const Texts all{"uno", "dos", "tres", "cuatro", "hola", "adi\xA2s"};
  const Texts allEnglish{"one", "two", "three", "four", "hello", "goodbye"};
  const auto loaded = static_cast<std::size_t>(c.entries);
  // The next chain runs through both sections in file order, so the expected texts are the front
  // of the combined list: with 5 entries it ends at hola, the first phrase.
  EXPECT_EQ(Walk(FirstEntry(), &VocabularyEntry::next), Texts(all.begin(), all.begin() + c.entries));
  EXPECT_EQ(WalkEnglish(FirstEntry(), &VocabularyEntry::next), Texts(allEnglish.begin(), allEnglish.begin() + c.entries));
  // The last entry that fitted has its own question text, so the load went on after the answer and
  // filled in the entries it had kept.
  EXPECT_EQ(FindEntryByNumber(c.entries)->questionText.str(), "q" + std::to_string(c.entries));
  EXPECT_EQ(Walk(AltHead[1], &VocabularyEntry::nextAlt).size(), loaded);
  // What is left is one byte short of another entry: loading stopped only when nothing more would
  // fit.
  EXPECT_EQ(pc::MaxAvail(), kEntryBytes - 1);
  // The box has put the screen back.
  EXPECT_EQ(Machine().Row(12), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Answers, OutOfMemoryContinueTest,
                         ::testing::Values(ContinueCase{"YesInTheWords", 3, "Y", 3, 0},
                                           ContinueCase{"SmallYes", 2, "y", 2, 0},
                                           ContinueCase{"EscInThePhrases", 5, "\x1B", 4, 1}),
                         [](const ::testing::TestParamInfo<ContinueCase>& param) { return std::string(param.param.name); });

TEST_F(OutOfMemoryTest, ShowsTheBoxAndIgnoresOtherKeys) {
  UseHeapForEntries(2);
  WriteFiles(src, phr, eng);
  // The x is no answer, so the box goes on waiting until the script runs out; ProgramEnd then
  // leaves the loader with the box still drawn.
  AnswerLater("x");
  // The box is on the screen while it waits: stop the machine there.
  EXPECT_THROW(LoadLessonVocabulary(), pc::dos::ProgramEnd);
  ExpectText(4, 15, "\xC9" + std::string(50, '\xCD') + "\xBB");
  ExpectText(5, 15, "\xBA             OOPS! OUT OF MEMORY!");
  ExpectText(15, 17, "Would you like to continue running this program? \xBA");
  ExpectText(17, 17, "               <Y>es or <N>o");
  ExpectText(19, 15, "\xC8");
  // The 52 cells are the inner width of 50 and one frame character on each side.
  ExpectAttr(5, 15, 79, 52);
  EXPECT_EQ(SectionCount[1], 2);
}

TEST_F(OutOfMemoryTest, TheBoxComesAsSoonAsTheHeapIsSpent) {
  UseHeapForEntries(2);
  WriteFiles(src, phr, eng);
  // No answer: the machine stops while the box waits.
  EXPECT_THROW(LoadLessonVocabulary(), pc::dos::ProgramEnd);
  ExpectText(5, 15, "\xBA             OOPS! OUT OF MEMORY!");
  // The question and English files are read after the answer.
  ASSERT_NE(FirstEntry(), nullptr);
  EXPECT_EQ(FirstEntry()->questionText.str(), "");
  EXPECT_EQ(FirstEntry()->englishText.str(), "");
}

TEST_F(OutOfMemoryTest, NoEndsTheProgramAfterTwoConsoleLines) {
  for (const char answer : {'n', 'N'}) {
    UseHeapForEntries(3);
    WriteFiles(src, phr, eng);
    AnswerLater(std::string(1, answer));
    // The function returns 1 if the loader comes back, so exit code 0 shows that the loader itself
    // ended the program.
    const pc::RunResult result = Machine().Run([](const std::vector<std::string>&) {
      LanguageName = "Spanish";
      LoadLessonVocabulary();
      return 1;
    });
    EXPECT_EQ(result.exitCode, 0) << answer;
    EXPECT_EQ(result.message, "OUT OF MEMORY!!\r\nProgram Aborted.\r\n");
    EXPECT_EQ(FirstEntry(), nullptr);
    // All entries have been given back: a heap for 3 entries is those three and a rest of
    // kEntryBytes - 1, together 4 * kEntryBytes - 1.
    EXPECT_EQ(pc::MaxAvail(), 4 * kEntryBytes - 1);
    ExpectText(1, 1, "OUT OF MEMORY!!");
    ExpectText(2, 1, "Program Aborted.");
    for (int row = 3; row <= 25; ++row) {
      ExpectText(row, 1, std::string(80, ' '));
      ExpectAttr(row, 1, 15, 80);
    }
  }
}

}  // namespace

}  // namespace lexor
