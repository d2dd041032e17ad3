// The real praxo in a terminal: a unit practised from the start to the
// score, the unit file left on disk, and a run left or killed on the way.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pc/code_page.h"
#include "harness/pty_session.h"
#include "tests/support/replace_pause.h"
#include "tests/support/screen_test.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEnter = "\r";
constexpr const char* kSpeedPrompt = "To Change Your Factor Again Restart Program";
constexpr const char* kMenuPrompt = "Select by Number";
constexpr const char* kLineEnd = "\r\n";
// CPU time allowed while a prompt waits for a second: 5 ticks (50 ms).
constexpr long kMostIdleTicks = 5;
// How long the rewrite may take to reach its pause point: 500 x 10 ms.
constexpr int kPauseWaits = 500;
constexpr e2e::milliseconds kPauseStep{10};

// One pair of a unit file. Both texts keep the file's CP437 bytes, so they go through Cp437ToUtf8
// before they are looked for on the screen.
struct Item {
  std::string english;  // CP437
  std::string spanish;
};

// The lines of a unit file in the program's layout: "English","Spanish" CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    // For a last line without CR LF, end is npos and the count end - at is larger than what is
    // left; substr cuts it at the end of the text, so that line is kept too.
    const std::size_t end = bytes.find(kLineEnd, at);
    lines.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return lines;
}

// The folder's files once a run has finished: the progress log joins them.
std::set<std::string> WithTheLog(std::set<std::string> files) {
  files.insert("PROGRESS.TSV");
  return files;
}

std::vector<Item> Items(const std::string& bytes) {
  std::vector<Item> items;
  for (const std::string& line : Lines(bytes)) {
    // The first quote-comma-quote divides the pair, so each line must hold one. In "dog","perro"
    // (13 bytes) it stands at 4: the English is 3 bytes from 1, the Spanish 13 - 4 - 4 = 5 bytes
    // from 7, both without their outer quotes.
    const std::size_t middle = line.find("\",\"");
    items.push_back({line.substr(1, middle - 1), line.substr(middle + 3, line.size() - middle - 4)});
  }
  return items;
}

// CPU time a process has used, in clock ticks (user and system).
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may itself hold blanks and parentheses, so the split starts after the last
  // closing one. What follows is field 3 of the stat line, which is why the count below starts at
  // 3 and finds user time at 14 and system time at 15.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // after the command name
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stol(field);
    if (i == 15) system = std::stol(field);
  }
  return user + system;
}

std::string Rotated(const std::string& bytes) {
  const std::vector<std::string> lines = Lines(bytes);
  std::string rotated;
  for (std::size_t i = 0; i < lines.size(); ++i) rotated += lines[(i + lines.size() / 2) % lines.size()] + kLineEnd;
  return rotated;
}

// The keys that type a CP437 answer: as UTF-8 text, in the mark notation,
// or with the function keys for the accented letters.
enum class Typing { Utf8, Marks, FunctionKeys };

std::string KeysFor(const std::string& cp437, Typing typing) {
  struct Accent {
    char cp437;
    const char* marks;
    const char* functionKey;  // as xterm sends it
  };
  static const Accent kAccents[] = {
      {'\xA4', "n~", "\x1bOP"},   {'\xA0', "a'", "\x1bOR"},   {'\x82', "e'", "\x1bOS"},
      {'\xA1', "i'", "\x1b[15~"}, {'\xA2', "o'", "\x1b[17~"}, {'\xA3', "u'", "\x1b[18~"},
      {'\x81', "u:", "\x1b[19~"}, {'\xAD', "!'", "\x1b[20~"}, {'\xA8', "?'", "\x1b[21~"},
  };
  // UTF-8 needs no table, as the whole answer is converted at once. The other two ways go byte by
  // byte: a byte found in kAccents becomes its marks or its function key, any other is typed as it
  // is.
  if (typing == Typing::Utf8) return pc::Cp437ToUtf8(cp437);
  std::string keys;
  for (const char ch : cp437) {
    const Accent* accent = nullptr;
    for (const Accent& a : kAccents) accent = a.cp437 == ch ? &a : accent;
    if (accent == nullptr) {
      keys += ch;
    } else {
      keys += typing == Typing::Marks ? accent->marks : accent->functionKey;
    }
  }
  return keys;
}

class PraxoInTerminal : public ::testing::Test {
 protected:
  void CopyShipped(const std::string& name) { folder_.CopyShipped(name); }
  std::string FileText(const std::string& name) const { return folder_.Read(name); }
  e2e::Launch Praxo() const { return e2e::Launch("praxo", {"--mute"}).In(folder_.Path()); }

  // From the title to the first item of a unit of set 1.
  static void StartUnit(e2e::PtySession& session, const std::string& unit, bool reverse) {
    ASSERT_TRUE(session.WaitForText("PALABROMATICOS")) << session.Screen();
    ASSERT_TRUE(session.WaitForPrompt(kSpeedPrompt)) << session.Screen();
    session.Send(std::string("0") + kEnter);
    ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
    ASSERT_NO_FATAL_FAILURE(UnitFromMenu(session, unit, reverse));
  }

  // From the main menu to the first item of a unit of set 1.
  static void UnitFromMenu(e2e::PtySession& session, const std::string& unit, bool reverse) {
    session.Send(std::string("4") + kEnter);
    ASSERT_TRUE(session.WaitForPrompt("Select Set Number 1 or 2")) << session.Screen();
    session.Send(std::string("1") + kEnter);
    ASSERT_TRUE(session.WaitForPrompt("Accented Upper Case Are NOT Used")) << session.Screen();
    session.Send(kEnter);
    ASSERT_TRUE(session.WaitForPrompt("Select 1 Thru 40 or Enter esc")) << session.Screen();
    session.Send(unit + kEnter);
    ASSERT_TRUE(session.WaitForPrompt("Reverse to Spanish - English")) << session.Screen();
    session.Send(std::string(reverse ? "R" : "") + kEnter);
    ASSERT_TRUE(session.WaitForRowText(1, "Unit #  " + unit + " ")) << session.Screen();
  }

  // Answers every item wrongly; the last one's "Press ENTER" is left open.
  static void AnswerAllWrong(e2e::PtySession& session, const std::vector<Item>& items) {
    std::string keys;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) keys += std::string("x") + kEnter + kEnter;
    session.Send(keys + "x" + kEnter);
    ASSERT_TRUE(session.WaitForRowText(18, pc::Cp437ToUtf8(items.back().spanish))) << session.Screen();
  }

  // A session is a local of the test body, so its program is ended before this folder is
  // destroyed.
  test_support::TemporaryDirectory folder_;
};

TEST_F(PraxoInTerminal, ACompleteRunScoresAndRotatesTheUnitFile) {
  CopyShipped("set1.lst");
  CopyShipped("UNIT7.DAT");
  const std::string original = FileText("UNIT7.DAT");
  const std::vector<Item> items = Items(original);
  ASSERT_EQ(items.size(), 20u);

  e2e::PtySession session(Praxo());
  ASSERT_NO_FATAL_FAILURE(StartUnit(session, "7", false));
  EXPECT_NE(session.Row(25).find("F1 ñ"), std::string::npos) << session.Row(25);
  const Typing typings[] = {Typing::Utf8, Typing::Marks, Typing::FunctionKeys};
  for (std::size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(session.WaitForRowPrompt(10, pc::Cp437ToUtf8(items[i].english))) << i << "\n" << session.Screen();
    if (i < std::size(typings)) {
      session.Send(KeysFor(items[i].spanish, typings[i]) + kEnter);
    } else {
      session.Send(std::string("no s\xC3\xA9") + kEnter);
      ASSERT_TRUE(session.WaitForRowPrompt(18, pc::Cp437ToUtf8(items[i].spanish))) << i << "\n" << session.Screen();
      session.Send(kEnter);
    }
  }
  ASSERT_TRUE(session.WaitForPrompt("Hay una serenata si hay 15+ correcto.  Su marca es  3 ")) << session.Screen();
  EXPECT_EQ(FileText("UNIT7.DAT"), Rotated(original));
  session.Send(kEnter);
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  session.Send(std::string("1") + kEnter);
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());
}

TEST_F(PraxoInTerminal, AReversedRunLeftWithEscChangesNothing) {
  CopyShipped("set1.lst");
  CopyShipped("UNIT7.DAT");
  const std::string original = FileText("UNIT7.DAT");
  const std::vector<Item> items = Items(original);

  e2e::PtySession session(Praxo());
  ASSERT_NO_FATAL_FAILURE(StartUnit(session, "7", true));
  ASSERT_TRUE(session.WaitForRowPrompt(10, pc::Cp437ToUtf8(items[0].spanish))) << session.Screen();
  session.Send(items[0].english + kEnter);
  ASSERT_TRUE(session.WaitForRowPrompt(10, pc::Cp437ToUtf8(items[1].spanish))) << session.Screen();
  session.Send(std::string("esc") + kEnter);
  ASSERT_TRUE(session.WaitForText(kMenuPrompt)) << session.Screen();
  EXPECT_EQ(FileText("UNIT7.DAT"), original);

  // Waiting at a prompt sleeps.
  const long before = CpuTicks(session.Pid());
  session.Pump(e2e::milliseconds(1000));
  EXPECT_LE(CpuTicks(session.Pid()) - before, kMostIdleTicks);
  session.Send(std::string("1") + kEnter);
  EXPECT_EQ(session.WaitForExit(), 0);
}

TEST_F(PraxoInTerminal, KilledDuringTheRewriteTheUnitIsWholeEitherWay) {
  CopyShipped("set1.lst");
  CopyShipped("UNIT5.DAT");
  const std::set<std::string> files = folder_.Names();
  const struct {
    const char* name;
    bool atThePausePoint;  // else after the delay
    int delayMicroseconds;
  } kills[] = {
      {"inside the rewrite, the new file written", true, 0},
      {"at once after the last answer", false, 0},
      {"a millisecond after the last answer", false, 1000},
  };
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.name);
    const std::string before = FileText("UNIT5.DAT");
    {
      test_support::ReplacePause pause;
      e2e::Launch launch = Praxo();
      if (kill.atThePausePoint) launch.Environment(std::string(test_support::ReplacePause::kVariable) + "=" + pause.Path());
      e2e::PtySession session(launch);
      ASSERT_NO_FATAL_FAILURE(StartUnit(session, "5", false));
      ASSERT_NO_FATAL_FAILURE(AnswerAllWrong(session, Items(before)));
      session.Send(kEnter);  // the last item is done: the rewrite follows
      if (kill.atThePausePoint) {
        bool paused = false;
        for (int wait = 0; wait < kPauseWaits && !paused; ++wait) {
          paused = pause.Paused(kPauseStep);
          if (!paused) session.Pump(kPauseStep);
        }
        ASSERT_TRUE(paused) << "the kill must land inside the rewrite\n" << session.Screen();
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(kill.delayMicroseconds));
      }
      session.Signal(SIGKILL);
      EXPECT_EQ(session.WaitForExit(), 128 + SIGKILL);
    }
    const std::string left = FileText("UNIT5.DAT");
    if (kill.atThePausePoint) {
      EXPECT_EQ(left, before) << "killed before the new file took the old one's place";
      EXPECT_EQ(folder_.Names(), files) << "nothing left behind";
    } else {
      EXPECT_TRUE(left == before || left == Rotated(before)) << left;
    }

    // The next run finds the unit whole, rotates it and leaves nothing
    // beside it (not even a new file named in the moment before the kill).
    e2e::PtySession next(Praxo());
    ASSERT_NO_FATAL_FAILURE(StartUnit(next, "5", false));
    ASSERT_NO_FATAL_FAILURE(AnswerAllWrong(next, Items(left)));
    next.Send(kEnter);
    ASSERT_TRUE(next.WaitForPrompt("Su marca es  0 ")) << next.Screen();
    EXPECT_EQ(FileText("UNIT5.DAT"), Rotated(left));
    EXPECT_EQ(folder_.Names(), WithTheLog(files));
    next.Send(kEnter);
    ASSERT_TRUE(next.WaitForPrompt(kMenuPrompt)) << next.Screen();
    next.Send(std::string("1") + kEnter);
    EXPECT_EQ(next.WaitForExit(), 0);
  }
}

// Ctrl+C during the rewrite ends the program once the rewrite is done, as
// a signal to end does: the unit is the rotated one, nothing is left beside
// it, and a shell sees 130.
TEST_F(PraxoInTerminal, CtrlCDuringTheRewriteWaitsForIt) {
  CopyShipped("set1.lst");
  CopyShipped("UNIT5.DAT");
  const std::set<std::string> files = folder_.Names();
  const std::string before = FileText("UNIT5.DAT");
  test_support::ReplacePause pause;
  e2e::PtySession session(
      Praxo().Environment(std::string(test_support::ReplacePause::kVariable) + "=" + pause.Path()));
  ASSERT_NO_FATAL_FAILURE(StartUnit(session, "5", false));
  ASSERT_NO_FATAL_FAILURE(AnswerAllWrong(session, Items(before)));
  session.Send(kEnter);  // the last item is done: the rewrite follows
  bool paused = false;
  for (int wait = 0; wait < kPauseWaits && !paused; ++wait) {
    paused = pause.Paused(kPauseStep);
    if (!paused) session.Pump(kPauseStep);
  }
  ASSERT_TRUE(paused) << session.Screen();
  session.Send("\x03");
  session.Pump(e2e::milliseconds(200));
  EXPECT_TRUE(session.Running()) << "the rewrite is not cut short";
  ASSERT_TRUE(pause.Release());
  EXPECT_EQ(session.WaitForExit(), 128 + SIGINT);
  EXPECT_TRUE(session.TerminalState().Restored());
  EXPECT_EQ(FileText("UNIT5.DAT"), Rotated(before));
  EXPECT_EQ(folder_.Names(), WithTheLog(files)) << "nothing left behind";
}

// A progress log that cannot be written: the runs end as ever, and the
// terminal says so once, after the program's screens.
TEST_F(PraxoInTerminal, ALogThatCannotBeWrittenIsNoticedOnceAtTheEnd) {
  CopyShipped("set1.lst");
  folder_.Write("UNIT20.DAT", "\"cat\",\"gato\"\r\n\"dog\",\"perro\"\r\n");
  folder_.Write("PROGRESS.TSV", "");
  fs::permissions(folder_.Path() / "PROGRESS.TSV", fs::perms::owner_read);
  e2e::PtySession session(Praxo());
  ASSERT_NO_FATAL_FAILURE(StartUnit(session, "20", false));
  for (int run = 1; run <= 2; ++run) {
    ASSERT_NO_FATAL_FAILURE(AnswerAllWrong(session, Items(FileText("UNIT20.DAT"))));
    session.Send(kEnter);
    ASSERT_TRUE(session.WaitForPrompt("Su marca es  0 ")) << session.Screen();
    session.Send(kEnter);
    ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
    if (run == 1) {
      ASSERT_NO_FATAL_FAILURE(UnitFromMenu(session, "20", false));
    }
  }
  EXPECT_EQ(session.Output().find("progress log"), std::string::npos) << "nothing while the program runs";
  session.Send(std::string("1") + kEnter);
  EXPECT_EQ(session.WaitForExit(), 0);
  const std::string notice =
      "praxo: a finished run could not be added to your progress log, PROGRESS.TSV in the course folder: the course "
      "folder or the log is read-only.\r\n";
  const std::string& output = session.Output();
  ASSERT_GE(output.size(), notice.size());
  EXPECT_EQ(output.substr(output.size() - notice.size()), notice);
  EXPECT_EQ(output.find("progress log"), output.rfind("progress log")) << "once";
  EXPECT_TRUE(session.TerminalState().Restored());
}

}  // namespace
