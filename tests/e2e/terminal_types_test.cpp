// What depends on the terminal type: the cursor's shape and visibility in
// LEXOR's edit field, the keypad's mode on every way in and out, the keys
// of the types whose Delete sends DEL, and keys over a slow link.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kMenuHint = "Use \u2191\u2193 to move the highlight up and down. Press Enter to select.";
constexpr const char* kLevelHint = "Select level I or II.";
constexpr const char* kCountHint = "Use ALL questions in the test.";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kUp = "\x1b[A";
constexpr const char* kIns = "\x1b[2~";
constexpr int kLastKeyRow = 22;  // termcheck's

void CopyLessonFiles(const test_support::TemporaryDirectory& folder) {
  for (const char* name : {"LEXOR.SCN", "Spanish.src", "Spanish.phr", "Spanish.eng"}) folder.CopyShipped(name);
}

// The number of questions in LEXOR's test configuration takes the cursor:
// an underline, a block in insert mode (Ins), as on the PC; visible after
// the hidden cursor of the level's row in either shape, also on the types
// whose very visible cursor (cvvis) does not make it visible (screen, tmux).
TEST(TerminalTypes, TheEditFieldsCursorIsVisibleAndShapedForItsMode) {
  struct Case {
    const char* term;
    bool shapes;  // the type has DECSCUSR (Ss)
  };
  const Case cases[] = {
      {"xterm-256color", true}, {"tmux-256color", true}, {"st-256color", true},
      {"screen", false},        {"screen-256color", false}, {"linux", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    test_support::TemporaryDirectory folder;
    CopyLessonFiles(folder);
    e2e::PtySession session(e2e::Launch("lexor", {"--mute", "NT"}).Term(c.term).In(folder.Path()));
    ASSERT_TRUE(session.WaitForRowPrompt(25, kMenuHint)) << session.Screen();
    const auto typed = [&session](const char* key, const char* hint) {
      session.Send(key);
      ASSERT_TRUE(session.WaitForRowPrompt(25, hint)) << session.Screen();
    };
    typed("\x1b[B\r", kLevelHint);  // Down, Enter: the test
    EXPECT_FALSE(session.CursorNow().visible) << "on the level's row";
    const auto expectCursor = [&](e2e::CursorShape shape, const char* note) {
      const e2e::Cursor cursor = session.CursorNow();
      EXPECT_TRUE(cursor.visible) << note;
      if (c.shapes) {
        EXPECT_EQ(cursor.shape, shape) << note;
        EXPECT_TRUE(cursor.blinking) << note;
      }
    };
    typed(kDown, kCountHint);
    expectCursor(e2e::CursorShape::Underline, "in the field");
    session.Send(kIns);
    ASSERT_TRUE(session.WaitUntilReady());
    expectCursor(e2e::CursorShape::Block, "in insert mode");
    typed(kUp, kLevelHint);
    EXPECT_FALSE(session.CursorNow().visible) << "back on the level's row";
    typed(kDown, kCountHint);
    expectCursor(e2e::CursorShape::Block, "in the field again, still in insert mode");
    session.Send(kIns);
    ASSERT_TRUE(session.WaitUntilReady());
    expectCursor(e2e::CursorShape::Underline, "insert mode off");
    session.Signal(SIGTERM);
    EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
    // The user's own cursor again.
    EXPECT_TRUE(session.CursorNow().visible);
    if (c.shapes) {
      const std::size_t reset = session.Output().rfind("\x1b[2 q");
      EXPECT_NE(reset, std::string::npos);
      EXPECT_EQ(session.Output().find("\x1b[1 q", reset), std::string::npos);
      EXPECT_EQ(session.Output().find("\x1b[3 q", reset), std::string::npos);
    }
  }
}

// The keypad's application mode (smkx, in which the keys send what the
// entry names) from the start on and after a suspend, and its end (rmkx)
// on every way out: the last of the two the program sends is rmkx.
TEST(TerminalTypes, KeypadModeIsSetAtStartAndResetOnEveryWayOut) {
  const std::string keypadOn = "\x1b[?1h\x1b=", keypadOff = "\x1b[?1l\x1b>";  // xterm-256color's
  struct Case {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::string ready;    // on the screen once the program runs
    std::string keys;     // then typed
    int signal;           // then sent, if not 0
    int exitCode;
  };
  const Case cases[] = {
      {"Esc twice", "termcheck", {"--mute"}, "Esc twice in a row ends", "\x1b\x1b", 0, 0},
      {"SIGTERM", "termcheck", {"--mute"}, "Esc twice in a row ends", "", SIGTERM, 128 + SIGTERM},
      {"Ctrl+C", "termcheck", {"--mute"}, "Esc twice in a row ends", "\x03", 0, 128 + SIGINT},
      {"a hang-up", "termcheck", {"--mute"}, "Esc twice in a row ends", "", SIGHUP, 128 + SIGHUP},
      {"a crash", "termcheck", {"--mute"}, "Esc twice in a row ends", "", SIGSEGV, 128 + SIGSEGV},
      {"a run-time error", "pc_probe", {"--mute"}, "probe ready", "e", 0, 5},
      {"a confirmed exit", "lexor", {"--mute", "NT"}, kMenuHint, "\x1by", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TemporaryDirectory folder;
    CopyLessonFiles(folder);
    e2e::PtySession session(e2e::Launch(c.program, c.args).In(folder.Path()));
    ASSERT_TRUE(session.WaitForPrompt(c.ready)) << session.Screen();
    EXPECT_NE(session.Output().find(keypadOn), std::string::npos) << "at the start";
    for (std::size_t key = 0; key < c.keys.size(); ++key) {
      if (key > 0) {
        ASSERT_TRUE(session.WaitUntilReady()) << session.Screen();
      }
      session.Send(c.keys.substr(key, 1));
    }
    if (c.signal != 0) session.Signal(c.signal);
    EXPECT_EQ(session.WaitForExit(), c.exitCode) << session.Screen();
    const std::size_t lastOn = session.Output().rfind(keypadOn);
    const std::size_t lastOff = session.Output().rfind(keypadOff);
    ASSERT_NE(lastOff, std::string::npos) << "never reset";
    EXPECT_GT(lastOff, lastOn) << "left on";
    EXPECT_TRUE(session.TerminalState().Restored());
  }
}

// Terminals whose Delete sends DEL, as their entry's kdch1 says: Del, and
// ^H is their Backspace. Elsewhere DEL is Backspace. (interix's is the key
// decoder's test: libvterm loops on what an interix console is sent.)
TEST(TerminalTypes, DeleteAsDelFollowsTheEntry) {
  struct Case {
    const char* term;
    const char* bytes;
    const char* shown;
  };
  const Case cases[] = {
      {"cons25", "\x7f", "scan  83 53  shift no   Del (grey)"},
      {"scoansi", "\x7f", "scan  83 53  shift no   Del (grey)"},
      {"sun", "\x7f", "scan  83 53  shift no   Del (grey)"},
      {"sun", "\b", "scan  14 0E  shift no   Backspace"},
      {"xterm-256color", "\x7f", "scan  14 0E  shift no   Backspace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}).Term(c.term));
    ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
    session.Send(c.bytes);
    EXPECT_TRUE(session.WaitForRowPrompt(kLastKeyRow, c.shown)) << session.Screen();
    session.Send("\x1b\x1b");
    EXPECT_EQ(session.WaitForExit(), 0);
  }
}

// A key whose bytes come apart over a slow link: ESCDELAY, when set, is
// also how long the Esc waits for the rest; unset, a lone Esc acts soon.
TEST(TerminalTypes, EscdelayKeepsAKeySplitAfterItsEscWhole) {
  struct Case {
    int gapMilliseconds;
    const char* escdelay;
    const char* shown;
  };
  const Case cases[] = {
      {10, nullptr, "Up (grey)"}, {100, nullptr, "'A'"},
      {10, "ESCDELAY=1000", "Up (grey)"}, {30, "ESCDELAY=1000", "Up (grey)"}, {100, "ESCDELAY=1000", "Up (grey)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gapMilliseconds) + " ms, " + (c.escdelay ? c.escdelay : "no ESCDELAY"));
    e2e::Launch launch("termcheck", {"--mute"});
    if (c.escdelay != nullptr) launch.Environment(c.escdelay);
    e2e::PtySession session(launch);
    ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
    for (const char byte : std::string("\x1b[A")) {
      session.Send(std::string(1, byte));
      session.Pump(e2e::milliseconds(c.gapMilliseconds));
    }
    EXPECT_TRUE(session.WaitForRowPrompt(kLastKeyRow, c.shown)) << session.Screen();
    session.Send("\x1b\x1b");
    EXPECT_EQ(session.WaitForExit(), 0);
  }
}

// The libraries a program names for the dynamic linker (readelf's NEEDED).
std::vector<std::string> NeededLibraries(const std::string& program) {
  const std::string command = "readelf -d '" + (e2e::BinaryDirectory() / program).string() + "' 2>/dev/null";
  std::vector<std::string> needed;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return needed;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    const std::string text = line;
    const std::size_t open = text.find("(NEEDED)");
    const std::size_t start = text.find('[');
    const std::size_t end = text.find(']');
    if (open != std::string::npos && start != std::string::npos && end > start) {
      needed.push_back(text.substr(start + 1, end - start - 1));
    }
  }
  pclose(pipe);
  return needed;
}

// The terminal is drawn with terminfo alone (libtinfo, not curses), and
// SDL2 is only ever loaded at run time.
TEST(TerminalTypes, TheProgramsNeedTerminfoAloneAndNoSoundLibrary) {
  for (const char* program : {"lexor", "praxo", "infopgs", "termcheck"}) {
    SCOPED_TRACE(program);
    const std::vector<std::string> needed = NeededLibraries(program);
    if (needed.empty()) GTEST_SKIP() << "no readelf here";
    bool tinfo = false;
    for (const std::string& library : needed) {
      tinfo |= library.starts_with("libtinfo.so");
      EXPECT_FALSE(library.starts_with("libncurses")) << library;
      EXPECT_FALSE(library.starts_with("libSDL2")) << library;
    }
    EXPECT_TRUE(tinfo);
  }
}

}  // namespace
