// LoadVocabulary: the three language files into the store, each read line
// by line, so that the heap alone bounds what the store takes.
#include <string_view>

#include "lexor/vocab/english_order.h"
#include "lexor/vocab/language_file.h"
#include "lexor/vocab/letter_index.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/heap.h"

namespace lexor {

namespace {

constexpr std::string_view kForeignExtension = ".src";
constexpr std::string_view kQuestionExtension = ".phr";
constexpr std::string_view kEnglishExtension = ".eng";
constexpr int kSections[] = {kWordsSection, kPhrasesSection};

Text FileName(std::string_view extension) { return Text(LanguageName).append(extension); }

void EmptyStore() {
  for (const int section : kSections) {
    SectionCount[section] = 0;
    SectionHead[section] = nullptr;
    AltHead[section] = nullptr;
    ForeignLetterIndex[section].fill(nullptr);
    EnglishLetterIndex[section].fill(nullptr);
  }
}

// The foreign letter is the first letter anywhere in the text (a leading
// "¿" or digit is passed over); the first entry of a letter keeps it.
void IndexForeignLetter(VocabularyEntry& entry, int section) {
  for (std::size_t i = 0; i < entry.foreignText.size(); ++i) {
    const std::optional<std::size_t> slot = LetterSlot(entry.foreignText[i]);
    if (!slot) continue;
    VocabularyEntry*& first = ForeignLetterIndex[section][*slot];
    if (first == nullptr) first = &entry;
    return;
  }
}

// One entry per .src line, all in one chain in file order. Before each entry
// the heap must hold it; when it does not, the rest of the file is left
// unread.
LoadOutcome CreateEntries() {
  LanguageFile file(FileName(kForeignExtension).view());
  LoadOutcome outcome = LoadOutcome::Complete;
  VocabularyEntry* last = nullptr;
  int section = kWordsSection;
  Text line;
  while (file.NextLine(section, line)) {
    if (!pc::TakeHeap(kEntryHeapBytes)) {
      outcome = LoadOutcome::OutOfMemory;
      break;
    }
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
  file.Close();
  return outcome;
}

// The k-th line of a section of the file goes to the section's k-th entry;
// surplus lines are skipped and never carried into the other section.
void PairLines(std::string_view extension, Text VocabularyEntry::*field) {
  LanguageFile file(FileName(extension).view());
  PerSection<VocabularyEntry*> next = SectionHead;
  PerSection<int> paired;
  int section = kWordsSection;
  Text line;
  while (file.NextLine(section, line)) {
    if (paired[section] == SectionCount[section]) continue;
    next[section]->*field = line;
    next[section] = next[section]->next;
    ++paired[section];
  }
  file.Close();
}

// The English letter is the text's very first character; the first entry
// of a letter in English order keeps it.
void IndexEnglishLetters() {
  for (const int section : kSections) {
    VocabularyEntry* entry = AltHead[section];
    for (int k = 0; k < SectionCount[section]; ++k, entry = entry->nextAlt) {
      if (entry->englishText.empty()) continue;
      const std::optional<std::size_t> slot = LetterSlot(entry->englishText[0]);
      if (!slot) continue;
      VocabularyEntry*& first = EnglishLetterIndex[section][*slot];
      if (first == nullptr) first = entry;
    }
  }
}

}  // namespace

LoadOutcome LoadVocabulary(const std::function<void()>& whenHeapRunsOut) {
  // A file that cannot be opened stops the program before anything is built
  // or asked.
  for (const std::string_view extension : {kForeignExtension, kQuestionExtension, kEnglishExtension}) {
    CheckLanguageFile(FileName(extension).view());
  }
  EmptyStore();
  const LoadOutcome outcome = CreateEntries();
  if (outcome == LoadOutcome::OutOfMemory && whenHeapRunsOut) whenHeapRunsOut();
  // Every entry gets its own question and English text, an empty one when
  // its section of the file has no line for it.
  PairLines(kQuestionExtension, &VocabularyEntry::questionText);
  PairLines(kEnglishExtension, &VocabularyEntry::englishText);
  LinkEnglishOrder();
  IndexEnglishLetters();
  return outcome;
}

}  // namespace lexor
