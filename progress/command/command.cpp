/*
 * Answers a progress request made on the command line, without opening a full-screen program.
 * AsksForProgress is a loose first scan for the caller; ShowProgress then parses the arguments
 * strictly, chooses the course folder, looks for the log there and prints it either raw or as a
 * rendered summary. Having no folder, no log or no runs is a normal outcome with exit code 0,
 * while bad arguments and an unreadable log go to standard error with a code of their own.
 */
#include "progress/command/command.h"

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "pc/terminal/terminal.h"
#include "progress/log_file.h"
#include "progress/plain_text.h"
#include "progress/set_titles.h"
#include "progress/text_view.h"

namespace progress {
namespace {

constexpr int kCannotReadExit = 1;
constexpr int kTmFirstYear = 1900;  // struct tm counts years from 1900
constexpr std::string_view kProgress = "--progress";
constexpr std::string_view kTsv = "--tsv";
constexpr std::string_view kAscii = "--ascii";
constexpr std::string_view kData = "--data";

// The other fields count only while error is empty.
struct ViewOptions {
  bool progress = false;
  bool tsv = false;
  bool ascii = false;
  std::string dataFolder;
  std::string error;
};

// Stops at the first argument it does not take. When an option is repeated, the last --data wins.
ViewOptions Parse(int argc, const char* const* argv) {
  ViewOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kProgress) {
      options.progress = true;
    } else if (arg == kTsv) {
      options.tsv = true;
    } else if (arg == kAscii) {
      options.ascii = true;
    } else if (arg == kData && i + 1 < argc) {
      // The increment consumes the folder name, so that the loop does not judge it as an option. A
      // --data with nothing after it fails the bound above and ends as an error.
      options.dataFolder = argv[++i];
    } else if (arg.starts_with(kData) && arg.size() > kData.size() && arg[kData.size()] == '=') {
      // For "--data=/x" the "=" is at index 6 and the folder starts at 7. The test for "=" keeps
      // longer words such as "--database" out.
      options.dataFolder = std::string(arg.substr(kData.size() + 1));
    } else {
      options.error = "--progress goes only with --tsv, --ascii and --data DIR, not with " + std::string(arg);
      return options;
    }
  }
  // Reached only when every argument was known, so an unknown argument is reported before a
  // missing --progress.
  if (!options.progress) options.error = "--tsv and --ascii go with --progress";
  return options;
}

// The output is UTF-8 when the locale says so.
bool OutputIsUtf8() {
  // A C program starts in the "C" locale, so without this call the user's own character set would
  // not be seen. It changes the locale of the whole process.
  std::setlocale(LC_ALL, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// The day by the local clock, held as a plain day count: near midnight it can differ from the UTC
// day.
std::chrono::sys_days Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon runs from 0 to 11, so January's 0 becomes month 1; tm_mday already starts at 1.
  return std::chrono::sys_days{std::chrono::year_month_day{std::chrono::year{local.tm_year + kTmFirstYear},
                                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}}};
}

// Writes by length, so "%" signs and zero bytes in a raw log pass through unchanged. It adds no
// line end.
void Print(const std::string& text, std::FILE* to = stdout) { std::fwrite(text.data(), 1, text.size(), to); }

}  // namespace

std::vector<std::pair<std::string, std::string>> ViewOptionsHelp() {
  return {{"--progress", "print your progress (the runs kept in " + std::string(kLogName) +
                             " in the folder the program works in) and what to practise next, and end"},
          {"--ascii", "with --progress: in plain ASCII (so also when the output is not UTF-8)"},
          {"--tsv", "with --progress: the log as it is (tab-separated)"}};
}

// --data alone does not count as a request for the view.
bool AsksForProgress(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kProgress || arg == kTsv || arg == kAscii) return true;
  }
  return false;
}

int ShowProgress(int argc, const char* const* argv, const std::string& program,
                 const pc::terminal::CourseFiles& files) {
  const ViewOptions options = Parse(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), options.error.c_str(), program.c_str());
    return pc::terminal::kUsageExit;
  }
  const pc::terminal::CourseFolder folder =
      pc::terminal::ChooseCourseFolder(files, pc::terminal::Places::OfProcess(options.dataFolder));
  if (folder.path.empty()) {
    Print("No progress yet: there is no course folder (neither XDG_DATA_HOME nor HOME is set).\n");
    return 0;
  }
  const std::string found = FindFile(folder.path, kLogName);
  // With no log found, this is the path where it would be, used for the message.
  const std::string logPath = found.empty() ? folder.path + "/" + std::string(kLogName) : found;
  std::string bytes;
  // A missing log leaves bytes empty and is no error; only one that was found but cannot be read
  // ends here.
  if (!found.empty() && !ReadWholeFile(found, bytes)) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", program.c_str(), found.c_str(), std::strerror(errno));
    return kCannotReadExit;
  }
  // OutputIsUtf8 stands first so that the locale is set even when --ascii is given.
  const bool ascii = !OutputIsUtf8() || options.ascii;
  const std::string nothingYet = (ascii ? AsciiOf(NothingYet(logPath)) : PrintableOf(NothingYet(logPath))) + "\n";
  if (options.tsv) {
    // (Nothing on standard output: the raw log of no runs is no file.)
    Print(found.empty() ? nothingYet : bytes, found.empty() ? stderr : stdout);
    return 0;
  }
  const Log log = ParseLog(bytes);
  // Also true for a log that holds just its header or no whole record.
  if (log.runs.empty()) {
    Print(nothingYet);
    return 0;
  }
  const UnitTitles titles = UnitTitles::OfFolder(folder.path);
  const Summary summary =
      Summarise(log.runs, Today(), [&titles](const std::string& unit) { return titles.TitleOf(unit); });
  Print(RenderView(summary, log, logPath, {ascii}));
  return 0;
}

}  // namespace progress
