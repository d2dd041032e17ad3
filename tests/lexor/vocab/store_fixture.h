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

// What one entry takes from the heap, the record as a DOS program lays it
// out: three texts of 256 bytes, 4 bytes of numbers and choices, four
// references of 4 bytes.
inline constexpr std::size_t kEntryBytes = 788;

// Four words and two phrases, and a heap that runs out after a number of them.
class OutOfMemoryTest : public StoreTest {
 protected:
  // A heap of this many bytes.
  void UseHeap(std::size_t bytes);
  // A heap for this many entries and one byte short of the next.
  void UseHeapForEntries(int entries);
  // Keys typed before the box opens are thrown away: type them once it shows.
  void AnswerLater(std::string_view keys);

  const std::string src = Lines({"uno", "dos", "tres", "cuatro", "*", "hola", "adi\xA2s"});
  const std::string phr = Lines({"q1", "q2", "q3", "q4", "*", "q5", "q6"});
  const std::string eng = Lines({"one", "two", "three", "four", "*", "hello", "goodbye"});
};

}  // namespace vocab_test

}  // namespace lexor
