/*
 * Plays whole practice runs on the headless machine from typed keys and checks the screen rows,
 * the score and the bytes of the unit file afterwards. A test writes a unit file, lines up keys
 * with StartUnit, Line and RunThrough, and only then calls RunPraxo; the checks read the screen
 * where the keys ran out. A finished run normally stores the unit with its halves exchanged, so a
 * second run over the same file must be answered in the order given by Rotated. Restart drops the
 * keys but keeps the files, which lets a later run start from what an earlier one wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pc/keyboard.h"
#include "praxo/state.h"
#include "tests/praxo/praxo_test.h"
#include "tests/praxo/screens.h"
#include "tests/support/write_limit.h"

namespace {

using namespace praxo_test;

// The items of a unit with their halves exchanged, as after a complete run;
// the middle item of an odd number stays in its place.
std::vector<UnitItem> Rotated(const std::vector<UnitItem>& items) {
  // With 5 items half is 2 and middle is 1, so the result takes indices 3 and 4, then 2, then 0
  // and 1. With one item or none half is 0 and the list comes back unchanged.
  const auto half = static_cast<std::ptrdiff_t>(items.size() / 2);
  const auto middle = static_cast<std::ptrdiff_t>(items.size() % 2);
  std::vector<UnitItem> rotated(items.begin() + half + middle, items.end());
  rotated.insert(rotated.end(), items.begin() + half, items.begin() + half + middle);
  rotated.insert(rotated.end(), items.begin(), items.begin() + half);
  return rotated;
}

class PraxoRun : public PraxoTest {
 protected:
  // StartUnit goes through set 1 unless told otherwise, so its list must exist before any run; the
  // unit files are left to the tests.
  void SetUp() override { Files().Write("set1.lst", SetListBytes(20)); }

  // Answers every item, the first `correct` of them right, and passes the
  // score prompt.
  void RunThrough(const std::vector<UnitItem>& items, std::size_t correct, bool reverse = false) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string& answer = reverse ? items[i].english : items[i].spanish;
      if (i < correct) {
        Line(answer);
      } else {
        // A miss takes two lines: the wrong text, then the Enter that leaves the screen showing
        // the right answer. Without the second, the next answer would be spent on that screen. No
        // key is typed for the score screen here, so callers that go past it add their own Enter.
        Line("wrong");
        Line("");
      }
    }
  }
};

// The comma and the doubled blanks must survive input. Row 13 holds the line as typed, row 16 the
// answer after conversion and row 18 the right one; here the first two are equal because nothing
// in the line converts.
TEST_F(PraxoRun, ItemScreenAndAMismatch) {
  Files().Write("UNIT7.DAT", UnitFileBytes(NumberedItems(20)));
  StartUnit("7");
  Line("Spanish  1,  x");
  RunPraxo();
  ExpectRow(1, std::string(64, ' ') + "Unit #  7 ");
  ExpectBlankRows(2, 9);
  ExpectRow(10, "english 1");
  ExpectBlankRows(11, 12);
  ExpectRow(13, "Spanish  1,  x");
  ExpectBlankRows(14, 15);
  ExpectRow(16, "Spanish  1,  x");
  ExpectBlankRows(17, 17);
  ExpectRow(18, "spanish 1");
  ExpectBlankRows(19, 20);
  ExpectRow(21, kItemContinue);
  ExpectBlankRows(22, 24);
}

TEST_F(PraxoRun, AnswerIsShownConvertedAndAMatchGoesOn) {
  // The literal is split after \xA1 because a hex escape takes in every hex digit that follows,
  // and the "a" of "as" is one. \xA1 is the accented i of CP437, which the keys i' produce.
  Files().Write("UNIT7.DAT", UnitFileBytes({{"Good day", "Buenos d\xA1" "as"}, {"next", "siguiente"}}));
  StartUnit("7");
  Line("Buenos di'as");
  RunPraxo();
  ExpectRow(10, "next", "a correct match leads straight to the next item");
  EXPECT_EQ(praxo::Score, 1);
}

// An accent may be typed as letter and mark or arrive as the CP437 byte itself, but case and each
// blank count, including those at either end.
TEST_F(PraxoRun, MatchingIsExact) {
  const std::string answer = "Buenos d\xA1" "as";
  const struct {
    std::string typed;
    bool matches;
  } cases[] = {
      {"Buenos di'as", true},
      {"Buenos d\xA1" "as", true},
      {"buenos di'as", false},
      {"Buenos di'as ", false},
      {" Buenos di'as", false},
      {"Buenos  di'as", false},
      {"", false},
  };
  // One write serves all cases: the script answers at most the first of the two items, so no run
  // completes and the file is not rotated.
  Files().Write("UNIT7.DAT", UnitFileBytes({{"Good day", answer}, {"next", "siguiente"}}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Restart();
    StartUnit("7");
    Line(c.typed);
    RunPraxo();
    if (c.matches) {
      ExpectRow(10, "next");
    } else {
      ExpectRow(18, answer);
      ExpectRow(21, kItemContinue);
    }
  }
}

TEST_F(PraxoRun, FunctionKeysTypeTheAccentedLetters) {
  Files().Write("UNIT7.DAT", UnitFileBytes({{"the heart", "el coraz\xA2n"}, {"next", "siguiente"}}));
  StartUnit("7");
  Machine().Type("el coraz");
  // F6 stands in for the accented o, \xA2 in CP437, in the middle of a line typed in three pieces.
  Machine().Press(pc::scan::F6);
  Line("n");
  RunPraxo();
  ExpectRow(10, "next");
}

// An empty text between quotes is still a text of its item, so the unit is accepted and a bare
// Enter counts as the match.
TEST_F(PraxoRun, AnEmptyAnswerTextIsMatchedByEnterAlone) {
  Files().Write("UNIT7.DAT", UnitFileBytes({{"nothing", ""}, {"next", "siguiente"}}));
  StartUnit("7");
  Line("");
  RunPraxo();
  ExpectRow(10, "next");
}

TEST_F(PraxoRun, ScoreScreenAfterTheLastItem) {
  const auto items = NumberedItems(20);
  Files().Write("UNIT7.DAT", UnitFileBytes(items));
  StartUnit("7");
  // 14 is the highest score without a serenade, so the one Enter typed below leads straight to the
  // menu.
  RunThrough(items, 14);
  RunPraxo();
  ExpectBlankRows(1, 9);
  ExpectRow(10, "               Hay una serenata si hay 15+ correcto.  Su marca es  14 ");
  ExpectBlankRows(11, 11);
  ExpectRow(12, "               Press ENTER to Continue  ? ");
  ExpectBlankRows(13, 24);

  Line("");
  RunPraxo();
  ExpectRow(20, kMenuPrompt, "a score of 14 returns to the menu");
}

TEST_F(PraxoRun, AScoreOfFifteenOrMoreOffersTheSerenadeThenTheMenu) {
  const auto items = NumberedItems(20);
  Files().Write("UNIT7.DAT", UnitFileBytes(items));
  StartUnit("7");
  RunThrough(items, 20);
  Line("");   // the score prompt
  // From 15 right on, a further prompt follows the score screen, and it needs its own line before
  // the menu comes back.
  Line("s");  // skip the music
  RunPraxo();
  EXPECT_EQ(praxo::Score, 20);
  EXPECT_TRUE(Machine().Tones().empty());
  ExpectRow(20, kMenuPrompt);

  Restart();
  StartUnit("7");
  // The first run has already rotated the file, so the answers must come in the new order; typed
  // in the old order they would all miss. 15 is the lowest score that brings the serenade.
  RunThrough(Rotated(items), 15);
  Line("");
  Line("");  // Enter plays the tune of unit 7
  RunPraxo();
  EXPECT_EQ(praxo::Score, 15);
  EXPECT_EQ(Machine().Tones().size(), 135u) << "tune 1";
  ExpectRow(20, kMenuPrompt);
}

TEST_F(PraxoRun, ADosEndOfFileMarkEndsTheUnit) {
  const auto items = NumberedItems(20);
  // The mark comes after the last item and hides nothing, so the unit may still be rewritten. The
  // rewritten file no longer has it.
  Files().Write("UNIT4.DAT", UnitFileBytes(items) + "\x1A");
  StartUnit("4");
  RunThrough(items, 1);
  Line("");
  RunPraxo();
  EXPECT_EQ(Files().Read("UNIT4.DAT"), UnitFileBytes(Rotated(items))) << "read as 20 items and rotated";
}

// A rewrite could only store what was read, so bytes the run passed over would be lost. In such
// cases the run is asked, scored and ended normally, but the file keeps its bytes and its order.
TEST_F(PraxoRun, AFileTheRunDidNotReadWhollyIsLeftAsItIs) {
  const auto twenty = NumberedItems(20);
  const std::vector<UnitItem> firstTen(twenty.begin(), twenty.begin() + 10);
  const std::vector<UnitItem> lastTen(twenty.begin() + 10, twenty.end());
  const std::vector<UnitItem> greeting = {{"Good morning", "Buenos d\xA1" "as"}, {"cat", "gato"}};
  const struct {
    const char* name;
    std::string bytes;
    std::vector<UnitItem> asked;
  } cases[] = {
      {"items after the 20th", UnitFileBytes(NumberedItems(23)), twenty},
      {"items after a DOS end mark", UnitFileBytes(firstTen) + "\x1A" + UnitFileBytes(lastTen), firstTen},
      {"text after a closing quote", "\"Good morning\" (formal),\"Buenos d\xA1" "as\"\r\n\"cat\",\"gato\"\r\n", greeting},
      // Without the passed-over byte the file would read back as UTF-8.
      {"the only byte that is not UTF-8 passed over", "\"why\",\"\xC2\xA8por qu\xC3\xA9?\" \xFF\r\n\"cat\",\"gato\"\r\n",
       {{"why", "\xC2\xA8por qu\xC3\xA9?"}, {"cat", "gato"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT6.DAT", c.bytes);
    Restart();
    StartUnit("6");
    RunThrough(c.asked, c.asked.size());
    Line("");
    // Only the 20-item case reaches 15 right and gets the music prompt. In the shorter cases this
    // line would be typed into the menu instead.
    if (c.asked.size() >= 15) Line("s");  // no music
    RunPraxo();
    EXPECT_EQ(praxo::Score, static_cast<int>(c.asked.size())) << "every item asked and matched";
    ExpectRow(20, kMenuPrompt);
    EXPECT_EQ(Files().Read("UNIT6.DAT"), c.bytes);
  }
}

// Nothing is lost in this reading, as the open text simply stops before CR LF. The unit is
// therefore rotated, and the rewrite supplies the missing quote.
TEST_F(PraxoRun, AnUnclosedQuoteEndsAtTheEndOfItsLine) {
  Files().Write("UNIT5.DAT", "\"hello\",\"hola\"\r\n\"cat\",\"gato\r\n");
  StartUnit("5");
  RunThrough({{"hello", "hola"}, {"cat", "gato"}}, 2);
  Line("");
  RunPraxo();
  EXPECT_EQ(praxo::Score, 2);
  EXPECT_EQ(Files().Read("UNIT5.DAT"), "\"cat\",\"gato\"\r\n\"hello\",\"hola\"\r\n");
}

TEST_F(PraxoRun, ALinkedUnitRotatesWhereTheLinkLeads) {
  namespace fs = std::filesystem;
  const auto items = NumberedItems(20);
  fs::create_directory(Files().Path() / "shared");
  std::ofstream(Files().Path() / "shared" / "unit5.txt", std::ios::binary) << UnitFileBytes(items);
  // The target is relative, so it is resolved from the folder that holds the link. Replacing
  // UNIT5.DAT by a new file would turn the link into a plain file and leave the shared one
  // unrotated; the checks below cover both.
  fs::create_symlink("shared/unit5.txt", Files().Path() / "UNIT5.DAT");
  StartUnit("5");
  RunThrough(items, 0);
  Line("");
  RunPraxo();
  ExpectRow(20, kMenuPrompt);
  EXPECT_TRUE(fs::is_symlink(Files().Path() / "UNIT5.DAT")) << "the link stays";
  EXPECT_EQ(Files().Read("shared/unit5.txt"), UnitFileBytes(Rotated(items)));
  EXPECT_EQ(Files().Names(), (std::set<std::string>{"set1.lst", "shared", "UNIT5.DAT", "PROGRESS.TSV"}))
      << "the progress log beside the link, nothing else";
}

// Rotation depends on finishing the run, not on the score: 3 right and then 0 right both exchange
// the halves. With an even count the second exchange restores the file byte for byte.
TEST_F(PraxoRun, ACompleteRunRotatesTheUnitAndASecondRestoresIt) {
  const auto items = NumberedItems(20);
  const std::string original = UnitFileBytes(items);
  Files().Write("UNIT5.DAT", original);
  StartUnit("5");
  RunThrough(items, 3);
  Line("");
  RunPraxo();
  EXPECT_EQ(Files().Read("UNIT5.DAT"), UnitFileBytes(Rotated(items)));
  ExpectRow(20, kMenuPrompt);

  Restart();
  StartUnit("5");
  RunThrough(Rotated(items), 0);
  Line("");
  RunPraxo();
  EXPECT_EQ(Files().Read("UNIT5.DAT"), original);
}

TEST_F(PraxoRun, AnOddNumberOfItemsIsBackInItsOrderAfterTwoRuns) {
  const auto five = NumberedItems(5);
  const auto three = NumberedItems(3);
  const struct {
    std::vector<UnitItem> items;
    std::vector<UnitItem> once;  // the middle item stays, the halves exchange around it
  } cases[] = {
      {five, {five[3], five[4], five[2], five[0], five[1]}},
      {three, {three[2], three[1], three[0]}},
      {NumberedItems(1), NumberedItems(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.items.size()) + " items");
    Files().Write("UNIT5.DAT", UnitFileBytes(c.items));
    // The file is written once per count. The second pass starts from what the first left behind,
    // so it asks the rotated order and expects the original back.
    for (const auto& [asked, after] : {std::pair{c.items, c.once}, std::pair{c.once, c.items}}) {
      Restart();
      StartUnit("5");
      RunThrough(asked, 0);
      Line("");
      RunPraxo();
      EXPECT_EQ(Files().Read("UNIT5.DAT"), UnitFileBytes(after));
    }
  }
}

// Bare texts, LF line ends, blanks around a quoted text and an empty line are all read without
// loss, so they do not prevent the rewrite. The comma in "d, e" stays inside its text because of
// the quotes. Of three items the middle one keeps its place.
TEST_F(PraxoRun, RotationWritesTheLayoutWhateverTheFileLookedLike) {
  Files().Write("UNIT5.DAT", "a,b\nc,\"d, e\"\n  \"f\" , g\n\n");
  StartUnit("5");
  RunThrough({{"a", "b"}, {"c", "d, e"}, {"f", "g"}}, 0);
  Line("");
  RunPraxo();
  EXPECT_EQ(Files().Read("UNIT5.DAT"), "\"f\",\"g\"\r\n\"c\",\"d, e\"\r\n\"a\",\"b\"\r\n");
}

TEST_F(PraxoRun, StoryUnitsKeepTheirOrder) {
  for (const char* unit : {"20", "40"}) {
    SCOPED_TRACE(unit);
    const std::string name = std::string("UNIT") + unit + ".DAT";
    // The texts are unquoted on purpose: a rewrite would add quotes, so the comparison notices one
    // even if the order stayed the same.
    const std::string original = "one,uno\r\ntwo,dos\r\n";
    Files().Write(name, original);
    Restart();
    StartUnit(unit);
    RunThrough({{"one", "uno"}, {"two", "dos"}}, 2);
    Line("");
    RunPraxo();
    ExpectRow(20, kMenuPrompt);
    EXPECT_EQ(Files().Read(name), original);
  }
}

TEST_F(PraxoRun, EscLeavesTheRunAndTheFileAsItWas) {
  const auto items = NumberedItems(20);
  const std::string original = UnitFileBytes(items);
  Files().Write("UNIT5.DAT", original);
  StartUnit("5");
  // Eleven items are answered, five of them right, and esc is typed at the twelfth. That is past
  // the middle of the unit, yet nothing may be written before the last item is done.
  RunThrough(std::vector<UnitItem>(items.begin(), items.begin() + 11), 5);
  Line("esc");
  RunPraxo();
  ExpectRow(4, kBoxEdge);
  ExpectRow(20, kMenuPrompt);
  EXPECT_EQ(Files().Read("UNIT5.DAT"), original);
}

// Reversing changes only which text is asked. The rewrite still puts the English text first, and
// the three items rotate as in a forward run.
TEST_F(PraxoRun, ReversedRunAsksTheSpanishAndKeepsTheFileEnglishFirst) {
  const std::vector<UnitItem> items = {{"hello", "hola"}, {"cat", "gato"}, {"dog", "perro"}};
  Files().Write("UNIT5.DAT", UnitFileBytes(items));
  StartUnit("5", true);
  RunPraxo();
  ExpectRow(10, "hola");

  Restart();
  StartUnit("5", true);
  RunThrough(items, 3, true);
  Line("");
  RunPraxo();
  ExpectRow(20, kMenuPrompt);
  EXPECT_EQ(praxo::Score, 3);
  EXPECT_EQ(Files().Read("UNIT5.DAT"), UnitFileBytes(Rotated(items)));
}

// Conversion takes the mark out of the typed line, as n' forms no accented letter, while the text
// from the file keeps it. Row 16 against row 18 shows the difference.
TEST_F(PraxoRun, AnEnglishAnswerWithAMarkCanNeverMatch) {
  Files().Write("UNIT5.DAT", UnitFileBytes({{"don't", "no"}, {"x", "y"}}));
  StartUnit("5", true);
  Line("don't");
  RunPraxo();
  ExpectRow(16, "dont");
  ExpectRow(18, "don't");
}

TEST_F(PraxoRun, AShortUnitAsksOnlyItsOwnItems) {
  Files().Write("UNIT5.DAT", UnitFileBytes(NumberedItems(20)));
  Files().Write("UNIT6.DAT", UnitFileBytes(NumberedItems(3)));
  // A long unit first, so that nothing of it may show up in the short one.
  StartUnit("5");
  // These six lines leave unit 5 for the menu and go on to the first item of unit 6 within one
  // program run.
  Line("esc");
  Line("4");
  Line("1");
  Line("");
  Line("6");
  Line("");
  RunThrough(NumberedItems(3), 3);
  RunPraxo();
  ExpectRow(10, "               Hay una serenata si hay 15+ correcto.  Su marca es  3 ");
  // The script stops at the score screen and the file is already rotated, so the rewrite comes
  // before the score is shown.
  EXPECT_EQ(Files().Read("UNIT6.DAT"), UnitFileBytes({{"english 3", "spanish 3"}, {"english 2", "spanish 2"},
                                                      {"english 1", "spanish 1"}}));
}

// At least one item is required, and every English text needs its Spanish one. A trailing half
// item makes the whole unit refused, not just that item, and the file is left alone.
TEST_F(PraxoRun, UnitFilesWithoutWholeItemsAreNotAccepted) {
  const struct {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"empty", ""},
      {"blank lines", "\r\n \r\n"},
      {"one text", "hello"},
      {"an item and a half", "\"hello\",\"hola\"\r\n\"cat\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT5.DAT", c.bytes);
    Restart();
    StartUnit("5");
    RunPraxo();
    ExpectRow(10, std::string(26, ' ') + kNotAccepted);
    EXPECT_EQ(Files().Read("UNIT5.DAT"), c.bytes);
  }
}

// Rewriting comes before the score, so a failure shows the error in its place. The old file must
// survive whole, even when the disk fills halfway through the new one. The last case fails for
// another reason: its unquoted texts contain quotes, which the quoted layout cannot hold.
TEST_F(PraxoRun, ARewriteThatCannotBeDoneLeavesTheFileAndShowsNoScore) {
  namespace fs = std::filesystem;
  const std::string numbered = UnitFileBytes(NumberedItems(20));
  const struct {
    const char* name;
    std::string bytes;
    std::vector<UnitItem> items;
    std::size_t diskSpace;  // bytes a file may take; 0 for no limit
    bool readOnly;
  } cases[] = {
      {"the disk is full", numbered, NumberedItems(20), numbered.size() / 2, false},
      {"the file is read-only", numbered, NumberedItems(20), 0, true},
      {"a text holds a quote", "say \"hi\",diga \"hola\"\r\ncat,gato\r\n",
       {{"say \"hi\"", "diga \"hola\""}, {"cat", "gato"}}, 0, false},
  };
  const fs::path unit = Files().Path() / "UNIT5.DAT";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The read-only case leaves the file without write permission, and the next case has to write
    // its own bytes there.
    if (fs::exists(unit)) fs::permissions(unit, fs::perms::owner_write, fs::perm_options::add);
    Files().Write("UNIT5.DAT", c.bytes);
    if (c.readOnly) fs::permissions(unit, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Restart();
    StartUnit("5");
    RunThrough(c.items, c.items.size());
    {
      // The limit lives only as long as this block, so it affects the program's writes and not the
      // files the test prepares or checks.
      std::optional<test_support::WriteLimit> full;
      if (c.diskSpace > 0) full.emplace(c.diskSpace);
      RunPraxo();
    }
    ExpectRow(10, std::string(26, ' ') + kNotAccepted);
    ExpectRow(11, kErrorContinue);
    EXPECT_EQ(Files().Read("UNIT5.DAT"), c.bytes);
    // The folder must hold neither a half-written copy nor PROGRESS.TSV, since a run without a
    // score is not logged.
    EXPECT_EQ(Files().Names(), (std::set<std::string>{"set1.lst", "UNIT5.DAT"})) << "nothing left beside it";
    if (c.readOnly) {
      // The program must not get its way by making the file writable.
      EXPECT_EQ(fs::status(unit).permissions() & fs::perms::owner_write, fs::perms::none);
    }
  }
}

// Texts are converted to CP437 for the screen and for matching, then back for the file. The
// byte-order mark and the LF line ends are kept too, unlike a CP437 unit, which gets CR LF.
TEST_F(PraxoRun, AUtf8UnitIsShownInCp437AndWrittenBackInUtf8) {
  const std::string original =
      "\xEF\xBB\xBF\"tree\",\"\xC3\xA1rbol\"\n\"Spain\",\"Espa\xC3\xB1" "a\"\n\"why?\",\"\xC2\xBFpor qu\xC3\xA9?\"\n";
  Files().Write("UNIT5.DAT", original);
  StartUnit("5", true);
  RunPraxo();
  ExpectRow(10, "\xA0rbol");

  Restart();
  StartUnit("5");
  Line("a'rbol");
  Line("Espan~a");
  // The inverted question mark is typed as ?' and the accented e with F4, so one answer mixes both
  // ways of input.
  Machine().Type("?'por qu");
  Machine().Press(pc::scan::F4);
  Line("?");
  Line("");
  RunPraxo();
  EXPECT_EQ(praxo::Score, 3);
  EXPECT_EQ(Files().Read("UNIT5.DAT"),
            "\xEF\xBB\xBF\"why?\",\"\xC2\xBFpor qu\xC3\xA9?\"\n\"Spain\",\"Espa\xC3\xB1" "a\"\n\"tree\",\"\xC3\xA1rbol\"\n");
}

// A UTF-8 unit whose CP437 reading would not write back its own bytes has
// its own lines moved into the rotated order.
TEST_F(PraxoRun, AUnitTheScreenCannotShowWhollyIsRotatedByItsOwnLines) {
  const std::string euro = "\"5 \xE2\x82\xAC\",\"cinco euros\"";  // CP437 has no euro sign
  const std::string apostrophe = "\"It\xE2\x80\x99s late.\",\"Es tarde.\"";
  const std::string tree = "\"the tree\",\"el a\xCC\x81rbol\"";  // a and a combining acute accent
  const std::string spain = "\"Spain\",\"Espan\xCC\x83" "a\"";
  const std::string yes = "\"yes\",\"s\xC3\xAD\"";
  // What the run works with: a character CP437 lacks becomes "?", while a letter followed by its
  // combining accent becomes the single CP437 letter. Written back from these texts, the euro sign
  // would be lost and the accents would change their bytes.
  const std::vector<UnitItem> items = {{"5 ?", "cinco euros"}, {"It?s late.", "Es tarde."},
                                       {"the tree", "el \xA0rbol"}, {"Spain", "Espa\xA4" "a"}, {"yes", "s\xA1"}};
  const struct {
    const char* name;
    std::string bytes;
    std::string rotated;
  } cases[] = {
      {"line feeds", euro + "\n" + apostrophe + "\n" + tree + "\n" + spain + "\n" + yes + "\n",
       spain + "\n" + yes + "\n" + tree + "\n" + euro + "\n" + apostrophe + "\n"},
      {"a byte-order mark, CR LF, blank lines and an end mark",
       "\xEF\xBB\xBF" + euro + "\r\n\r\n" + apostrophe + "\r\n" + tree + "\r\n   \r\n" + spain + "\r\n" + yes + "\x1A",
       "\xEF\xBB\xBF" + spain + "\r\n" + yes + "\r\n" + tree + "\r\n" + euro + "\r\n" + apostrophe + "\r\n"},
      {"unquoted texts", "5 \xE2\x82\xAC,cinco euros\n" + apostrophe + "\n" + tree + "\n" + spain +
       "\n" + yes + "\n", spain + "\n" + yes + "\n" + tree + "\n5 \xE2\x82\xAC,cinco euros\n" + apostrophe + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT5.DAT", c.bytes);
    Restart();
    StartUnit("5");
    Line("cinco euros");
    Line("Es tarde.");
    Line("el a'rbol");
    Line("Espan~a");
    Line("si'");
    RunPraxo();
    ExpectRow(10, "               Hay una serenata si hay 15+ correcto.  Su marca es  5 ");
    EXPECT_EQ(Files().Read("UNIT5.DAT"), c.rotated);
    EXPECT_EQ(Files().Names(), (std::set<std::string>{"set1.lst", "UNIT5.DAT", "PROGRESS.TSV"}))
        << "the progress log beside the unit, nothing else";
    // The items in memory keep the order in which they were asked; only the file is rotated.
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(praxo::PracticeItems[i].promptText, items[i].english);
      EXPECT_EQ(praxo::PracticeItems[i].answerText, items[i].spanish);
    }
  }
}

// When its lines do not hold one item each, such a unit keeps its order,
// and the run still ends with its score.
TEST_F(PraxoRun, AUnitWhoseLinesCannotBeMovedKeepsItsOrderAndTheRunItsScore) {
  // The first line holds two of the three items, so moving whole lines cannot give the order 3, 2,
  // 1. The euro sign rules out a rewrite from the CP437 texts as well.
  const std::string bytes = "\"5 \xE2\x82\xAC\",\"cinco euros\",\"yes\",\"s\xC3\xAD\"\n\"no\",\"no\"\n";
  Files().Write("UNIT5.DAT", bytes);
  StartUnit("5");
  Line("cinco euros");
  Line("si'");
  Line("no");
  RunPraxo();
  ExpectRow(10, "               Hay una serenata si hay 15+ correcto.  Su marca es  3 ");
  EXPECT_EQ(Files().Read("UNIT5.DAT"), bytes);
}

// The number is used as typed, both in the heading and in the file name UNIT2.5.DAT.
TEST_F(PraxoRun, AFractionalUnitNumberIsShownAndRotated) {
  Files().Write("UNIT2.5.DAT", UnitFileBytes(NumberedItems(2)));
  StartUnit("2.5");
  RunPraxo();
  ExpectText(1, 65, "Unit #  2.5 ");

  Restart();
  StartUnit("2.5");
  RunThrough(NumberedItems(2), 0);
  Line("");
  RunPraxo();
  EXPECT_EQ(Files().Read("UNIT2.5.DAT"), UnitFileBytes(Rotated(NumberedItems(2))));
}

}  // namespace
