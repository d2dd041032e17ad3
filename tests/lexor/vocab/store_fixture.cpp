/*
 * Writes language files into the test's folder, loads them into the global store and reads its
 * chains back as plain strings. StoreTest sets the language before any load and frees the store at
 * the end. UseHeap has to precede the load whose memory it limits.
 */
#include "tests/lexor/vocab/store_fixture.h"

#include "lexor/screen/display.h"

namespace lexor {

namespace vocab_test {

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

namespace {
std::vector<std::string> WalkField(const VocabularyEntry* from, Link link, const Text VocabularyEntry::*field,
                                   std::size_t limit) {
  std::vector<std::string> texts;
  // The limit also ends the walk when wrong links form a loop.
  for (const VocabularyEntry* e = from; e != nullptr && texts.size() < limit; e = e->*link) {
    texts.push_back((e->*field).str());
  }
  return texts;
}
}  // namespace

std::vector<std::string> Walk(const VocabularyEntry* from, Link link, std::size_t limit) {
  return WalkField(from, link, &VocabularyEntry::foreignText, limit);
}

std::vector<std::string> WalkEnglish(const VocabularyEntry* from, Link link, std::size_t limit) {
  return WalkField(from, link, &VocabularyEntry::englishText, limit);
}

StoreTest::StoreTest() {
  DetectDisplay();
  LanguageName = "Spanish";
}

StoreTest::~StoreTest() { FreeVocabulary(); }

void StoreTest::WriteFiles(std::string_view src, std::string_view phr, std::string_view eng) {
  Files().Write("Spanish.src", src);
  Files().Write("Spanish.phr", phr);
  Files().Write("Spanish.eng", eng);
}

void OutOfMemoryTest::UseHeap(std::size_t bytes) {
  pc::MachineSettings settings = DefaultSettings();
  settings.heapBytes = bytes;
  UseMachine(settings);
}

void OutOfMemoryTest::UseHeapForEntries(int entries) {
  // For 3 entries this gives 3 * 788 + 787 = 3151 bytes, one short of the 3152 that a fourth
  // needs.
  UseHeap(static_cast<std::size_t>(entries) * kEntryBytes + kEntryBytes - 1);
}

void OutOfMemoryTest::AnswerLater(std::string_view keys) {
  constexpr pc::Microseconds kAfterTheBoxOpens = 1000;
  Machine().TypeAt(kAfterTheBoxOpens, keys);
}

void StoreTest::Load(std::string_view src, std::string_view phr, std::string_view eng) {
  WriteFiles(src, phr, eng);
  // A load meant to run out of memory cannot go through here, because an outcome other than
  // Complete fails the test.
  EXPECT_EQ(LoadVocabulary(), LoadOutcome::Complete);
}

}  // namespace vocab_test

}  // namespace lexor
