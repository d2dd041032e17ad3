#pragma once
// The vocabulary store: every word and phrase of the taught language with
// its question and English texts, read once at start-up from three parallel
// files, linked in two orders (file order and English alphabetical order)
// and indexed by first letter per section.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "lexor/screen/short_string.h"

namespace lexor {

// Section numbers, as the store counts them.
inline constexpr int kWordsSection = 1;
inline constexpr int kPhrasesSection = 2;

// One word or phrase; one heap block each, kept for the whole run.
struct VocabularyEntry {
  Text foreignText;   // a line of the .src file
  Text questionText;  // a line of the .phr file: the test's question
  Text englishText;   // a line of the .eng file
  int orderNumber = 0;             // position in the walking order; renumbered by the browser and the test
  std::uint8_t correctChoice = 0;  // the test's own
  std::uint8_t chosenChoice = 0;   // the test's own
  VocabularyEntry* prevAlt = nullptr;  // the alternative order
  VocabularyEntry* nextAlt = nullptr;
  VocabularyEntry* prev = nullptr;     // the walking order
  VocabularyEntry* next = nullptr;
};

// What one entry takes from the heap: the record as a DOS program lays it
// out. Three texts of 255 characters with their length byte, the order
// number (a 16-bit integer) and the two choice bytes, and four references of
// segment and offset.
inline constexpr std::size_t kEntryTexts = 3;
inline constexpr std::size_t kDosTextBytes = 256;
inline constexpr std::size_t kDosSmallFieldBytes = 2 + 1 + 1;
inline constexpr std::size_t kEntryReferences = 4;
inline constexpr std::size_t kDosReferenceBytes = 4;
inline constexpr std::size_t kEntryHeapBytes =
    kEntryTexts * kDosTextBytes + kDosSmallFieldBytes + kEntryReferences * kDosReferenceBytes;

// A value for each of the two sections, indexed by section number (1 or 2).
template <typename T>
class PerSection {
 public:
  T& operator[](int section) { return values_.at(Slot(section)); }
  const T& operator[](int section) const { return values_.at(Slot(section)); }

 private:
  static std::size_t Slot(int section) { return static_cast<std::size_t>(section - kWordsSection); }
  std::array<T, 2> values_{};
};

// First entries by letter, indexed by the capital letter less 'A'.
inline constexpr int kLetterCount = 26;
using LetterIndex = std::array<VocabularyEntry*, kLetterCount>;

// The name of the taught language, the base of the three file names.
extern Text LanguageName;
// Entries in section 1 (words) and section 2 (phrases).
extern PerSection<int> SectionCount;
// First entry of each section in the walking order; the words' head also
// starts the whole chain (the phrases' when there are no words).
extern PerSection<VocabularyEntry*> SectionHead;
// First entry of each section in the alternative order.
extern PerSection<VocabularyEntry*> AltHead;
// Per section and letter: the first entry in file order whose foreign text
// has that letter as its first letter (a letter with a mark counts as its
// base letter: "árbol" is under A).
extern PerSection<LetterIndex> ForeignLetterIndex;
// Per section and letter: the first entry in English order whose English
// text begins with that letter (or with that letter bearing a mark).
extern PerSection<LetterIndex> EnglishLetterIndex;

// How a load ended: with every line of the .src file in the store, or with
// the heap too small for the next entry (the entries before it are kept,
// with their questions, English texts, orders and letters).
enum class LoadOutcome { Complete, OutOfMemory };

// Reads LanguageName + ".src", ".phr" and ".eng", a line at a time, and
// fills the store. A file that cannot be opened (2: missing) stops the
// program with the run-time error before anything is built. When the heap
// cannot hold the next entry, the rest of the .src file is left unread and
// whenHeapRunsOut is called at once (it may end the program); the entries
// read so far still get their questions, English texts, orders and letters.
LoadOutcome LoadVocabulary(const std::function<void()>& whenHeapRunsOut = {});
// The first entry of the whole chain, or none when the store is empty.
VocabularyEntry* FirstEntry();
// The first entry along the walking order whose orderNumber is n, or none.
VocabularyEntry* FindEntryByNumber(int n);
// Releases every entry and leaves the store empty.
void FreeVocabulary();
// FreeVocabulary, and no language named: the store as the program starts.
void ResetStore();

}  // namespace lexor
