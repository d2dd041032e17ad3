// The learn screen on the headless machine: the window cell by cell, the
// moves, the letter jump, F2 and the order the store is left in.
#include "lexor/browse/browse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lexor/browse/browser_screen.h"
#include "lexor/browse/browser_state.h"
#include "lexor/screen/text.h"
#include "pc/screen_memory.h"
#include "tests/lexor/browse/browser_fixture.h"
#include "tests/support/concat.h"

namespace lexor {

namespace {

using browse_test::kBackgroundAttr;
using browse_test::kBackgroundChar;
using browse_test::kWords;
using browse_test::Pressed;
using browse_test::Typed;
using vocab_test::Lines;
using vocab_test::Walk;
using vocab_test::WalkEnglish;
using Texts = std::vector<std::string>;
namespace scan = pc::scan;

// With its two corners this line spans the outer frame's 47 columns, 33 to 79; `kSingle` with its
// corners spans the inner frame's 43, from 35 to 77.
const std::string kDouble(45, '\xCD');
const std::string kSingle(41, '\xC4');
const std::string kForeignHelp =
    "\x18\x19 - Moves highlight up and down   F2 - Translate English to Spanish  ESC - Exit";
const std::string kEnglishHelp =
    "\x18\x19 - Moves highlight up and down   F2 - Translate Spanish to English  ESC - Exit";

class BrowserTest : public browse_test::BrowserTest {
 protected:
  // The window's frame and its fixed parts for a list of `rows` lines.
  void ExpectWindow(int rows, const std::string& listTitle, const std::string& translationTitle) {
    // Border, title and border are 16, 15 and 16 cells wide, which is how the three attribute
    // checks below divide the row.
    ExpectText(4, 33, test_support::Concat("\xC9", std::string(15, '\xCD'), " Learn Spanish ", std::string(15, '\xCD'), "\xBB"));
    ExpectAttr(4, 33, 0x2E, 16);
    ExpectAttr(4, 49, 0x2F, 15);
    ExpectAttr(4, 64, 0x2E, 16);
    // List lines start on row 7, so 11 of them put the frame's bottom on row 18, and an empty list
    // puts it on row 7, directly under the top.
    const int frameBottom = rows + 7;
    // Centres the title between the window's sides. The 15 characters of " Spanish Words " give
    // (111 - 15) / 2 + 1 = 49; the 17 of " Spanish Phrases " give 48.
    const int titleStart = (33 + 79 - 1 - static_cast<int>(listTitle.size())) / 2 + 1;
    for (int row = 5; row <= 21; ++row) {
      ExpectText(row, 33, "\xBA\x20", "left border");
      ExpectText(row, 78, " \xBA", "right border");
      ExpectAttr(row, 33, 0x2E, 2);
      ExpectAttr(row, 78, 0x2E, 2);
    }
    std::string top = "\xDA" + kSingle + "\xBF";
    // The string starts at column 35, so a title at column 49 replaces 15 line characters from
    // index 14, and the row keeps its length.
    top.replace(static_cast<std::size_t>(titleStart - 35), listTitle.size(), listTitle);
    ExpectText(6, 35, top);
    ExpectAttr(6, 35, 0x2E, titleStart - 35);
    ExpectAttr(6, titleStart, 0x2F, static_cast<int>(listTitle.size()));
    for (int row = 7; row < frameBottom; ++row) {
      ExpectText(row, 35, "\xB3");
      ExpectText(row, 77, "\xB3");
      ExpectAttr(row, 35, 0x2E);
      ExpectAttr(row, 77, 0x2E);
    }
    ExpectText(frameBottom, 35, "\xC0" + kSingle + "\xD9");
    ExpectAttr(frameBottom, 35, 0x2E, 43);
    // The height of this empty part depends on the list: with 11 lines it is row 19 alone, with 4
    // it is rows 12 to 19.
    for (int row = frameBottom + 1; row <= 19; ++row) {
      ExpectText(row, 34, std::string(45, ' '), "empty interior");
      ExpectAttr(row, 34, 0x2E, 45);
    }
    // The padding is an unsigned subtraction, so the title must not exceed 44 characters.
    ExpectText(20, 35, translationTitle + std::string(44 - translationTitle.size(), ' '));
    ExpectAttr(20, 35, 0x2F, static_cast<int>(translationTitle.size()));
    ExpectAttr(21, 35, 0x1F, 43);
    ExpectText(22, 33, "\xC8" + kDouble + "\xBC");
    ExpectAttr(22, 33, 0x2E, 47);
    // Around the window the screen is as it was.
    for (int row = 4; row <= 23; ++row) {
      // Columns 32 and 80 lie just outside the window, so a frame drawn one cell too wide is
      // noticed here.
      ExpectText(row, 32, std::string(1, static_cast<char>(kBackgroundChar)));
      ExpectText(row, 80, std::string(1, static_cast<char>(kBackgroundChar)));
    }
    ExpectText(23, 33, std::string(47, static_cast<char>(kBackgroundChar)));
    ExpectAttr(23, 33, kBackgroundAttr, 47);
  }

  void ExpectTranslation(const std::string& text) {
    // The translation bar is 43 cells wide. `text` must not be longer than that, or the unsigned
    // padding length wraps; callers cut long texts first.
    ExpectText(21, 35, text + std::string(43 - text.size(), ' '));
    ExpectAttr(21, 35, 0x1F, 43);
  }

  // The help line of the foreign or English list on row 25.
  void ExpectModeHelpLine(const std::string& text) {
    ExpectText(25, 1, text);
    // The bright parts are the key names: the two arrows, F2 at column 36 and ESC at column 71.
    // The widths add up to the full row: 2 + 33 + 2 + 33 + 3 + 7 = 80.
    ExpectAttr(25, 1, 0x0F, 2);
    ExpectAttr(25, 3, 0x07, 33);
    ExpectAttr(25, 36, 0x0F, 2);
    ExpectAttr(25, 38, 0x07, 33);
    ExpectAttr(25, 71, 0x0F, 3);
    ExpectAttr(25, 74, 0x07, 7);
  }
};

// A short section: four words and two phrases.
const std::string kShortSource = Lines({"uno", "dos", "tres", "cuatro", "*", "hola", "adi\xA2s"});
// Lines pair with the source by position, so the "*" that starts the phrases must stand at the
// same place in both.
const std::string kShortEnglish = Lines({"one", "two", "three", "four", "*", "hello", "goodbye"});

enum class Store { Standard, Short };

// A line that is not highlighted is expected in attribute 0x70, a highlighted one in 0x1F.
struct ListLine {
  int row;
  std::string text;
  bool highlighted = false;
};

// A store, the keys to press, and the state of the window when the browser waits for a key that
// never comes. `lines` may leave rows out; the rows it names are checked over their full width.
struct WindowCase {
  const char* name;
  Store store;
  std::vector<browse_test::Key> keys;  // the first one answers the section choice
  int listRows;
  int section;
  std::string sectionName;
  std::string listTitle;
  std::string translationTitle;
  std::vector<ListLine> lines;
  std::string translation;
  std::string helpLine;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The first eleven standard words on the list lines, the first highlighted.
std::vector<ListLine> FirstElevenWords() {
  std::vector<ListLine> lines;
  for (int line = 1; line <= 11; ++line) {
    lines.push_back({line + 6, std::string(kWords[static_cast<std::size_t>(line - 1)]), line == 1});
  }
  return lines;
}

// The phrase cases show that the height comes from the words: the short store has two phrases but
// four words, so rows 9 and 10 stay blank. In the English lists the entries are in alphabetical
// order, which puts "milk", the eleventh, on row 17.
std::vector<WindowCase> WindowCases() {
  return {
      {"WordsWithElevenLines", Store::Standard, {Typed('w')}, 11, 1, "Words", " Spanish Words ",
       "English Translation:", FirstElevenWords(), "water", kForeignHelp},
      {"ShortSectionShowsBlankLines", Store::Short, {Typed('p')}, 4, 2, "Phrases", " Spanish Phrases ",
       "English Translation:", {{7, "hola", true}, {8, "adi\xA2s"}, {9, ""}, {10, ""}}, "hello", kForeignHelp},
      {"ShortSectionNeverScrollsAndKeepsItsFirstEntryOnTheFirstLine", Store::Short,
       {Typed('p'), Pressed(scan::Down), Pressed(scan::Down), Pressed(scan::PgDn), Pressed(scan::Home), Typed('a')},
       4, 2, "Phrases", " Spanish Phrases ", "English Translation:",
       {{7, "hola"}, {8, "adi\xA2s", true}, {9, ""}}, "goodbye", kForeignHelp},
      {"EnglishListOfWords", Store::Standard, {Typed('W'), Pressed(scan::F2)}, 11, 1, "Words", " English Words ",
       "Spanish Translation:", {{7, "cat", true}, {8, "dog"}, {17, "milk"}}, "gato", kEnglishHelp},
      {"EnglishListOfPhrasesIsTitledEnglishWordsToo", Store::Standard, {Typed('p'), Pressed(scan::F2)}, 11, 2,
       "Phrases", " English Words ", "Spanish Translation:",
       {{7, "good morning", true}, {8, "goodbye"}, {9, "how are you?"}, {10, ""}}, "buenos d\xA1" "as",
       kEnglishHelp},
  };
}

class BrowserWindowTest : public BrowserTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BrowserWindowTest, ShowsTheWindowTheListTheTranslationAndTheHelpLine) {
  const WindowCase& c = GetParam();
  if (c.store == Store::Standard) {
    LoadStandardStore();
  } else {
    LoadStore(kShortSource, "", kShortEnglish);
  }
  // The frame's geometry follows from this number, so a wrong one stops the test before a long
  // list of cell mismatches.
  ASSERT_EQ(ListRows, c.listRows);
  // `Script` takes a braced list, so keys from a vector go in one at a time; the fixture's running
  // clock still keeps them apart.
  for (const browse_test::Key& key : c.keys) Script({key});
  BrowseUntilKeysRunOut();
  ExpectWindow(c.listRows, c.listTitle, c.translationTitle);
  for (const ListLine& line : c.lines) ExpectListLine(line.row, line.text, line.highlighted ? 0x1F : 0x70);
  ExpectTranslation(c.translation);
  ExpectModeHelpLine(c.helpLine);
  EXPECT_EQ(CurrentSection, c.section);
  EXPECT_EQ(SectionName.str(), c.sectionName);
}

// The case names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Lists, BrowserWindowTest, ::testing::ValuesIn(WindowCases()),
                         [](const ::testing::TestParamInfo<WindowCase>& param) {
                           return std::string(param.param.name);
                         });

// Draws the line directly, without the browser. Its 75 visible characters leave 5 spare cells, 3
// of them on the left, so it starts at column 4. The arrows and F2 are bright.
TEST_F(BrowserTest, OpeningHelpLine) {
  WriteColourLineCentred(25, 1, 80, BrowserHelpLine);
  ExpectText(25, 4, "Use \x18\x19 to move the highlight up and down. Press F2 to toggle language list.");
  ExpectAttr(25, 4, 0x07, 4);
  ExpectAttr(25, 8, 0x0F, 2);
  ExpectAttr(25, 10, 0x07, 42);
  ExpectAttr(25, 52, 0x0F, 2);
  ExpectAttr(25, 54, 0x07, 25);
}

TEST_F(BrowserTest, SectionChoiceBox) {
  LoadStandardStore();
  // With no key scripted, the run stops at the question and leaves its box on the screen.
  BrowseUntilKeysRunOut();
  ExpectText(9, 18, test_support::Concat("\xC9", std::string(43, '\xCD'), "\xBB"));
  ExpectText(11, 20, "Would you like to learn WORDS or PHRASES?");
  ExpectText(13, 20, "       Press <W>, <P> or <ESC>.");
  ExpectAttr(11, 18, 0x4F, 45);
}

// `keys` come after the section choice, which the test itself answers with "w". `top` shows how
// far the list has scrolled, `highlightRow` where the highlight stands in it.
struct MoveCase {
  const char* name;
  std::vector<browse_test::Key> keys;
  std::string top;        // on the first list line
  int highlightRow;
  std::string highlight;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class BrowserMoveTest : public BrowserTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BrowserMoveTest, PutsTheHighlight) {
  const MoveCase& c = GetParam();
  LoadStandardStore();
  Script({Typed('w')});
  for (const browse_test::Key& key : c.keys) Script({key});
  BrowseUntilKeysRunOut();
  // When the highlight is on row 7 the top line is the highlighted one, so the expected attribute
  // has to change with it.
  ExpectListLine(7, c.top, c.highlightRow == 7 ? 0x1F : 0x70);
  ExpectHighlight(c.highlightRow, c.highlight);
}

// With 15 words on 11 lines, the fifth word, "escuela", is the lowest possible top. PgDn from the
// first goes to number 12, "mesa", which pulls the top down to number 2. A letter jump puts its
// entry on the top line unless that would pass the last possible top: "casa" lands on row 7, but
// "naranja", number 13, on row 7 + 13 - 5 = 15. "gato" was already visible on row 13, yet the jump
// moves it to row 9.
INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserMoveTest,
    ::testing::Values(
        MoveCase{"HomeOnTheFirst", {Pressed(scan::Home)}, "agua", 7, "agua"},
        MoveCase{"UpOnTheFirst", {Pressed(scan::Up)}, "agua", 7, "agua"},
        MoveCase{"PgUpOnTheFirst", {Pressed(scan::PgUp)}, "agua", 7, "agua"},
        MoveCase{"Down", {Pressed(scan::Down)}, "agua", 8, "bueno"},
        MoveCase{"PgDnFromTheFirstMovesElevenEntries", {Pressed(scan::PgDn)}, "bueno", 17, "mesa"},
        MoveCase{"EndFromTheFirst", {Pressed(scan::End)}, "escuela", 17, "perro"},
        MoveCase{"EndOnTheLast", {Pressed(scan::End), Pressed(scan::End)}, "escuela", 17, "perro"},
        MoveCase{"DownOnTheLast", {Pressed(scan::End), Pressed(scan::Down)}, "escuela", 17, "perro"},
        MoveCase{"PgDnOnTheLast", {Pressed(scan::End), Pressed(scan::PgDn)}, "escuela", 17, "perro"},
        MoveCase{"UpFromTheLast", {Pressed(scan::End), Pressed(scan::Up)}, "escuela", 16, "ojo"},
        MoveCase{"PgUpFromTheLast", {Pressed(scan::End), Pressed(scan::PgUp)}, "dedo", 7, "dedo"},
        MoveCase{"HomeFromTheLast", {Pressed(scan::End), Pressed(scan::Home)}, "agua", 7, "agua"},
        MoveCase{"UpScrollsAtTheTop", {Pressed(scan::End), Pressed(scan::PgUp), Pressed(scan::Up)}, "casa", 7,
                 "casa"},
        MoveCase{"LetterNearTheEnd", {Typed('n')}, "escuela", 15, "naranja"},
        MoveCase{"CapitalLetter", {Typed('G')}, "escuela", 9, "gato"},
        MoveCase{"LetterFarFromTheEnd", {Pressed(scan::End), Typed('c')}, "casa", 7, "casa"},
        MoveCase{"LetterOnTheLastEntry", {Typed('p')}, "escuela", 17, "perro"},
        MoveCase{"LetterWithoutEntryChangesNothing", {Pressed(scan::Down), Typed('z')}, "agua", 8, "bueno"},
        MoveCase{"OtherKeysChangeNothing", {Pressed(scan::Down), Pressed(scan::Enter), Pressed(scan::F1)}, "agua",
                 8, "bueno"},
        MoveCase{"EnglishLetterInTheEnglishList", {Pressed(scan::F2), Typed('o')}, "flower", 14, "orange"},
        MoveCase{"F2TwiceIsBackAtTheFirstEntry", {Pressed(scan::End), Pressed(scan::F2), Pressed(scan::F2)}, "agua",
                 7, "agua"}),
    [](const ::testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.name); });

// Words that begin with an accented letter, after one that does not.
struct AccentCase {
  // Also serves as the test's name, so it must be a plain letter and differ from the other cases.
  char letter;
  int highlightRow;
  std::string highlight;
};
void PrintTo(const AccentCase& c, std::ostream* os) { *os << "letter " << c.letter; }

class AccentedFirstLetterTest : public BrowserTest, public ::testing::WithParamInterface<AccentCase> {};

TEST_P(AccentedFirstLetterTest, IsReachedByTheKeyOfItsBaseLetter) {
  // Seven words give seven list lines, so nothing scrolls and an entry's row is its position plus
  // 6. Two words begin with an accented a; the key must reach the first of them, on row 8, and not
  // "casa" above it.
  LoadStore(Lines({"casa", "\xA0rbol", "\xA0guila", "\x82l", "\xA1ndice", "\xA2pera", "\xA3ltimo"}), "",
            Lines({"house", "tree", "eagle", "he", "index", "opera", "last"}));
  Script({Typed('w'), Typed(GetParam().letter)});
  BrowseUntilKeysRunOut();
  ExpectHighlight(GetParam().highlightRow, GetParam().highlight);
  // A letter without an entry sounds a tone, so silence confirms that the accented entry was
  // matched.
  EXPECT_TRUE(Machine().Tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Words, AccentedFirstLetterTest,
                         ::testing::Values(AccentCase{'a', 8, "\xA0rbol"}, AccentCase{'e', 10, "\x82l"},
                                           AccentCase{'i', 11, "\xA1ndice"}, AccentCase{'o', 12, "\xA2pera"},
                                           AccentCase{'u', 13, "\xA3ltimo"}),
                         [](const ::testing::TestParamInfo<AccentCase>& param) {
                           return std::string(1, param.param.letter);
                         });

TEST_F(BrowserTest, LetterWithoutEntrySoundsTheTone) {
  LoadStandardStore();
  Script({Typed('w'), Typed('z')});
  BrowseUntilKeysRunOut();
  const auto tones = Machine().Tones();
  // Stops here unless there is exactly one tone, since the checks below read the first element.
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].hz, 200u);
  EXPECT_EQ(tones[0].duration, 100 * pc::kMicrosecondsPerMillisecond);
}

// End must walk from the first word to the fifteenth in 14 single steps. The Up scheduled a
// microsecond after End falls within that run; had it been kept, the highlight would finish on
// "ojo", row 16.
TEST_F(BrowserTest, EndRunsAsSingleStepsOneRedrawEach) {
  LoadStandardStore();
  Script({Typed('w'), Pressed(scan::End)});
  // Keys typed during the run are not used.
  Machine().PressAt(20 * pc::kMicrosecondsPerSecond + 1, scan::Up, 0);
  BrowseUntilKeysRunOut();
  ExpectHighlight(17, "perro");
  // 14 steps after the pass that read End, each drawn after a retrace of its
  // own, and one more pass that waits for the next key.
  const pc::Microseconds frame = pc::kMicrosecondsPerSecond / pc::kFramesPerSecond;
  // End is the second scripted key, so it arrives at 20 s, and what the clock shows beyond that is
  // the time spent on the run.
  const pc::Microseconds elapsed = Machine().Now() - 20 * pc::kMicrosecondsPerSecond;
  EXPECT_GE(elapsed, 14 * frame);
  EXPECT_LE(elapsed, 16 * frame);
}

TEST_F(BrowserTest, KeysWaitingWhileTheScreenIsDrawnAreDropped) {
  LoadStandardStore();
  Script({Typed('w')});
  const pc::Microseconds held = 20 * pc::kMicrosecondsPerSecond;
  // `Script` would space the keys out, so these go to the machine directly, all at the same
  // moment. The first Down moves to row 8; if the other two were kept, the highlight would reach
  // row 10.
  for (int i = 0; i < 3; ++i) Machine().PressAt(held, scan::Down, 0);
  BrowseUntilKeysRunOut();
  ExpectHighlight(8, "bueno");
}

// F2 reorders the shown section for the English list, and leaving with Esc must undo that in both
// directions of the chain. Both sections are tried, since each has its own head to restore.
TEST_F(BrowserTest, EscInTheEnglishListRestoresTheFileOrder) {
  for (const char section : {'w', 'p'}) {
    LoadStandardStore();
    Script({Typed(section), Pressed(scan::F2), Pressed(scan::Down), Typed('\x1B')});
    // Called directly because Esc makes the browser return, whereas `BrowseUntilKeysRunOut`
    // expects it to be stopped.
    BrowseVocabulary();
    EXPECT_EQ(LastScan, scan::Esc);
    EXPECT_FALSE(ShowForeign);
    // The words' chain runs on into the phrases, so one walk from the first word must give all 18
    // entries in file order.
    const Texts fileOrder = Walk(SectionHead[1], &VocabularyEntry::next);
    Texts expected(kWords.begin(), kWords.end());
    expected.insert(expected.end(), {"buenos d\xA1" "as", "\xA8qu\x82 tal?", "adi\xA2s"});
    EXPECT_EQ(fileOrder, expected) << section;
    // Starts from the third and last phrase and goes backwards; reaching 18 entries shows that the
    // `prev` links were repaired as well.
    EXPECT_EQ(Walk(SectionHead[2]->next->next, &VocabularyEntry::prev).size(), expected.size());
    // The separate English chains must survive the swapping; the words' walk is limited to its
    // first three entries.
    EXPECT_EQ(WalkEnglish(AltHead[1], &VocabularyEntry::nextAlt, 3), (Texts{"cat", "dog", "eye"}));
    EXPECT_EQ(WalkEnglish(AltHead[2], &VocabularyEntry::nextAlt), (Texts{"good morning", "goodbye", "how are you?"}));
    ExpectWindowWiped();
    // Empties the store so that the second round loads into a fresh one.
    FreeVocabulary();
  }
}

// Loading numbers the entries through both sections, so the first phrase starts as 16. Browsing
// the phrases numbers them from 1 again, and 1 then occurs in both sections.
TEST_F(BrowserTest, RenumbersTheShownSectionAlongItsWalkingOrder) {
  LoadStandardStore();
  Script({Typed('p'), Typed('\x1B')});
  BrowseVocabulary();
  EXPECT_EQ(SectionHead[2]->orderNumber, 1);
  EXPECT_EQ(SectionHead[2]->next->next->orderNumber, 3);
  EXPECT_EQ(SectionHead[1]->orderNumber, 1);  // the words keep their numbers
}

TEST_F(BrowserTest, EscAtTheSectionChoiceDrawsNothing) {
  LoadStandardStore();
  // A copy taken before the run. The question's box is drawn over the screen, so equality
  // afterwards means it was also removed completely.
  const pc::ScreenBuffer before = pc::ScreenMemory();
  Script({Typed('\x1B')});
  BrowseVocabulary();
  EXPECT_EQ(LastScan, scan::Esc);
  EXPECT_TRUE(pc::ScreenMemory() == before);
  // Number 16 still belongs to the first phrase, after 15 words; renumbering the phrases would
  // have made it 1.
  EXPECT_EQ(FindEntryByNumber(16), SectionHead[2]);  // nothing renumbered
}

// The 60-character texts are cut to 41 cells in the list and 43 in the translation bar. The checks
// just to the right make sure that no character ran over the frames.
TEST_F(BrowserTest, LongTextsAreCutToTheWindow) {
  const std::string longForeign(60, 'f');
  const std::string longEnglish(60, 'e');
  LoadStore(Lines({longForeign, "dos"}), "", Lines({longEnglish, "two"}));
  Script({Typed('w')});
  BrowseUntilKeysRunOut();
  ExpectHighlight(7, longForeign.substr(0, 41));
  ExpectText(7, 77, "\xB3 \xBA");
  ExpectTranslation(longEnglish.substr(0, 43));
  ExpectText(21, 78, " \xBA");
  ExpectAttr(21, 78, 0x2E);
}

// The count is beyond the range of a signed byte. End must reach entry 200, "w1199", with the
// eleven last entries shown from "w1189" on.
TEST_F(BrowserTest, SectionOfMoreThan127Entries) {
  std::string src, eng;
  // Starting at 1000 keeps the numbers at four digits, so the entries have the same length and
  // sort alphabetically as they do by number.
  for (int i = 1000; i < 1200; ++i) src += test_support::Concat("w", std::to_string(i), "\r\n"), eng += test_support::Concat("e", std::to_string(i), "\r\n");
  LoadStore(src, "", eng);
  Script({Typed('w'), Pressed(scan::End)});
  BrowseUntilKeysRunOut();
  ExpectListLine(7, "w1189", 0x70);
  ExpectHighlight(17, "w1199");
  EXPECT_EQ(SectionHead[1]->next->next->orderNumber, 3);
}

// Three phrases and no words: the list has no lines, but the keys still
// move the highlight, whose translation shows.
struct WithoutWordsCase {
  const char* name;
  // The test answers the section choice with "p" before these.
  std::vector<browse_test::Key> keys;  // after the section choice
  std::string translation;
};
void PrintTo(const WithoutWordsCase& c, std::ostream* os) { *os << c.name; }

class WithoutWordsTest : public BrowserTest, public ::testing::WithParamInterface<WithoutWordsCase> {};

TEST_P(WithoutWordsTest, TheListHasNoLinesButTheHighlightMoves) {
  LoadStore(Lines({"*", "hola", "adi\xA2s", "gracias"}), "", Lines({"*", "hello", "goodbye", "thanks"}));
  // No words means no list lines, although there are three phrases to move through.
  ASSERT_EQ(ListRows, 0);
  Script({Typed('p')});
  for (const browse_test::Key& key : GetParam().keys) Script({key});
  BrowseUntilKeysRunOut();
  // The 17-character title sits between two runs of 12, filling the 41 cells between the corners.
  // The bottom of the frame follows directly on row 7.
  ExpectText(6, 35, test_support::Concat("\xDA", std::string(12, '\xC4'), " Spanish Phrases ", std::string(12, '\xC4'), "\xBF"));
  ExpectText(7, 35, "\xC0" + kSingle + "\xD9");
  ExpectText(8, 34, std::string(45, ' '), "no list lines");
  ExpectTranslation(GetParam().translation);
}

// With no lines to page by, PgDn and PgUp move one entry. Two PgDn go from "hello" past "goodbye"
// to "thanks", and PgUp returns to "goodbye". Down, End and Up end there too, by way of the last
// entry.
INSTANTIATE_TEST_SUITE_P(
    Keys, WithoutWordsTest,
    ::testing::Values(WithoutWordsCase{"NoKey", {}, "hello"},
                      WithoutWordsCase{"DownEndUp", {Pressed(scan::Down), Pressed(scan::End), Pressed(scan::Up)},
                                       "goodbye"},
                      WithoutWordsCase{"PgDnMovesOneStep", {Pressed(scan::PgDn)}, "goodbye"},
                      WithoutWordsCase{"PgDnPgDnPgUpMoveOneStepEach",
                                       {Pressed(scan::PgDn), Pressed(scan::PgDn), Pressed(scan::PgUp)}, "goodbye"}),
    [](const ::testing::TestParamInfo<WithoutWordsCase>& param) { return std::string(param.param.name); });

// Moves, a letter and F2 must all cope with a section that has no entry. The "h" would match
// "hola", but that is a phrase, and the translation bar must stay empty.
TEST_F(BrowserTest, EmptyWordsSectionCanBeBrowsedAndLeft) {
  LoadStore(Lines({"*", "hola"}), "", Lines({"*", "hello"}));
  Script({Typed('w'), Pressed(scan::Down), Pressed(scan::End), Typed('h'), Pressed(scan::F2)});
  BrowseUntilKeysRunOut();
  ExpectText(7, 35, "\xC0" + kSingle + "\xD9", "no list lines");
  ExpectTranslation("");
  // The first run was stopped in the middle; these keys follow later on the same clock and drive a
  // second run that ends by Esc.
  Script({Typed('w'), Typed('\x1B')});
  BrowseVocabulary();
  EXPECT_EQ(LastScan, scan::Esc);
  // The lone phrase must still be reachable from the start of the store after both runs.
  EXPECT_EQ(Walk(FirstEntry(), &VocabularyEntry::next), (Texts{"hola"}));
}

}  // namespace

}  // namespace lexor
