// Start-up: the title and its "NT" skip, the title file's failure paths,
// the monochrome title box, the start values and the text-mode rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lexor/browse/browse.h"
#include "lexor/shell/lexor.h"
#include "lexor/shell/start_up.h"
#include "lexor/shell/video_mode.h"
#include "lexor/test/configure.h"
#include "pc/screen_memory.h"
#include "tests/lexor/shell/lexor_test.h"

namespace lexor {

namespace {

using lexor_test::LexorTest;
using pc::headless::HeadlessMachine;

// The bytes in front of the screen in LEXOR.SCN. The cells start at offset 7, each a character
// followed by its attribute.
constexpr int kHeaderBytes = 7;

// The program has stopped at the title's key wait (and not at the menu).
bool StoppedAtTitle(HeadlessMachine& machine) { return machine.Text(1, 1, 13) != "Spanish Lexor"; }

struct ArgumentCase {
  std::vector<std::string> args;
  bool showsTitle;
};
void PrintTo(const ArgumentCase& c, std::ostream* out) {
  *out << "args";
  // The quotes keep one argument "N T" apart from two arguments "N" and "T" in a failure message.
  for (const std::string& arg : c.args) *out << " \"" << arg << "\"";
}

class TitleSkipTest : public LexorTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(TitleSkipTest, NtInTheFirstThirteenCharactersSkipsTitleAndKeyWait) {
  const pc::RunResult result = RunLexor(GetParam().args);
  // No key is scripted, so each run ends at its first key wait with the same exit code; only the
  // screen tells whether that was the title or the menu.
  EXPECT_EQ(result.exitCode, HeadlessMachine::kScriptEnded);
  EXPECT_EQ(StoppedAtTitle(Machine()), GetParam().showsTitle) << ScreenDump();
}

// N and T must stand side by side and in that order, as capitals or small letters, anywhere in the
// part of the first argument that counts. The word print skips the title because of its last two
// letters; an NT in the second argument does not.
INSTANTIATE_TEST_SUITE_P(Arguments, TitleSkipTest,
                         ::testing::Values(ArgumentCase{{}, true}, ArgumentCase{{"NT"}, false},
                                           ArgumentCase{{"/NT"}, false}, ArgumentCase{{"nt"}, false},
                                           ArgumentCase{{"print"}, false}, ArgumentCase{{"N T"}, true},
                                           ArgumentCase{{"TN"}, true},
                                           // N and T as the 12th and 13th characters still count ...
                                           ArgumentCase{{"abcdefghijkNT"}, false},
                                           // ... as the 13th and 14th they do not.
                                           ArgumentCase{{"abcdefghijklNT"}, true},
                                           ArgumentCase{{"x", "NT"}, true}));

// No argument gives an empty string, and a second one is ignored. The byte 0xA4 comes through the
// change to capitals as it was, and sixteen letters are cut after the thirteenth, M.
TEST(StartUpArgument, IsTheFirstArgumentInCapitalsCutToThirteen) {
  EXPECT_EQ(StartUpArgument({}).view(), "");
  EXPECT_EQ(StartUpArgument({"print\xA4", "nt"}).view(), "PRINT\xA4");
  EXPECT_EQ(StartUpArgument({"abcdefghijklmnop"}).view(), "ABCDEFGHIJKLM");
}

TEST_F(LexorTest, TitlePictureFillsTheScreenUntilAKey) {
  RunLexor();
  const std::string file = Files().Read("LEXOR.SCN");
  // The loops below index the file up to the last cell of the screen, so a shorter file has to
  // stop the test here.
  ASSERT_GE(file.size(), kHeaderBytes + pc::kScreenBytes);
  for (int row = 1; row <= pc::kScreenRows; ++row) {
    for (int col = 1; col <= pc::kScreenColumns; ++col) {
      // Rows and columns count from 1 and a cell takes two bytes: row 2, column 1 is cell 80, with
      // its character at 7 + 160 = 167 and its attribute at 168.
      const std::size_t cell = kHeaderBytes + ((row - 1) * pc::kScreenColumns + (col - 1)) * 2;
      ASSERT_EQ(Machine().Char(row, col), static_cast<std::uint8_t>(file[cell])) << row << "," << col;
      ASSERT_EQ(Machine().Attr(row, col), static_cast<std::uint8_t>(file[cell + 1])) << row << "," << col;
    }
  }
}

TEST_F(LexorTest, AKeyOnTheTitleLeadsToTheMenu) {
  TypeLater("x");
  RunLexor();
  EXPECT_FALSE(StoppedAtTitle(Machine()));
  EXPECT_EQ(HighlightedItem(), 1);
}

TEST_F(LexorTest, TitleFileWithBytesAfterTheScreenIsRead) {
  const std::string shipped = Files().Read("LEXOR.SCN");
  // The header is replaced by seven other bytes as well, so this also shows that its contents do
  // not matter, only its length.
  Files().Write("LEXOR.SCN", "HEADER!" + shipped.substr(kHeaderBytes) + "trailing bytes");
  RunLexor();
  ExpectText(3, 27, "Ubo Language Disks presents");
}

TEST_F(LexorTest, MissingTitleFileStopsWithRuntimeError2) {
  std::filesystem::remove(Files().Path() / "LEXOR.SCN");
  const pc::RunResult result = RunLexor();
  // Error 2 means file not found; the number of a runtime error is also the exit code.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.message.starts_with("Runtime error 2 at ")) << result.message;
}

// Without the vocabulary files the loader would stop with error 2: error
// 100 shows that the title is read first.
TEST_F(LexorTest, ShortTitleFileStopsWithRuntimeError100BeforeTheVocabularyIsRead) {
  for (const char* name : {"Spanish.src", "Spanish.phr", "Spanish.eng"}) {
    std::filesystem::remove(Files().Path() / name);
  }
  const std::string shipped = Files().Read("LEXOR.SCN");
  // One missing byte is enough: a screen that cannot be read in full is an error and is not shown
  // in part.
  Files().Write("LEXOR.SCN", shipped.substr(0, shipped.size() - 1));
  const pc::RunResult result = RunLexor();
  EXPECT_EQ(result.exitCode, 100);
  EXPECT_TRUE(result.message.starts_with("Runtime error 100 at ")) << result.message;
}

TEST_F(LexorTest, HeaderOnlyTitleFileStopsWithRuntimeError100) {
  // These are exactly the seven header bytes, so the header can be read but not one cell follows
  // it.
  Files().Write("LEXOR.SCN", "LEXSCN\x1A");
  EXPECT_EQ(RunLexor().exitCode, 100);
}

TEST_F(LexorTest, SkippedTitleNeedsNoTitleFile) {
  std::filesystem::remove(Files().Path() / "LEXOR.SCN");
  EXPECT_EQ(RunLexor({"NT"}).exitCode, HeadlessMachine::kScriptEnded);
  EXPECT_EQ(HighlightedItem(), 1);
}

TEST_F(LexorTest, MonochromeDisplayShowsTheTitleBoxWithoutTheFile) {
  pc::MachineSettings settings = DefaultSettings();
  settings.adapter = pc::Adapter::Monochrome;
  UseMachine(settings);
  std::filesystem::remove(Files().Path() / "LEXOR.SCN");
  EXPECT_EQ(RunLexor().exitCode, HeadlessMachine::kScriptEnded);
  // 11 lines, the longest 33 characters: rows 6 to 18, columns 22 to 58.
  ExpectText(6, 22, "\xC9\xCD\xCD");
  ExpectText(8, 24, "         SPANISH LEXOR");
  ExpectText(16, 24, "      Press a key to continue.");
  ExpectText(18, 56, "\xCD\xCD\xBC");
  // The width of 37 is the longest line, 33, with a blank and a frame character on each side; that
  // is why the text above starts at column 24.
  ExpectAttr(8, 22, 15, 37);

  // The same machine runs again, this time with a key for the box, which must lead on to the menu
  // just as the title picture does.
  TypeLater("x");
  RunLexor();
  ExpectText(1, 1, "Spanish Lexor");
  EXPECT_EQ(HighlightedItem(), 1);
}

// A front end that keeps every screen it is shown.
class RecordingMachine : public HeadlessMachine {
 public:
  using HeadlessMachine::HeadlessMachine;
  // The base class handles the screen first, so the machine behaves as usual; the copy kept here
  // outlasts later changes to the screen.
  void Show(const pc::ScreenView& view) override {
    HeadlessMachine::Show(view);
    shown.push_back(view.cells);
  }
  std::vector<pc::ScreenBuffer> shown;
};

// Without the language files the program stops at the opening of
// Spanish.src: what the learner saw by then was shown before it.
TEST(TitleWhileLoading, TheTitleIsShownBeforeTheVocabularyIsOpened) {
  // The folder gets the title file and nothing else, so the run passes the title and then fails at
  // the first vocabulary file.
  test_support::TemporaryDirectory folder;
  folder.CopyShipped("LEXOR.SCN");
  pc::MachineSettings settings;
  settings.directory = folder.Path().string();
  RecordingMachine machine(settings);
  const pc::RunResult result = machine.Run(LexorMain);
  ASSERT_EQ(result.exitCode, 2);
  ASSERT_TRUE(result.message.starts_with("Runtime error 2 at ")) << result.message;
  const std::string title = folder.Read("LEXOR.SCN").substr(kHeaderBytes, pc::kScreenBytes);
  // One matching screen anywhere in the record is enough. Both sides are compared as unsigned
  // bytes because char may be signed: 0xC9 would then be -55 and never equal the cell's 201.
  const bool titleShown = std::any_of(machine.shown.begin(), machine.shown.end(), [&title](const pc::ScreenBuffer& cells) {
    return std::equal(cells.begin(), cells.end(), title.begin(), title.end(),
                      [](std::uint8_t cell, char byte) { return cell == static_cast<std::uint8_t>(byte); });
  });
  EXPECT_TRUE(titleShown) << machine.shown.size() << " screens shown, none of them the title";
}

// The expected questionCount is words plus phrases, and listRows is the number of words but at
// most 11: 12 words and 3 phrases give 15 questions and 11 rows.
struct VocabularySize {
  int words, phrases, listRows, questionCount;
};
void PrintTo(const VocabularySize& c, std::ostream* out) { *out << c.words << " words, " << c.phrases << " phrases"; }

class StartValuesTest : public LexorTest, public ::testing::WithParamInterface<VocabularySize> {};

TEST_P(StartValuesTest, ComeFromTheSectionCounts) {
  WriteVocabulary(GetParam().words, GetParam().phrases);
  // Start from a level that does not exist, so that the 1 found afterwards must have been set by
  // the run.
  TestLevel = 0;
  RunLexor({"NT"});
  EXPECT_EQ(TestLevel, 1);
  EXPECT_EQ(QuestionCount, GetParam().questionCount);
  EXPECT_EQ(ListRows, GetParam().listRows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartValuesTest,
                         ::testing::Values(VocabularySize{3, 2, 3, 5}, VocabularySize{11, 4, 11, 15},
                                           VocabularySize{12, 3, 11, 15}, VocabularySize{30, 0, 11, 30}));

struct ModeCase {
  std::uint8_t mode;
  std::uint8_t after;
};
void PrintTo(const ModeCase& c, std::ostream* out) { *out << "mode " << int{c.mode}; }

class VideoModeTest : public test_support::ScreenTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(VideoModeTest, GraphicsModesBecomeColourTextModeOthersStay) {
  pc::Bios().videoMode = GetParam().mode;
  LeaveGraphicsMode();
  EXPECT_EQ(pc::Bios().videoMode, GetParam().after);
  EXPECT_EQ(pc::Bios().columns, pc::kScreenColumns);
}

// Modes 0, 2 and 3 are colour text modes and 7 is the monochrome one, so they have to be left
// alone. Modes 4, 6, 0x0D, 0x12 and 0x13 are graphics modes, and each must end as mode 3.
INSTANTIATE_TEST_SUITE_P(Modes, VideoModeTest,
                         ::testing::Values(ModeCase{0, 0}, ModeCase{2, 2}, ModeCase{3, 3}, ModeCase{7, 7},
                                           ModeCase{4, 3}, ModeCase{6, 3}, ModeCase{0x0D, 3},
                                           ModeCase{0x12, 3}, ModeCase{0x13, 3}));

}  // namespace

}  // namespace lexor
