// Accepted answers: ACCEPT.LST read as the practice run reads it, and the
// run's matching with it.
#include "praxo/accept_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "praxo/praxo.h"
#include "praxo/state.h"
#include "tests/praxo/praxo_test.h"
#include "tests/praxo/screens.h"

namespace {

using praxo::AcceptListFault;
using Kind = praxo::AcceptListFault::Kind;
using namespace praxo_test;

// Tests accepted answers at two levels. The AcceptList tests parse bytes in memory and check the
// pairs, the fault with its line, the lookup and the notice text. The AcceptedAnswers tests put
// files into a directory, queue keystrokes, run the whole program and read the screen and score it
// leaves. The last test watches the screens during a run, because the praise it looks for is gone
// by the end. Pair is a comparable copy of a parsed answer, so that whole lists can be compared at
// once.
struct Pair {
  std::string stored;
  std::string accepted;
  int line;
  bool operator==(const Pair&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing Pair readably instead of
// as raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) {
  *out << "{" << pair.stored << " / " << pair.accepted << ", line " << pair.line << "}";
}

std::vector<Pair> Pairs(const praxo::AcceptList& list) {
  std::vector<Pair> pairs;
  for (const praxo::AcceptedAnswer& answer : list.answers)
    pairs.push_back({answer.stored, answer.accepted, answer.line});
  return pairs;
}

TEST(AcceptList, ReadsPairsInTheUnitFilesTextFormat) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<Pair> pairs;
  } cases[] = {
      {"one pair a line, a stored text with two",
       "\"el profesor\",\"el maestro\"\r\n\"el profesor\",\"el docente\"\r\n\"the teacher\",\"the instructor\"\r\n",
       {{"el profesor", "el maestro", 1}, {"el profesor", "el docente", 2}, {"the teacher", "the instructor", 3}}},
      {"two pairs on a line", "a,b,c,d\n", {{"a", "b", 1}, {"c", "d", 1}}},
      {"one text a line", "a\nb\nc\nd", {{"a", "b", 1}, {"c", "d", 3}}},
      {"a comma in quotes, CP437", "\"S\xA1, se\xA4or.\",\"S\xA1.\"", {{"S\xA1, se\xA4or.", "S\xA1.", 1}}},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF\"el caf\xC3\xA9\",\"el caf\xC3\xA9 solo\"\n",
       {{"el caf\x82", "el caf\x82 solo", 1}}},
      {"a letter and a combining accent",
       "\"el cafe\xCC\x81\",\"un cafe\xCC\x81\"\n",
       {{"el caf\x82", "un caf\x82", 1}}},
      {"blank lines, blanks and an end mark", "\r\n  \r\n\"a\" , \"b\"  \r\n\r\n\x1A \r\n", {{"a", "b", 3}}},
      {"CR and LF line ends",
       "\"a\",\"b\"\r\"c\",\"d\"\n\r\n\"e\",\"f\"",
       {{"a", "b", 1}, {"c", "d", 2}, {"e", "f", 4}}},
      {"empty texts", "\"\",\"nothing\"", {{"", "nothing", 1}}},
      {"empty", "", {}},
      {"only blank lines", "\r\n \r\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const praxo::AcceptList list = praxo::ParseAcceptList(c.bytes);
    EXPECT_EQ(list.fault, std::nullopt);
    EXPECT_EQ(Pairs(list), c.pairs);
  }
}

TEST(AcceptList, AFaultyFileGivesNoPairAndTheFaultsLine) {
  const struct {
    const char* name;
    std::string bytes;
    Kind kind;
    // The line where the fault lies, not where the file ends: of a, b and c on three lines, c has
    // no partner, which gives 3 although a blank line follows.
    int line;
  } cases[] = {
      {"a stored text without an answer", "\"a\",\"b\"\r\n\"c\"\r\n", Kind::StoredTextAlone, 2},
      {"an odd number of texts on lines", "a\r\nb\r\nc\r\n\r\n", Kind::StoredTextAlone, 3},
      {"text after a stored text's quote", "\"a\" (formal),\"b\"\r\n", Kind::TextAfterQuote, 1},
      {"text after an answer's quote", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"!\r\n", Kind::TextAfterQuote, 3},
      {"text after the end mark", "\"a\",\"b\"\r\n\x1A\"c\",\"d\"\r\n", Kind::TextAfterEndMark, 2},
      {"lines ended by CR", "\"a\",\"b\"\r\"c\",\"d\"\r\"e\"", Kind::StoredTextAlone, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const praxo::AcceptList list = praxo::ParseAcceptList(c.bytes);
    // Fatal, since the checks below read through the optional.
    ASSERT_TRUE(list.fault.has_value());
    EXPECT_EQ(list.fault->kind, c.kind);
    EXPECT_EQ(list.fault->line, c.line);
    EXPECT_TRUE(list.answers.empty()) << "nothing of a faulty file is used";
  }
}

TEST(AcceptList, AcceptsExactlyTheListedAnswersOfAStoredText) {
  const praxo::AcceptList list = praxo::ParseAcceptList(
      "\"el profesor\",\"el maestro\"\n\"el profesor\",\"el docente\"\n\"el cuarto\",\"la sala\"\n");
  EXPECT_TRUE(list.Accepts("el profesor", "el maestro"));
  EXPECT_TRUE(list.Accepts("el profesor", "el docente"));
  EXPECT_FALSE(list.Accepts("el profesor", "la sala")) << "listed for another stored text";
  EXPECT_FALSE(list.Accepts("el profesor", "El maestro"));
  EXPECT_FALSE(list.Accepts("el profesor", "el maestro "));
  EXPECT_FALSE(list.Accepts("el maestro", "el profesor")) << "a pair has a direction";
  EXPECT_FALSE(list.Accepts("el Profesor", "el maestro"));
  // Both answers come back in the order of the file.
  EXPECT_EQ(list.AcceptedFor("el profesor"), (std::vector<std::string_view>{"el maestro", "el docente"}));
  EXPECT_TRUE(list.AcceptedFor("la sala").empty());
}

TEST(AcceptList, EachFaultIsToldInOneLineThatFitsBehindTheMessageColumn) {
  const struct {
    AcceptListFault fault;
    std::string notice;
  } cases[] = {
      {{Kind::StoredTextAlone, 7}, "Accepted Answers Not Used: ACCEPT.LST Line 7"},
      {{Kind::TextAfterQuote, 123456}, "Accepted Answers Not Used: ACCEPT.LST Line 123456"},
      {{Kind::TextAfterEndMark, 2}, "Accepted Answers Not Used: ACCEPT.LST Line 2"},
      {{Kind::TooLarge, 0}, "Accepted Answers Not Used: ACCEPT.LST Over 1 MB"},
      {{Kind::Unreadable, 0}, "Accepted Answers Not Used: ACCEPT.LST Unreadable"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(praxo::FaultNotice(c.fault), c.notice);
    // The notice starts at column 27 of an 80-column row, which leaves 80 - 27 + 1 = 54
    // characters. The longest one here, with a six-digit line number, takes 49.
    EXPECT_LE(c.notice.size(), 80u - 27 + 1);
  }
}

// The first item of the runs below, and the accepted answers for it.
const std::vector<UnitItem> kUnit = {{"the teacher", "el profesor"}, {"next", "siguiente"}};
// In CP437, as the program compares it: 0xA0 is á and 0xA2 is ó. The four lines matter to the
// fault test below, which appends a fifth and expects that number in the notice. The last pair
// belongs to a text that is not in kUnit, so its answer must never match.
const std::string kAcceptList =
    "\"el profesor\",\"el maestro\"\r\n"
    "\"el profesor\",\"el catedr\xA0tico\"\r\n"
    "\"the teacher\",\"the instructor\"\r\n"
    "\"el cuarto\",\"la habitaci\xA2n\"\r\n";

// Gives each test a directory with a set list and a unit of two items, but no ACCEPT.LST. A test
// that wants one writes it before RunPraxo.
class AcceptedAnswers : public PraxoTest {
 protected:
  void SetUp() override {
    Files().Write("set1.lst", SetListBytes(20));
    Files().Write("UNIT7.DAT", UnitFileBytes(kUnit));
  }

  // Whether the typed answer matched the first item: the second item follows
  // at once, or else the answer text is shown.
  bool Matched() {
    // Compares with both languages of the second item, because the direction of the run decides
    // which one is the prompt.
    if (Machine().Row(10).starts_with(kUnit[1].english) || Machine().Row(10).starts_with(kUnit[1].spanish)) {
      return true;
    }
    // A screen that shows neither outcome fails the test here instead of passing for a mismatch.
    ExpectRow(21, kItemContinue, "a mismatch shows the answer text");
    return false;
  }
};

TEST_F(AcceptedAnswers, ListedAnswersMatchExactlyInBothDirections) {
  const struct {
    // Typed as on the keyboard, with the mark after its letter: a' becomes á before the
    // comparison, so catedra'tico matches the listed answer while catedratico does not.
    const char* typed;
    bool reverse;
    bool matches;
  } cases[] = {
      {"el profesor", false, true},      // the answer text
      {"el maestro", false, true},       // an answer accepted for it
      {"el catedra'tico", false, true},  // another, after the mark conversion
      {"El maestro", false, false},      // no folding of case
      {"el maestro ", false, false},     // nor of blanks
      {"el catedratico", false, false},  // nor of accents
      {"la habitacio'n", false, false},  // accepted for another answer text
      {"the instructor", false, false},  // accepted for the English text
      {"the teacher", true, true},       // reversed: the English answer text
      {"the instructor", true, true},    // and the English answer accepted for it
      {"el maestro", true, false},
  };
  Files().Write("ACCEPT.LST", kAcceptList);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.reverse ? ", reversed" : ""));
    // Each case starts afresh, and its keys are queued before RunPraxo uses them; the screen and
    // the score are read after the run.
    Restart();
    StartUnit("7", c.reverse);
    Line(c.typed);
    RunPraxo();
    EXPECT_EQ(Matched(), c.matches);
    EXPECT_EQ(praxo::Score, c.matches ? 1 : 0);
  }
}

TEST_F(AcceptedAnswers, WithoutTheFileOnlyTheAnswerTextMatches) {
  // The same answer that matches with the list in place must fail here, which shows that the match
  // comes from the file.
  for (const auto& [typed, matches] : {std::pair{"el profesor", true}, std::pair{"el maestro", false}}) {
    SCOPED_TRACE(typed);
    Restart();
    StartUnit("7");
    Line(typed);
    RunPraxo();
    EXPECT_EQ(Matched(), matches);
  }
}

TEST_F(AcceptedAnswers, TheFileIsFoundByItsNameInAnyCase) {
  Files().Write("accept.lst", kAcceptList);
  StartUnit("7");
  Line("el maestro");
  RunPraxo();
  EXPECT_TRUE(Matched());
}

// A file the run cannot use is told once, on a screen of its own before the
// first item, and the run goes on matching exactly.
TEST_F(AcceptedAnswers, AFileThatCannotBeUsedIsToldOnceAndTheRunMatchesExactly) {
  namespace fs = std::filesystem;
  std::string huge = kAcceptList;
  // Padded with line ends, which are blank lines to the parser, so that the size is the one thing
  // wrong with this file.
  huge.resize(praxo::kAcceptListLimit + 1, '\n');
  enum class Made { File, Folder, Fifo };
  const struct {
    const char* name;
    Made made;
    std::string bytes;
    std::string notice;
  } cases[] = {
      {"a stored text alone", Made::File, kAcceptList + "\"el cuarto\"\r\n",
       "Accepted Answers Not Used: ACCEPT.LST Line 5"},
      {"text after a quote", Made::File, "\"el profesor\" x,\"el maestro\"\r\n",
       "Accepted Answers Not Used: ACCEPT.LST Line 1"},
      {"over the limit", Made::File, huge, "Accepted Answers Not Used: ACCEPT.LST Over 1 MB"},
      {"a folder", Made::Folder, "", "Accepted Answers Not Used: ACCEPT.LST Unreadable"},
      {"a FIFO nobody writes", Made::Fifo, "", "Accepted Answers Not Used: ACCEPT.LST Unreadable"},
  };
  const fs::path list = Files().Path() / "ACCEPT.LST";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left a file or a folder under this name, which would get in the way
    // of the next one.
    fs::remove_all(list);
    if (c.made == Made::File) Files().Write("ACCEPT.LST", c.bytes);
    if (c.made == Made::Folder) fs::create_directory(list);
    // Opening a FIFO for reading normally blocks until somebody writes, so this case also shows
    // that the run does not hang on it.
    if (c.made == Made::Fifo) {
      ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
    }
    Restart();
    StartUnit("7");
    // No key is queued after the start of the unit, so this run is left standing at the notice.
    RunPraxo();
    ExpectBlankRows(1, 9);
    ExpectRow(10, std::string(26, ' ') + c.notice);
    ExpectRow(11, kErrorContinue);
    ExpectBlankRows(12, 24);

    // The second run goes through to the end. An empty line leaves the notice, "el maestro" is
    // refused, another empty line leaves the answer text, and "siguiente" matches the second item,
    // for a mark of 1. A second notice would take one of these lines and put the rest out of step.
    Restart();
    StartUnit("7");
    Line("");  // the notice
    Line("el maestro");
    Line("");
    Line("siguiente");
    RunPraxo();
    ExpectRow(10, "               Hay una serenata si hay 15+ correcto.  Su marca es  1 ",
              "the listed answer is refused, the exact one matched, and nothing more is told");
    Files().Write("UNIT7.DAT", UnitFileBytes(kUnit));  // back from the run's rotation
  }
}

TEST_F(AcceptedAnswers, AFileOfTheLimitsSizeIsUsed) {
  std::string full = kAcceptList;
  // Exactly at the limit, where the test above goes one byte over: together they pin the limit as
  // inclusive.
  full.resize(praxo::kAcceptListLimit, '\n');
  Files().Write("ACCEPT.LST", full);
  StartUnit("7");
  Line("el maestro");
  RunPraxo();
  EXPECT_TRUE(Matched());
}

// The praise screen of an accepted answer, caught while it is shown.
class PraiseWatcher : public pc::headless::HeadlessMachine {
 public:
  using HeadlessMachine::HeadlessMachine;
  // Called for the screens the program shows during the run. The base class takes the view first,
  // so that Text and Row read the new picture.
  void Show(const pc::ScreenView& view) override {
    HeadlessMachine::Show(view);
    if (Text(4, 8, 2) == "ii") praised.push_back({Row(19), Row(21)});  // the banner's inverted mark
  }
  // May hold the same praise more than once if the screen is shown again while it stands, so the
  // test looks at the first entry.
  std::vector<std::pair<std::string, std::string>> praised;  // prompt row, answer row
};

TEST(AcceptedAnswerPraise, ShowsTheStoredAnswerText) {
  test_support::TemporaryDirectory files;
  files.Write("set1.lst", SetListBytes(20));
  files.Write("UNIT7.DAT", UnitFileBytes(kUnit));
  files.Write("ACCEPT.LST", kAcceptList);
  pc::MachineSettings settings;
  settings.directory = files.Path().string();
  PraiseWatcher machine(settings);
  machine.Type("1\r4\r1\r\r7\r\r");  // speed factor 1, then unit 7
  // An accepted answer, not the stored one: the praise must still show "el profesor".
  machine.Type("el catedra'tico\r");
  machine.Run(praxo::PraxoMain);
  // Fatal, as front() on an empty vector is undefined.
  ASSERT_FALSE(machine.praised.empty());
  std::string prompt = kUnit[0].english;
  std::string answer = kUnit[0].spanish;
  // Row gives the full 80 columns, so the expected texts are filled up with blanks.
  prompt.resize(80, ' ');
  answer.resize(80, ' ');
  EXPECT_EQ(machine.praised.front(), (std::pair{prompt, answer}));
}

}  // namespace
