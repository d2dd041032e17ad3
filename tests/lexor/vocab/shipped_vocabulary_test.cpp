// The vocabulary shipped in data/ loads whole and fits the browser.
#include <gtest/gtest.h>

#include "lexor/vocab/language_file.h"
#include "lexor/vocab/vocabulary.h"
#include "tests/lexor/vocab/store_fixture.h"

namespace lexor {

namespace {

// A text that fits the list line fits the translation line too.
constexpr std::size_t kListWidth = 41;

class ShippedVocabularyTest : public vocab_test::StoreTest {};

TEST_F(ShippedVocabularyTest, EveryEntryHasItsThreeTextsAndFitsTheBrowser) {
  for (const char* name : {"Spanish.src", "Spanish.phr", "Spanish.eng"}) Files().CopyShipped(name);
  ASSERT_EQ(LoadVocabulary(), LoadOutcome::Complete);
  ASSERT_GT(SectionCount[1], 0);
  ASSERT_GT(SectionCount[2], 0);
  // The three files pair line for line in both sections.
  for (const char* name : {"Spanish.phr", "Spanish.eng"}) {
    const SectionLines lines = ReadLanguageFile(name);
    EXPECT_EQ(static_cast<int>(lines[1].size()), SectionCount[1]) << name;
    EXPECT_EQ(static_cast<int>(lines[2].size()), SectionCount[2]) << name;
  }
  for (VocabularyEntry* e = FirstEntry(); e != nullptr; e = e->next) {
    EXPECT_FALSE(e->foreignText.empty());
    EXPECT_FALSE(e->questionText.empty()) << e->foreignText.str();
    EXPECT_LE(e->foreignText.size(), kListWidth) << e->foreignText.str();
    EXPECT_LE(e->englishText.size(), kListWidth) << e->englishText.str();
    EXPECT_FALSE(e->englishText.empty()) << e->foreignText.str();
  }
}

}  // namespace

}  // namespace lexor
