// The programs' command lines as a shell sees them: a wrong option is named
// on standard error with a hint and ends with status 2, -h is --help, which
// lists every option; NO_COLOR asks for the monochrome display.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "pc/common_options.h"
#include "tests/support/screen_test.h"

// POSIX leaves this declaration to the program. RunProgram passes it on, so the started program
// inherits the test's own environment.
extern char** environ;

namespace {

constexpr int kUsageExit = 2;
constexpr const char* kPrograms[] = {"lexor", "praxo", "infopgs", "termcheck"};

// A program run as a shell runs it with its output in files: what it wrote
// to each, and its exit status.
struct Ran {
  // Stays -1 when the program could not be started or was ended by a signal; a real exit status is
  // never negative.
  int status = -1;
  std::string out, err;
};

// Starts the program by its full path, without a shell or a PATH search, so the arguments arrive
// exactly as given. Output goes to the files "out" and "err" in the folder, which are read once
// the program has ended.
Ran RunProgram(const std::string& program, const std::vector<std::string>& args,
               const test_support::TemporaryDirectory& folder) {
  const std::string path = (e2e::BinaryDirectory() / program).string();
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  // posix_spawn wants writable char pointers and a null pointer at the end. They point into words,
  // which must not change or go away before the call.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that reads its input gets end of file at once instead of waiting on the test's
  // terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const std::string out = (folder.Path() / "out").string(), err = (folder.Path() / "err").string();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  Ran ran;
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // Waiting comes before the files are read, so they hold all the program wrote, and it also
    // collects the ended process.
    waitpid(pid, &status, 0);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ran.out = folder.Read("out");
  ran.err = folder.Read("err");
  return ran;
}

TEST(CommandLine, AWrongOptionIsNamedOnStandardErrorWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    std::string complaint;
  };
  // The wrong option is last in each case, which lets args.back() name it in the trace. "NT"
  // before "--bogus" shows that a plain argument does not end the search for options; the last two
  // cases give a value to an option that takes none and leave one out where it is needed.
  const Case cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"NT", "--bogus"}, "unrecognized option '--bogus'"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"--mute=yes"}, "option '--mute' doesn't allow an argument"},
      {{"--data"}, "option '--data' requires an argument"},
  };
  for (const char* program : kPrograms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program) + " " + c.args.back());
      test_support::TemporaryDirectory folder;
      const Ran ran = RunProgram(program, c.args, folder);
      EXPECT_EQ(ran.status, kUsageExit);
      EXPECT_EQ(ran.out, "");
      // The whole output is compared, so nothing may stand before or after the two lines. For
      // lexor with --data they are "lexor: option '--data' requires an argument" and "Try 'lexor
      // --help' for more information."
      EXPECT_EQ(ran.err,
                std::string(program) + ": " + c.complaint + "\nTry '" + program + " --help' for more information.\n");
    }
  }
}

TEST(CommandLine, DashHIsHelpAndListsEveryOption) {
  for (const char* program : kPrograms) {
    for (const char* help : {"-h", "--help"}) {
      SCOPED_TRACE(std::string(program) + " " + help);
      test_support::TemporaryDirectory folder;
      const Ran ran = RunProgram(program, {help}, folder);
      EXPECT_EQ(ran.status, 0);
      EXPECT_EQ(ran.err, "");
      EXPECT_NE(ran.out.find("Usage: " + std::string(program) + " [options]"), std::string::npos) << ran.out;
      for (const char* option : {"--mute", "--mono", "--heap=BYTES", "--data DIR", "-h, --help", "--version"}) {
        // The option must begin a line after two blanks and be followed by another, so a mention
        // in running text, or a longer option that starts the same way, does not count.
        EXPECT_NE(ran.out.find(std::string("\n  ") + option + " "), std::string::npos) << option << "\n" << ran.out;
      }
    }
  }
}

// A section of a manual page, from ".SH NAME" to the next ".SH".
std::string Section(const std::string& page, const std::string& name) {
  // The line feed after the name keeps a longer heading that begins alike from matching. The
  // search for the end starts one character on, and the last section runs to the end of the page.
  // A missing section gives an empty text, in which the caller's searches then fail.
  const std::size_t start = page.find(".SH " + name + "\n");
  if (start == std::string::npos) return "";
  const std::size_t end = page.find("\n.SH ", start + 1);
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// As groff writes it: "\-\-mute".
std::string Escaped(std::string_view option) {
  std::string text;
  for (const char c : option) text += c == '-' ? std::string("\\-") : std::string(1, c);
  return text;
}

// The options come from the programs' common rule table, so one added there without an entry in
// each manual page fails here.
TEST(CommandLine, ManPagesListEveryOptionAndGiveEachExitStatusOneEntry) {
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    const std::filesystem::path path = e2e::SourceDirectory() / "man" / (std::string(program) + ".1");
    std::ifstream in(path);
    // An unreadable page ends the whole test, so the programs after it are not checked in that
    // run.
    ASSERT_TRUE(in) << path;
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string options = Section(page, "OPTIONS");
    for (const pc::OptionRule& rule : pc::CommonOptionRules()) {
      EXPECT_NE(options.find(Escaped(rule.name)), std::string::npos) << rule.name;
      // A letter of 0 means the option has no short form. The blank searched for after the letter
      // keeps it from matching the start of a longer word.
      if (rule.letter != 0) {
        EXPECT_NE(options.find(Escaped(std::string("-") + rule.letter) + " "), std::string::npos) << rule.letter;
      }
    }
    // Each tagged paragraph (.TP, then its tag) of the exit statuses once.
    std::istringstream statuses(Section(page, "EXIT STATUS"));
    // The lines ".TP", ".B 0", some text, ".TP", ".B 2" leave the tags ".B 0" and ".B 2". A second
    // ".B 2" after a .TP is refused by insert and reported.
    std::set<std::string> tags;
    bool tagNext = false;
    for (std::string line; std::getline(statuses, line);) {
      if (tagNext) {
        EXPECT_TRUE(tags.insert(line).second) << "twice: " << line;
      }
      // Set after the check above, so that the line following .TP is taken as the tag and not .TP
      // itself.
      tagNext = line == ".TP";
    }
    EXPECT_TRUE(tags.contains(".B 2")) << "a wrong option";
  }
}

// Cells with a colour of their own on termcheck's screen (its colour table
// has every one).
int ColouredCells(const e2e::PtySession& session) {
  // Rows and columns count from 1, so at most 25 x 80 = 2000 cells are counted. A negative colour
  // means the cell has none of its own; a cell with both a foreground and a background still
  // counts once.
  int count = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const e2e::Cell cell = session.CellAt(row, column);
      count += cell.foreground >= 0 || cell.background >= 0;
    }
  }
  return count;
}

TEST(CommandLine, NoColorSetAndNotEmptyChoosesTheMonochromeDisplay) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> environment;
    bool colours;
  };
  // An empty NO_COLOR must act like an unset one, and "0" like any other value. The --mono case
  // reaches the monochrome display by the option, with no variable added.
  const Case cases[] = {
      {"NO_COLOR unset", {"--mute"}, {}, true},
      {"NO_COLOR empty", {"--mute"}, {"NO_COLOR="}, true},
      {"NO_COLOR=1", {"--mute"}, {"NO_COLOR=1"}, false},
      {"NO_COLOR=0 (set: any value counts)", {"--mute"}, {"NO_COLOR=0"}, false},
      {"--mono", {"--mute", "--mono"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::Launch launch("termcheck", c.args);
    // The settings go into the launch before the session is made from it, since the session is
    // what runs the program.
    for (const std::string& setting : c.environment) launch.Environment(setting);
    e2e::PtySession session(launch);
    // The prompt is awaited before any cell is counted; a screen not yet drawn could pass for a
    // monochrome one.
    ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
    if (c.colours) {
      // More than half of the 2000 cells must be coloured, so a few stray ones do not pass for the
      // colour display. The monochrome cases allow none.
      EXPECT_GT(ColouredCells(session), 1000);
    } else {
      EXPECT_EQ(ColouredCells(session), 0) << session.Screen();
    }
    // Two Esc bytes are the ending the prompt names, and the program must then leave with status 0
    // on either display.
    session.Send("\x1b\x1b");
    EXPECT_EQ(session.WaitForExit(), 0);
  }
}

}  // namespace
