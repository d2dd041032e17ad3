// The store as LoadVocabulary builds it from the three files.
#include "lexor/vocab/vocabulary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pc/heap.h"
#include "pc/keyboard.h"
#include "pc/screen_memory.h"
#include "tests/lexor/vocab/store_fixture.h"
#include "tests/support/concat.h"

namespace lexor {

namespace {

using vocab_test::kEntryBytes;
using vocab_test::Lines;
using vocab_test::OutOfMemoryTest;
using vocab_test::Walk;
using vocab_test::WalkEnglish;
using Texts = std::vector<std::string>;

// Turns a capital letter into its place in a letter index: 'A' is 0, 'C' is 2, 'Z' is 25. The
// argument must be an upper-case letter; a lower-case one lands beyond the alphabet, since 'a'
// would give 32.
std::size_t Slot(char letter) { return static_cast<std::size_t>(letter - 'A'); }

class VocabularyTest : public vocab_test::StoreTest {};

// Three words and two phrases whose first phrase in file order is not the
// first in English order.
const std::string kSource = Lines({"casa", "coche", "cama", "*", "\xA8Qu\x82 tal?", "buenos d\xA1" "as"});
// Line by line these match the source, with the "*" at the same place, so every entry has a text
// of its own to check.
const std::string kQuestions = Lines({"q casa", "q coche", "q cama", "*", "q que tal", "q buenos"});
const std::string kEnglish = Lines({"house", "car", "bed", "*", "how are you?", "good morning"});

TEST_F(VocabularyTest, FileOrderIsOneChainOverBothSections) {
  Load(kSource, kQuestions, kEnglish);
  EXPECT_EQ(SectionCount[1], 3);
  EXPECT_EQ(SectionCount[2], 2);
  // The last literal is split after \xA1 because a hex escape takes in every hex digit that
  // follows, and the "a" of "as" is one.
  const Texts fileOrder{"casa", "coche", "cama", "\xA8Qu\x82 tal?", "buenos d\xA1" "as"};
  // Starting at the first word is enough to reach the phrases too, as the next link of "cama"
  // leads to the first phrase.
  EXPECT_EQ(Walk(SectionHead[1], &VocabularyEntry::next), fileOrder);
  EXPECT_EQ(SectionHead[2]->foreignText.str(), "\xA8Qu\x82 tal?");
  EXPECT_EQ(SectionHead[1]->prev, nullptr);
  EXPECT_EQ(SectionHead[2]->prev->foreignText.str(), "cama");

  VocabularyEntry* last = SectionHead[2]->next;
  EXPECT_EQ(last->next, nullptr);
  EXPECT_EQ(Walk(last, &VocabularyEntry::prev), Texts(fileOrder.rbegin(), fileOrder.rend()));

  // Numbers start at 1 and don't start again at the phrases: after the words 1 to 3, the first
  // phrase is 4.
  int number = 1;
  for (VocabularyEntry* e = SectionHead[1]; e != nullptr; e = e->next, ++number) {
    EXPECT_EQ(e->orderNumber, number) << e->foreignText.str();
  }
}

TEST_F(VocabularyTest, EveryEntryGetsItsOwnQuestionAndEnglishText) {
  Load(kSource, kQuestions, kEnglish);
  const Texts questions{"q casa", "q coche", "q cama", "q que tal", "q buenos"};
  const Texts english{"house", "car", "bed", "how are you?", "good morning"};
  Texts gotQuestions;
  for (VocabularyEntry* e = SectionHead[1]; e != nullptr; e = e->next) gotQuestions.push_back(e->questionText.str());
  EXPECT_EQ(gotQuestions, questions);
  EXPECT_EQ(WalkEnglish(SectionHead[1], &VocabularyEntry::next), english);
}

TEST_F(VocabularyTest, EnglishOrderAndItsTwoLinksBetweenTheSections) {
  Load(kSource, kQuestions, kEnglish);
  // The limit of 3 ends the walk at the last word. Without it the walk would go on along the link
  // into the phrases and give "how are you?" as a fourth text.
  EXPECT_EQ(WalkEnglish(AltHead[1], &VocabularyEntry::nextAlt, 3), (Texts{"bed", "car", "house"}));
  EXPECT_EQ(WalkEnglish(AltHead[2], &VocabularyEntry::nextAlt), (Texts{"good morning", "how are you?"}));
  EXPECT_EQ(AltHead[1]->prevAlt, nullptr);

  VocabularyEntry* lastWord = AltHead[1]->nextAlt->nextAlt;
  // The last word points at the first phrase in file order, whatever its
  // English place; the first phrase in English order points back at it.
  EXPECT_EQ(lastWord->nextAlt, SectionHead[2]);
  EXPECT_EQ(AltHead[2]->prevAlt, lastWord);
  // "how are you?" is last in English order, so its link is empty although the last word points
  // straight at it. A walk from AltHead[1] therefore never meets "good morning"; the phrases in
  // English order have to be started from AltHead[2].
  EXPECT_EQ(SectionHead[2]->nextAlt, nullptr);
  EXPECT_EQ(SectionHead[2]->prevAlt, AltHead[2]);
}

TEST_F(VocabularyTest, SortsUpperCasedByCharacterCodeWithEqualKeysInFileOrder) {
  // The foreign texts tell equal keys apart: "a" and "A" both compare as "A", so a1 stays ahead of
  // A2 as in the file. "car" sorts before "card" because it is its beginning, which puts the
  // foreign "card" ahead of "car" here.
  Load(Lines({"b1", "a1", "B2", "A2", "zz", "car", "card", "y"}), "",
       Lines({"b", "a", "B", "A", "[x]", "card", "car", "Zoo"}));
  // Only a to z fold, so "a" sorts before "[" (91) and "Zoo" before it too.
  EXPECT_EQ(Walk(AltHead[1], &VocabularyEntry::nextAlt),
            (Texts{"a1", "A2", "b1", "B2", "card", "car", "y", "zz"}));
  // Seven steps lead from the first of the eight entries to the last, and the walk back then
  // checks every prevAlt link against the forward order.
  Texts backwards = Walk(AltHead[1]->nextAlt->nextAlt->nextAlt->nextAlt->nextAlt->nextAlt->nextAlt,
                         &VocabularyEntry::prevAlt);
  EXPECT_EQ(backwards, (Texts{"zz", "y", "car", "card", "B2", "b1", "A2", "a1"}));
}

TEST_F(VocabularyTest, ForeignLetterIsTheFirstLetterAnywhereAndTheFirstEntryWins) {
  // "coche" and "cama" find C already taken by "casa". The opening question mark (\xA8) and the "1
  // " are passed over to reach Q and U. "..." and the empty line have no letter and take no slot,
  // which leaves C, Q, U and N.
  Load(Lines({"casa", "coche", "cama", "\xA8Qu\x82 tal?", "1 uno", "...", "", "\xA4" "and\xA3"}), "",
       Lines({"cottage", "car", "cabin", "what?", "one", "dots", "nothing", "rhea"}));
  const LetterIndex& foreign = ForeignLetterIndex[1];
  EXPECT_EQ(foreign[Slot('C')]->foreignText.str(), "casa");
  EXPECT_EQ(foreign[Slot('Q')]->foreignText.str(), "\xA8Qu\x82 tal?");
  EXPECT_EQ(foreign[Slot('U')]->foreignText.str(), "1 uno");
  // A letter with a mark counts as its base letter: "ñandú" goes under N.
  EXPECT_EQ(foreign[Slot('N')]->foreignText.str(), "\xA4" "and\xA3");
  int slots = 0;
  for (const VocabularyEntry* e : foreign) slots += e != nullptr;
  EXPECT_EQ(slots, 4);
  // With no "*" line every entry is a word, so the index of the phrases stays empty.
  for (const VocabularyEntry* e : ForeignLetterIndex[2]) EXPECT_EQ(e, nullptr);
}

TEST_F(VocabularyTest, EnglishLetterIsTheVeryFirstCharacterAndTheFirstInEnglishOrderWins) {
  Load(Lines({"casa", "coche", "cama", "ir", "qu\x82", "nada", "*", "hola"}), "",
       Lines({"cottage", "car", "Cabin", "to go", "\xA8what?", "", "*", "hello"}));
  const LetterIndex& english = EnglishLetterIndex[1];
  // "Cabin" is third in the file but first of the C texts once upper-cased: CABIN, CAR, COTTAGE.
  // So its entry "cama" holds the slot, not "casa".
  EXPECT_EQ(english[Slot('C')]->foreignText.str(), "cama");
  EXPECT_EQ(english[Slot('T')]->foreignText.str(), "ir");
  // Unlike the foreign index, this one doesn't look past a leading sign: "¿what?" begins with \xA8
  // and gets no slot at all. The empty English text gets none either, so only C and T are filled.
  EXPECT_EQ(english[Slot('W')], nullptr);
  int slots = 0;
  for (const VocabularyEntry* e : english) slots += e != nullptr;
  EXPECT_EQ(slots, 2);
  EXPECT_EQ(EnglishLetterIndex[2][Slot('H')]->foreignText.str(), "hola");
  // Each section has its own index, so the phrase "hello" doesn't show among the words.
  EXPECT_EQ(EnglishLetterIndex[1][Slot('H')], nullptr);
}

TEST_F(VocabularyTest, LetterWithAMarkCountsAsItsBaseLetter) {
  Load(Lines({"\xA8" "\xA0rbol?", "\xA0guila", "\x82l", "\x90xito", "\xA1ndice", "\xA2pera", "\xA3ltimo", "\xA5u",
              "\x80" "a"}),
       "", Lines({"tree", "bird", "he", "success", "index", "opera", "last", "gnu", "\x82" "clair"}));
  // Looks up one letter and gives the chosen text field of the entry there. An empty slot gives
  // "(none)", so a missing entry fails as a plain mismatch instead of following a null pointer.
  const auto under = [](const LetterIndex& index, char letter, const Text VocabularyEntry::*field) {
    const VocabularyEntry* entry = index[Slot(letter)];
    return entry != nullptr ? (entry->*field).str() : "(none)";
  };
  const auto foreign = [&under](char letter) {
    return under(ForeignLetterIndex[1], letter, &VocabularyEntry::foreignText);
  };
  EXPECT_EQ(foreign('A'), "\xA8" "\xA0rbol?");  // "¿" passed over, "á" is A
  // Both "él" and "éxito" belong under E, and the earlier line takes the slot.
  EXPECT_EQ(foreign('E'), "\x82l");
  EXPECT_EQ(foreign('I'), "\xA1ndice");
  EXPECT_EQ(foreign('O'), "\xA2pera");
  EXPECT_EQ(foreign('U'), "\xA3ltimo");
  EXPECT_EQ(foreign('N'), "\xA5u");
  EXPECT_EQ(foreign('C'), "\x80" "a");
  // A text is under its first letter only.
  EXPECT_EQ(foreign('R'), "(none)");
  // "él" would turn up here if its marked first letter were skipped as a sign instead of being
  // read as E.
  EXPECT_EQ(foreign('L'), "(none)");
  EXPECT_EQ(under(EnglishLetterIndex[1], 'E', &VocabularyEntry::englishText), "\x82" "clair");
}

// One file layout and the sections it must give. The same text serves as source, questions and
// English, so the separators agree in all three.
struct ShapeCase {
  const char* name;
  std::string src;
  int words;
  int phrases;
  Texts phraseTexts;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class FileShapeTest : public vocab_test::StoreTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FileShapeTest, GivesTheSections) {
  const ShapeCase& c = GetParam();
  Load(c.src, c.src, c.src);
  EXPECT_EQ(SectionCount[1], c.words);
  EXPECT_EQ(SectionCount[2], c.phrases);
  // A head is null exactly when its section has no entries, in file order and in English order
  // alike.
  EXPECT_EQ(SectionHead[1] == nullptr, c.words == 0);
  EXPECT_EQ(AltHead[1] == nullptr, c.words == 0);
  EXPECT_EQ(SectionHead[2] == nullptr, c.phrases == 0);
  EXPECT_EQ(AltHead[2] == nullptr, c.phrases == 0);
  EXPECT_EQ(Walk(SectionHead[2], &VocabularyEntry::next), c.phraseTexts);
  // Every entry is reached from the start of the chain.
  EXPECT_EQ(Walk(FirstEntry(), &VocabularyEntry::next).size(), static_cast<std::size_t>(c.words + c.phrases));
}

// Only the first "*" divides the file: in TwoSeparators the second one is itself a phrase. A "*"
// on the last line still opens the phrases and gives one entry with an empty text. Empty lines
// count as entries, so EmptyLastLine has two words and two phrases, while an empty file has none.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FileShapeTest,
    ::testing::Values(ShapeCase{"NoSeparator", Lines({"uno", "dos"}), 2, 0, {}},
                      ShapeCase{"SeparatorLast", Lines({"uno", "dos", "*"}), 2, 1, {""}},
                      ShapeCase{"TwoSeparators", Lines({"uno", "*", "*", "hola"}), 1, 2, {"*", "hola"}},
                      ShapeCase{"EmptyLastLine", Lines({"uno", "", "*", "hola", ""}), 2, 2, {"hola", ""}},
                      ShapeCase{"Empty", "", 0, 0, {}},
                      ShapeCase{"SeparatorFirst", Lines({"*", "hola", "adi\xA2s"}), 0, 2, {"hola", "adi\xA2s"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

TEST_F(VocabularyTest, EmptySourceSkipsTheOtherFilesLines) {
  // The source decides how many entries there are; lines of the other two files without a source
  // line make none.
  Load("", Lines({"q", "*", "q"}), Lines({"one", "*", "two"}));
  EXPECT_EQ(FirstEntry(), nullptr);
  EXPECT_EQ(FindEntryByNumber(1), nullptr);
  for (const int s : {1, 2}) {
    for (const VocabularyEntry* e : ForeignLetterIndex[s]) EXPECT_EQ(e, nullptr);
    for (const VocabularyEntry* e : EnglishLetterIndex[s]) EXPECT_EQ(e, nullptr);
  }
}

TEST_F(VocabularyTest, SectionsOfDifferentLengthsPairWithinEachSection) {
  // A surplus line is dropped at the end of its section and never slides into the next: "q
  // surplus" goes nowhere and "q hola" still meets "hola". A missing line leaves an empty text, as
  // for "dos" and "tres" in English. Their empty keys sort ahead of "one", and between themselves
  // they keep file order.
  Load(Lines({"uno", "dos", "tres", "*", "hola", "adi\xA2s"}),
       Lines({"q uno", "q dos", "q tres", "q surplus", "*", "q hola"}),
       Lines({"one", "*", "hello", "goodbye", "surplus"}));
  Texts questions;
  for (VocabularyEntry* e = FirstEntry(); e != nullptr; e = e->next) questions.push_back(e->questionText.str());
  EXPECT_EQ(questions, (Texts{"q uno", "q dos", "q tres", "q hola", ""}));
  EXPECT_EQ(WalkEnglish(FirstEntry(), &VocabularyEntry::next), (Texts{"one", "", "", "hello", "goodbye"}));
  // The words without an English line still have their place in the order.
  EXPECT_EQ(Walk(AltHead[1], &VocabularyEntry::nextAlt, 3), (Texts{"dos", "tres", "uno"}));
  EXPECT_EQ(Walk(AltHead[2], &VocabularyEntry::nextAlt), (Texts{"adi\xA2s", "hola"}));
  // "dos" and "tres" come before "uno" in English order, but an empty text claims no letter.
  EXPECT_EQ(EnglishLetterIndex[1][Slot('O')]->foreignText.str(), "uno");
}

TEST_F(VocabularyTest, SectionsOfMoreThan127EntriesKeepTheirCountsAndNumbers) {
  std::string src, eng;
  // Adding 1000 gives every number four digits, so character order is also number order; otherwise
  // "e10" would sort ahead of "e2".
  for (int i = 1; i <= 200; ++i) src += test_support::Concat("w", std::to_string(i), "\r\n"), eng += test_support::Concat("e", std::to_string(1000 + i), "\r\n");
  src += "*\r\n", eng += "*\r\n";
  for (int i = 1; i <= 150; ++i) src += test_support::Concat("p", std::to_string(i), "\r\n"), eng += test_support::Concat("f", std::to_string(1000 + i), "\r\n");
  Load(src, "", eng);
  EXPECT_EQ(SectionCount[1], 200);
  EXPECT_EQ(SectionCount[2], 150);
  EXPECT_EQ(FindEntryByNumber(128)->foreignText.str(), "w128");
  // 200 words come first, so number 300 is phrase 100. This and 350 lie beyond what one byte can
  // hold.
  EXPECT_EQ(FindEntryByNumber(300)->foreignText.str(), "p100");
  EXPECT_EQ(FindEntryByNumber(350)->foreignText.str(), "p150");
  // One step more than the 200 words, to see where the last word's link leads.
  const Texts english = WalkEnglish(AltHead[1], &VocabularyEntry::nextAlt, 201);
  ASSERT_EQ(english.size(), 201u);
  EXPECT_EQ(english[199], "e1200");
  EXPECT_EQ(english[200], "f1001");  // on into the phrases at their file-order head
}

TEST_F(VocabularyTest, FindEntryByNumberGivesNoneForANumberNoEntryHolds) {
  Load(kSource, kQuestions, kEnglish);
  EXPECT_EQ(FindEntryByNumber(4), SectionHead[2]);
  // 6 is one past the last entry. 256 and 257 would turn into 0 and 1 if cut down to a byte, and
  // 257 would then wrongly find the first entry.
  for (const int n : {0, -1, 6, 256, 1 + 256}) EXPECT_EQ(FindEntryByNumber(n), nullptr) << n;
}

TEST_F(VocabularyTest, FreeVocabularyGivesTheHeapBackAndEmptiesTheStore) {
  const std::size_t before = pc::MaxAvail();
  Load(kSource, kQuestions, kEnglish);
  // Five entries are all the load keeps on the heap: the "*" line takes no room and nothing else
  // is left behind.
  EXPECT_EQ(pc::MaxAvail(), before - 5 * kEntryBytes);
  FreeVocabulary();
  EXPECT_EQ(pc::MaxAvail(), before);
  EXPECT_EQ(FirstEntry(), nullptr);
  EXPECT_EQ(SectionCount[1], 0);
  EXPECT_EQ(ForeignLetterIndex[1][Slot('C')], nullptr);
}

TEST_F(OutOfMemoryTest, ReportsTheHeapRunningOutAndKeepsWhatItLoaded) {
  UseHeapForEntries(5);
  WriteFiles(src, phr, eng);
  const pc::ScreenBuffer before = pc::ScreenMemory();
  EXPECT_EQ(LoadVocabulary(), LoadOutcome::OutOfMemory);
  EXPECT_TRUE(pc::ScreenMemory() == before) << "the store draws nothing";
  // The six lines are four words and two phrases, so the heap runs out at the second phrase. The
  // five entries before it are fully usable: counted, numbered, given their texts and linked in
  // English order.
  EXPECT_EQ(SectionCount[1], 4);
  EXPECT_EQ(SectionCount[2], 1);
  EXPECT_EQ(FindEntryByNumber(5)->questionText.str(), "q5");
  EXPECT_EQ(WalkEnglish(AltHead[2], &VocabularyEntry::nextAlt), (Texts{"hello"}));
  // What remains is one byte too small for a sixth entry.
  EXPECT_EQ(pc::MaxAvail(), kEntryBytes - 1);
}

// The heap bounds the store to the byte: an entry that fits exactly is
// loaded, one that lacks a byte is not, and only a load that took every line
// of the six reports complete.
struct HeapSizeCase {
  const char* name;
  int entries;              // the heap holds this many entries
  // Signed, since a case may ask for a byte less than its whole entries.
  std::ptrdiff_t andBytes;  // and this many bytes more (or less)
  int loaded;
  LoadOutcome outcome;
};

TEST_F(OutOfMemoryTest, LoadsAsManyEntriesAsTheHeapHoldsExactly) {
  // Signed as well, so that the sizes are worked out without wrapping before the final cast.
  // "Three, and a byte short of four" comes to 3 * kEntry + kEntry - 1 bytes: three entries fit
  // and kEntry - 1 bytes stay free.
  const auto kEntry = static_cast<std::ptrdiff_t>(kEntryBytes);
  const HeapSizeCase cases[] = {
      {"no heap", 0, 0, 0, LoadOutcome::OutOfMemory},
      {"a byte short of one", 1, -1, 0, LoadOutcome::OutOfMemory},
      {"exactly one", 1, 0, 1, LoadOutcome::OutOfMemory},
      {"exactly three", 3, 0, 3, LoadOutcome::OutOfMemory},
      {"three, and a byte short of four", 3, kEntry - 1, 3, LoadOutcome::OutOfMemory},
      {"a byte short of all six", 6, -1, 5, LoadOutcome::OutOfMemory},
      {"exactly all six", 6, 0, 6, LoadOutcome::Complete},
      {"room to spare", 7, 0, 6, LoadOutcome::Complete},
  };
  for (const HeapSizeCase& c : cases) {
    const auto heap = static_cast<std::size_t>(c.entries * kEntry + c.andBytes);
    UseHeap(heap);
    WriteFiles(src, phr, eng);
    EXPECT_EQ(LoadVocabulary(), c.outcome) << c.name;
    EXPECT_EQ(SectionCount[1] + SectionCount[2], c.loaded) << c.name;
    EXPECT_EQ(Walk(FirstEntry(), &VocabularyEntry::next).size(), static_cast<std::size_t>(c.loaded)) << c.name;
    EXPECT_EQ(pc::MaxAvail(), heap - static_cast<std::size_t>(c.loaded) * kEntryBytes) << c.name;
    // Empties the store so that the next case starts with nothing loaded.
    FreeVocabulary();
  }
}

class MissingFileTest : public vocab_test::StoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingFileTest, StopsWithRuntimeError2BeforeAnythingIsDrawn) {
  // A heap too small for one entry: the out-of-memory box would show if the
  // files were not all read first.
  pc::MachineSettings settings = DefaultSettings();
  settings.heapBytes = 0;
  UseMachine(settings);
  WriteFiles(Lines({"uno"}), Lines({"q"}), Lines({"one"}));
  // All three files are written first and one is taken away, so the missing one is the only
  // difference between the cases.
  std::filesystem::remove(Files().Path() / GetParam());
  // Declared outside the run because the screen is compared after the run-time error has ended it.
  pc::ScreenBuffer before{};
  const pc::RunResult result = Machine().Run([&before](const std::vector<std::string>&) {
    before = pc::ScreenMemory();
    LanguageName = "Spanish";
    static_cast<void>(LoadVocabulary());  // stops with the run-time error
    return 0;
  });
  EXPECT_EQ(result.exitCode, 2);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves open what follows "at ".
  EXPECT_EQ(result.message.rfind("Runtime error 2 at ", 0), 0u) << result.message;
  EXPECT_TRUE(pc::ScreenMemory() == before);
  EXPECT_EQ(FirstEntry(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachFile, MissingFileTest, ::testing::Values("Spanish.src", "Spanish.phr", "Spanish.eng"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // Drops the eight characters of "Spanish." and leaves "src", "phr" or
                           // "eng", as a test name may not contain a dot.
                           return std::string(param.param).substr(8);
                         });

}  // namespace

}  // namespace lexor
