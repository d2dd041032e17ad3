// praxo --progress and lexor --progress: the view of a fixture log (its
// dates counted back from today) as the real programs print it, in UTF-8
// and in ASCII, the raw log, and the line for a course without a log.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

namespace fs = std::filesystem;

// Ten columns, tab-separated. A praxo row leaves section and level empty, a lexor row unit and
// direction. Missed is the last column because it repeats: every missed answer adds one more
// field, and a run with nothing missed ends right after its score.
constexpr const char* kHeader = "date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed\n";

// Goes back in steps of 24 hours from this moment and formats the result as a local date, for
// example 2024-03-07 for a day in March. The ten characters and the closing null fit in the 16
// bytes.
std::string DaysAgo(int days) {
  const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(days) * 24 * 3600;
  std::tm local{};
  localtime_r(&then, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// "<d3>" stands for the date three days ago, "<folder>" for the course folder.
std::string Filled(std::string text, const fs::path& folder) {
  // Twenty is the oldest mark in the fixture; a mark beyond it would stay in the text unfilled.
  // The closing ">" is part of the mark, so "<d1>" does not match inside "<d10>".
  for (int days = 0; days <= 20; ++days) {
    const std::string mark = "<d" + std::to_string(days) + ">";
    // Each search starts again from the front and still ends, because a date never contains a
    // mark.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
      text.replace(at, mark.size(), DaysAgo(days));
    }
  }
  // The 8 is the length of "<folder>" and has to change with it.
  for (std::size_t at = text.find("<folder>"); at != std::string::npos; at = text.find("<folder>")) {
    text.replace(at, 8, folder.string());
  }
  return text;
}

// The set list the units' titles come from.
constexpr const char* kSetList =
    "Unit  3 Numbers 0-1000 and Age\r\nUnit  5 Colors and Descriptions\r\nUnit  7 Telling Time\r\n";

// The fixture: runs of units 3 (both directions), 5 and 7 and a LEXOR test,
// then a last line cut short.
const std::string kLog = std::string(kHeader) +
                         "<d10>\t18:02:11\tpraxo\t3\tEnglish-Spanish\t\t\t20\t12\t\xC2\xBF"
                         "D\xC3\xB3nde est\xC3\xA1?\tcuatro\ttres\tcinco\n"
                         "<d3>\t18:30:00\tpraxo\t3\tEnglish-Spanish\t\t\t20\t17\t\xC2\xBF"
                         "D\xC3\xB3nde est\xC3\xA1?\tcuatro\ttres\n"
                         "<d1>\t07:45:00\tpraxo\t3\tSpanish-English\t\t\t20\t20\n"
                         "<d20>\t12:00:00\tpraxo\t5\tEnglish-Spanish\t\t\t20\t19\tel color\n"
                         "<d2>\t09:15:00\tpraxo\t7\tEnglish-Spanish\t\t\t20\t9\tcuatro\tla mesa\n"
                         "<d0>\t08:00:00\tpraxo\t5\tEnglish-Spanish\t\t\t20\t20\n"
                         "<d1>\t21:10:05\tlexor\t\t\twords and phrases\tI\t25\t20\n"
                         "<d0>\t08:20:00\tpra";

// Worked out by hand from kLog, so the two must change together. Its seven whole lines are the 7
// runs; the eighth, cut short, is only mentioned at the end. "cuatro" counts 3: twice in unit 3
// and once in unit 7. The bars agree with the score in eighths, rounded up: 12 of 20 is 4.8, the
// fifth height, and 20 of 25 is 6.4, the seventh. The date columns line up only once Filled has
// put ten characters in place of each mark.
const std::vector<std::string> kView = {
    "Your progress on <d0>: 7 finished runs, kept in",
    "<folder>/PROGRESS.TSV",
    "",
    "PRAXO units (scores out of 20)",
    "Unit  Title                   Dir   Runs  Last  Best  Last run   Days  Scores",
    "   3  Numbers 0-1000 and Age  en→es    2    17    17  <d3>    3  ▅▇",
    "   3  Numbers 0-1000 and Age  es→en    1    20    20  <d1>    1  █",
    "   5  Colors and Descriptio…  en→es    2    20    20  <d0>    0  ██",
    "   7  Telling Time            en→es    1     9     9  <d2>    2  ▄",
    "",
    "LEXOR test (words and phrases)",
    "Level Runs    Last    Best  Last run   Days  Scores",
    "I        1   20/25   20/25  <d1>    1  ▇",
    "",
    "Practise next (the oldest first; a good run scores 15 or more)",
    "  Unit  Dir    Title                   Why",
    "     3  en→es  Numbers 0-1000 and Age  1 good run, due after 1 day",
    "     7  en→es  Telling Time            last score 9, below 15",
    "     3  es→en  Numbers 0-1000 and Age  1 good run, due after 1 day",
    "",
    "Missed most in the last 30 days",
    "  Times  Units     Answer",
    "      3  3, 7      cuatro",
    "      2  3         tres",
    "      2  3         ¿Dónde está?",
    "      1  7         la mesa",
    "      1  3         cinco",
    "",
    "(Left out: the last line of the log, cut short while it was written.)",
};

// The view in plain ASCII: the same lines with the chart, the arrows and
// the letters made plain.
std::vector<std::string> AsciiView() {
  std::vector<std::string> lines = kView;
  // The order matters. The pair "▅▇" comes before "▇", which would otherwise be replaced first and
  // leave a "▅" that no entry matches. "Descriptio..." exists only after "…" has become three
  // dots; cutting it to "Descript..." brings the title back to its 22 columns.
  const std::pair<std::string, std::string> plain[] = {
      {"→", ">"},
      {"…", "..."},
      {"▅▇", "=*"},
      {"██", "##"},
      {"█", "#"},
      {"▄", "-"},
      {"▇", "*"},
      {"¿Dónde está?", "?Donde esta?"},
      {"Descriptio...", "Descript..."},
  };
  for (std::string& line : lines) {
    for (const auto& [from, to] : plain) {
      // The search goes on behind the replacement, so text just put in is not searched again for
      // the same entry.
      for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
        line.replace(at, from.size(), to);
      }
    }
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What a terminal shows of the program's output: its line ends as CR LF.
std::string AsShown(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

// Runs the real programs on a fresh course folder for each case and compares the whole output and
// the exit status, then looks at what the run left on disk.
TEST(ProgressView, TheProgramsPrintTheViewOfTheLog) {
  // The expected text still holds its marks, since the folder's path is known only when the case
  // runs. The raw log case expects kLog itself, with its cut last line and no line end added.
  const struct {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> environment;
    bool withLog;
    std::string expected;  // with <dN> and <folder>
    int exitCode;
  } cases[] = {
      {"the view, in UTF-8", "praxo", {"--progress"}, {}, true, Joined(kView), 0},
      {"the same from lexor", "lexor", {"--progress"}, {}, true, Joined(kView), 0},
      {"in ASCII when asked", "praxo", {"--progress", "--ascii"}, {}, true, Joined(AsciiView()), 0},
      {"in ASCII where the output is not UTF-8", "lexor", {"--progress"}, {"LC_ALL=C"}, true, Joined(AsciiView()), 0},
      {"the raw log", "praxo", {"--tsv", "--progress"}, {}, true, kLog, 0},
      {"no log yet",
       "praxo",
       {"--progress"},
       {},
       false,
       "No progress yet: the runs you finish in praxo and lexor will be kept in <folder>/PROGRESS.TSV.\n",
       0},
      {"an option the view does not take",
       "praxo",
       {"--progress", "--mute"},
       {},
       true,
       "praxo: --progress goes only with --tsv, --ascii and --data DIR, not with --mute\nTry 'praxo --help'.\n",
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The course folder and the data home are separate, so that a folder made in the default place
    // would show up in the second.
    test_support::TemporaryDirectory folder, dataHome;
    folder.Write("set1.lst", kSetList);
    if (c.withLog) folder.Write("PROGRESS.TSV", Filled(kLog, folder.Path()));
    std::vector<std::string> args = c.args;
    // The course folder is named explicitly, after the case's own options, so the current
    // directory plays no part in finding it.
    args.insert(args.end(), {"--data", folder.Path().string()});
    e2e::Launch launch(c.program, args);
    launch.Environment("XDG_DATA_HOME=" + dataHome.Path().string());
    // A case's own settings come last, on top of the data home; LC_ALL=C is what turns the view to
    // ASCII without --ascii.
    for (const std::string& setting : c.environment) launch.Environment(setting);
    // (Run again if the day changed meanwhile.)
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::string today = DaysAgo(0);
      e2e::PtySession session(launch);
      // Waiting for the exit first means that the output compared below is complete.
      EXPECT_EQ(session.WaitForExit(), c.exitCode);
      if (DaysAgo(0) != today) continue;
      EXPECT_EQ(session.Output(), AsShown(Filled(c.expected, folder.Path())));
      break;
    }
    EXPECT_TRUE(fs::is_empty(dataHome.Path())) << "the view makes no course folder";
    // Byte for byte, so the cut last line must also stay as it was, neither completed nor removed.
    EXPECT_EQ(folder.Read("PROGRESS.TSV"), c.withLog ? Filled(kLog, folder.Path()) : "") << "and writes nothing";
  }
}

// A log with its header but no runs gives the same sentence and status 0 as a missing log.
TEST(ProgressView, AHeaderAloneIsNothingYet) {
  test_support::TemporaryDirectory folder;
  folder.Write("LEXOR.SCN", "");  // lexor's folder: the current one
  // The name is in lower case on purpose: the message must give the file as it is on disk, whereas
  // without a file it says PROGRESS.TSV.
  folder.Write("progress.tsv", kHeader);
  e2e::PtySession session(e2e::Launch("lexor", {"--progress"}).In(folder.Path()));
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.Output(), AsShown("No progress yet: the runs you finish in praxo and lexor will be kept in " +
                                      (folder.Path() / "progress.tsv").string() + ".\n"));
}

}  // namespace
