#pragma once
// Language files written into a test's folder, and walks over the store.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "lexor/vocab/vocabulary.h"
#include "tests/support/screen_test.h"

namespace lexor {

namespace vocab_test {

// Lines joined with CR LF, each line ended.
std::string Lines(std::initializer_list<std::string_view> lines);

// The foreign (or English) texts met walking from an entry along a link,
// at most `limit` of them.
using Link = VocabularyEntry* VocabularyEntry::*;
std::vector<std::string> Walk(const VocabularyEntry* from, Link link, std::size_t limit = 1000);
std::vector<std::string> WalkEnglish(const VocabularyEntry* from, Link link, std::size_t limit = 1000);

// A screen test with "Spanish" as the language and the store released after
// every test.
class StoreTest : public test_support::ScreenTest {
 protected:
  StoreTest();
  ~StoreTest() override;

  // Writes Spanish.src, Spanish.phr and Spanish.eng as given.
  void WriteFiles(std::string_view src, std::string_view phr, std::string_view eng);
  // Writes the three files and loads them.
  void Load(std::string_view src, std::string_view phr, std::string_view eng);
};

}  // namespace vocab_test

}  // namespace lexor
