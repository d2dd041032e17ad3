// Across the whole course, a text stands for one translation only: the
// practice units and the lesson vocabulary never pair the same Spanish text
// with two English texts, nor the same English text with two Spanish ones.
// Otherwise a learner who types the answer one place taught is refused it in
// another place.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "lexor/vocab/language_file.h"
#include "lexor/vocab/vocabulary.h"
#include "tests/data/shipped_data.h"

namespace data_test {
namespace {

using lexor::kPhrasesSection;
using lexor::kWordsSection;
using lexor::ReadLanguageFile;
using lexor::SectionLines;

// One English-Spanish pair of the course and where it stands.
struct CoursePair {
  std::string place;  // "UNIT7.DAT item 3", "Spanish.src line 12"
  std::string english;
  std::string spanish;
};

struct Side {
  const char* name;
  const std::string CoursePair::*text;   // the text that must have one translation
  const std::string CoursePair::*other;  // its translation
};
const Side kSides[] = {
    {"EverySpanishTextHasOneEnglishText", &CoursePair::spanish, &CoursePair::english},
    {"EveryEnglishTextHasOneSpanishText", &CoursePair::english, &CoursePair::spanish},
};
void PrintTo(const Side& side, std::ostream* out) { *out << side.name; }

class OneTranslation : public ShippedDataTest, public ::testing::WithParamInterface<Side> {
 protected:
  // Every item of the units, then every entry of the lesson vocabulary.
  std::vector<CoursePair> CoursePairs() {
    std::vector<CoursePair> pairs;
    for (UnitItem& item : AllUnitItems()) {
      pairs.push_back({item.file + " item " + std::to_string(item.number), std::move(item.english),
                       std::move(item.spanish)});
    }
    const SectionLines spanish = ReadLanguageFile("Spanish.src");
    const SectionLines english = ReadLanguageFile("Spanish.eng");
    int line = 0;
    for (const int section : {kWordsSection, kPhrasesSection}) {
      for (std::size_t k = 0; k < spanish[section].size() && k < english[section].size(); ++k) {
        pairs.push_back({"Spanish.src line " + std::to_string(++line), english[section][k].str(),
                         spanish[section][k].str()});
      }
      ++line;  // the separator line
    }
    return pairs;
  }
};

TEST_P(OneTranslation, AcrossUnitsAndVocabulary) {
  const Side& side = GetParam();
  std::map<std::string, const CoursePair*> first;  // by text, its first pair
  for (const CoursePair& pair : CoursePairs()) {
    const auto [seen, isNew] = first.try_emplace(pair.*side.text, &pair);
    if (isNew) continue;
    const CoursePair& earlier = *seen->second;
    EXPECT_TRUE(pair.*side.other == earlier.*side.other)
        << Shown(pair.*side.text) << " is " << Shown(earlier.*side.other) << " in " << earlier.place << " but "
        << Shown(pair.*side.other) << " in " << pair.place;
  }
}

INSTANTIATE_TEST_SUITE_P(Course, OneTranslation, ::testing::ValuesIn(kSides), NamedAfterCase());

}  // namespace
}  // namespace data_test
