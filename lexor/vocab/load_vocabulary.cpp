// LoadVocabulary: the three language files into the store.
#include <string_view>

#include "lexor/vocab/english_order.h"
#include "lexor/vocab/language_file.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/heap.h"

namespace lexor {

namespace {

constexpr std::string_view kForeignExtension = ".src";
constexpr std::string_view kQuestionExtension = ".phr";
constexpr std::string_view kEnglishExtension = ".eng";
constexpr int kSections[] = {kWordsSection, kPhrasesSection};

Text FileName(std::string_view extension) { return Text(LanguageName).append(extension); }

bool IsCapital(std::uint8_t ch) { return ch >= 'A' && ch <= 'Z'; }
bool IsSmall(std::uint8_t ch) { return ch >= 'a' && ch <= 'z'; }
std::size_t LetterSlot(std::uint8_t ch) { return IsSmall(ch) ? ch - 'a' : ch - 'A'; }

void EmptyStore() {
  for (const int section : kSections) {
    SectionCount[section] = 0;
    SectionHead[section] = nullptr;
    AltHead[section] = nullptr;
    ForeignLetterIndex[section].fill(nullptr);
    EnglishLetterIndex[section].fill(nullptr);
  }
}

// The foreign letter is the first letter A..Z anywhere in the text (a
// leading "¿" or digit is passed over); the first entry of a letter keeps it.
void IndexForeignLetter(VocabularyEntry& entry, int section) {
  for (std::size_t i = 0; i < entry.foreignText.size(); ++i) {
    const std::uint8_t ch = entry.foreignText[i];
    if (!IsCapital(ch) && !IsSmall(ch)) continue;
    VocabularyEntry*& slot = ForeignLetterIndex[section][LetterSlot(ch)];
    if (slot == nullptr) slot = &entry;
    return;
  }
}

// One entry per .src line, all in one chain in file order. Before each entry
// the heap must hold it; when it does not, the rest of the file is left
// unread.
LoadOutcome CreateEntries(const SectionLines& foreign) {
  VocabularyEntry* last = nullptr;
  for (const int section : kSections) {
    for (const Text& line : foreign[section]) {
      if (pc::MaxAvail() < kEntryHeapBytes) return LoadOutcome::OutOfMemory;
      pc::TakeHeap(kEntryHeapBytes);
      auto* entry = new VocabularyEntry{};
      entry->foreignText = line;
      if (SectionHead[section] == nullptr) SectionHead[section] = entry;
      entry->prev = last;
      if (last != nullptr) last->next = entry;
      last = entry;
      ++SectionCount[section];
      entry->orderNumber = SectionCount[kWordsSection] + SectionCount[kPhrasesSection];
      IndexForeignLetter(*entry, section);
    }
  }
  return LoadOutcome::Complete;
}

// The k-th line of a section goes to the section's k-th entry; surplus lines
// are skipped and never carried into the other section.
void PairQuestions(const SectionLines& questions) {
  for (const int section : kSections) {
    VocabularyEntry* entry = SectionHead[section];
    const std::vector<Text>& lines = questions[section];
    for (int k = 0; k < SectionCount[section] && k < static_cast<int>(lines.size()); ++k) {
      entry->questionText = lines[k];
      entry = entry->next;
    }
  }
}

// Every entry takes its place in the English order, with an empty text when
// its section of the .eng file has no line for it.
void PairEnglish(const SectionLines& english) {
  EnglishOrderBuilder order;
  for (const int section : kSections) {
    VocabularyEntry* entry = SectionHead[section];
    const std::vector<Text>& lines = english[section];
    for (int k = 0; k < SectionCount[section]; ++k) {
      if (k < static_cast<int>(lines.size())) entry->englishText = lines[k];
      order.Insert(*entry, section);
      entry = entry->next;
    }
  }
}

// The English letter is the text's very first character; the first entry
// of a letter in English order keeps it.
void IndexEnglishLetters() {
  for (const int section : kSections) {
    VocabularyEntry* entry = AltHead[section];
    for (int k = 0; k < SectionCount[section]; ++k) {
      if (!entry->englishText.empty()) {
        const std::uint8_t first = entry->englishText[0];
        if (IsCapital(first) || IsSmall(first)) {
          VocabularyEntry*& slot = EnglishLetterIndex[section][LetterSlot(first)];
          if (slot == nullptr) slot = entry;
        }
      }
      entry = entry->nextAlt;
    }
  }
}

}  // namespace

LoadOutcome LoadVocabulary() {
  // All three files are read before anything is built or drawn, so that an
  // I/O error stops the program on an untouched screen.
  const SectionLines foreign = ReadLanguageFile(FileName(kForeignExtension).view());
  const SectionLines questions = ReadLanguageFile(FileName(kQuestionExtension).view());
  const SectionLines english = ReadLanguageFile(FileName(kEnglishExtension).view());

  EmptyStore();
  const LoadOutcome outcome = CreateEntries(foreign);
  PairQuestions(questions);
  PairEnglish(english);
  IndexEnglishLetters();
  return outcome;
}

}  // namespace lexor
