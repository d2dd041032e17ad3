#include "pc/terminal/terminal.h"

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string_view>
#include <thread>

#include "pc/code_page.h"
#include "pc/common_options.h"
#include "pc/host/hand_off.h"
#include "pc/host/host_clock.h"
#include "pc/terminal/audio_output.h"
#include "pc/terminal/course_folder.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/notices.h"
#include "pc/terminal/program_files.h"
#include "pc/terminal/screen_painter.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_front_end.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {
namespace {

constexpr int kFailureExit = 1;
constexpr int kCannotStartExit = 127;  // as a shell says a program cannot be run
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kHelpOptionColumn = 18;  // where the options' lines in --help begin
constexpr std::string_view kDataOption = "--data";

// Words filled into lines of at most kHelpWidth columns, each indented; the
// first line begins with `first` instead, when given (as long as the indent).
std::string Wrapped(std::string_view text, std::string_view indent, std::string_view first = {}) {
  std::string lines;
  std::size_t lineLength = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (lineLength > 0 && lineLength + 1 + word.size() > kHelpWidth) {
      lines += '\n';
      lineLength = 0;
    }
    if (lineLength == 0) {
      lines += lines.empty() && !first.empty() ? first : indent;
      lineLength = indent.size();
    } else {
      lines += ' ';
      ++lineLength;
    }
    lines += word;
    lineLength += word.size();
    at = end + 1;
  }
  return lines + "\n";
}

void PrintHelp(const ProgramInfo& info, const std::string& folderLine) {
  std::printf("%s\n\nUsage: %s [options]%s%s\n\nOptions:\n", info.title.c_str(), info.name.c_str(),
              info.usage.empty() ? "" : " ", info.usage.c_str());
  const auto printOption = [](std::string_view option, const std::string& help) {
    std::string shown = "  " + std::string(option);
    shown.resize(std::max(shown.size() + 1, kHelpOptionColumn), ' ');
    std::fputs(Wrapped(help, std::string(shown.size(), ' '), shown).c_str(), stdout);
  };
  for (const OptionRule& rule : CommonOptionRules()) {
    printOption(rule.shown, rule.name == kDataOption && !info.dataFolderHelp.empty() ? info.dataFolderHelp : rule.help);
  }
  for (const auto& [option, help] : info.ownOptions) printOption(option, help);
  if (folderLine.empty()) return;
  const std::string package = kPackageName;
  std::printf("\nFiles:\n%s\n%s",
              Wrapped("The program works in the folder that --data names; else in the current folder when that "
                      "holds " + info.files.description + "; else in the learner's course folder, $XDG_DATA_HOME/" +
                      package + " (~/.local/share/" + package + " when XDG_DATA_HOME is not set), which the "
                      "program fills with a copy of the installed course; a later edition replaces only the "
                      "files the learner never changed, and puts its own beside a changed one (UNIT7.NEW).",
                      "  ").c_str(),
              Wrapped(folderLine, "  ").c_str());
}

void PrintVersion(const ProgramInfo& info, const CommonOptions& options, const std::string& folderLine) {
  std::printf("%s, version %s\n", info.title.c_str(), LEXOR_PACKAGE_VERSION);
  if (!folderLine.empty()) std::printf("%s\n", folderLine.c_str());
  const std::string whyNot = options.mute ? "--mute" : AudioOutput::WhyNoSound();
  std::printf("sound: %s\n", whyNot.empty() ? "on" : ("off (" + whyNot + ")").c_str());
}

// NO_COLOR set and not empty asks for no colours, as the informal standard
// of that name has it: the monochrome display.
bool NoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && *noColour != '\0';
}

// Typed and shown characters are UTF-8. Where the locale is not (an unset
// LANG in a UTF-8 terminal), the terminal is taken to be UTF-8 all the same.
void SetUpLocale() {
  std::setlocale(LC_ALL, "");
  // Only the character type category is replaced; the others stay as the user's environment set
  // them.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The machine's options as the next program is given them; a folder named
// by --data stays the folder.
std::vector<std::string> OptionsToPassOn(const CommonOptions& options, const CourseFolder& folder) {
  std::vector<std::string> args;
  if (folder.kind == FolderKind::Named) args.push_back("--data=" + folder.path);
  if (options.mute) args.emplace_back("--mute");
  if (options.mono) args.emplace_back("--mono");
  if (options.heapBytes != kDefaultHeapBytes) args.push_back("--heap=" + std::to_string(options.heapBytes));
  return args;
}

// Ends a program before its session starts (or without one): the kept
// screen of a hand-off is left first, then the line is printed, and then
// the signals a hand-off held back come (whatever the hand-off said), so
// that one asking for the end ends the program with its own status.
int EndBeforeStart(const std::string& name, const std::string& line, int exitCode) {
  TerminalSession::LeaveHandedOverScreen();
  if (!line.empty()) std::fprintf(stderr, "%s: %s\n", name.c_str(), line.c_str());
  std::fflush(nullptr);
  signals::ReleaseHeld();
  return exitCode;
}

// --help or --version.
int PrintAbout(const ProgramInfo& info, const CommonOptions& options, const CourseFolder& folder) {
  TerminalSession::LeaveHandedOverScreen();
  const std::string folderLine = DescribeCourseFolder(folder, info.files);
  if (options.help) {
    PrintHelp(info, folderLine);
  } else {
    PrintVersion(info, options, folderLine);
  }
  return EndBeforeStart(info.name, "", 0);
}

// How the program's run on the machine ended.
struct Outcome {
  RunResult result;
  std::string failure;  // an exception that ended the machine
  int endSignal = 0;    // the signal that ended it, 0 for none
};

// The program on a machine of its own in the session's terminal.
Outcome RunOnMachine(TerminalSession& session, const host::HostClock& clock, AudioOutput* audio,
                     const CommonOptions& options, const std::string& directory, const std::string& stateFolder,
                     const std::string& programFolder, const ProgramMain& main) {
  MachineSettings settings;
  settings.adapter = options.mono || NoColourAsked() || session.palette() == Palette::Monochrome ? Adapter::Monochrome
                                                                                                 : Adapter::Vga;
  settings.heapBytes = options.heapBytes;
  settings.directory = directory;
  settings.stateFolder = stateFolder;
  ScreenPainter painter(
      session.Terminal(), session.palette(), [&session](std::string_view bytes) { session.Write(bytes); },
      session.Size(), session.TookOver());
  const char* escdelay = std::getenv("ESCDELAY");
  KeyDecoder::Options keys{EscapeTimeoutFor(escdelay), SequenceTimeoutFor(escdelay), session.Terminal().keys};
  TerminalFrontEnd frontEnd(clock, session, painter, audio, std::move(keys), programFolder);
  Outcome outcome;
  try {
    outcome.result = RunProgram(frontEnd, settings, main, options.programArgs);
  } catch (const std::exception& exception) {
    outcome.failure = exception.what();
  }
  outcome.endSignal = frontEnd.EndSignal();
  return outcome;
}

// The end of the process with this status. With an audio thread left
// behind in the sound library, no exit handler may run under its feet.
int Leave(int exitCode) {
  std::fflush(nullptr);
  if (AudioOutput::ThreadLeftBehind()) _exit(exitCode);
  return exitCode;
}

// After the run: the terminal given back first (restored, or kept on for
// the next program), then the sound stopped (a sound server that does not
// answer holds up nothing), the program's console text printed, and then
// either the next program started in this one's place or the process ended
// as the program did, by its signal too. A signal that asked for the end
// after the program's last wait ends it all the same, and no next program
// starts.
int HandOff(TerminalSession& session, std::unique_ptr<AudioOutput> audio, const Outcome& outcome,
            const ProgramInfo& info, const CommonOptions& options, const CourseFolder& folder,
            const std::string& programFolder) {
  const std::string& next = outcome.result.startProgram;
  int endSignal = outcome.endSignal != 0 ? outcome.endSignal : signals::TakeEndRequest();
  bool startNext = outcome.failure.empty() && endSignal == 0 && !next.empty();
  // The next program takes the screen over as it is, so that nothing of
  // the shell shows in between.
  if (startNext) {
    session.HandOver();
  } else {
    session.Restore();
  }
  // Past this point a signal is held for the next program, or takes its
  // default course: one that came in between is taken now.
  if (endSignal == 0) endSignal = signals::TakeEndRequest();
  if (startNext && endSignal != 0) {
    session.Restore();
    startNext = false;
  }
  audio.reset();
  if (!outcome.failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", info.name.c_str(), outcome.failure.c_str());
    return Leave(kFailureExit);
  }
  const std::string message = Cp437ToUtf8(outcome.result.message);
  std::fwrite(message.data(), 1, message.size(), stdout);
  std::fflush(stdout);
  // The notices of this program and of those before it in the chain: for
  // the next program, or shown now.
  std::vector<std::string> notices = TakeHandedOnNotices();
  notices.insert(notices.end(), outcome.result.notices.begin(), outcome.result.notices.end());
  if (startNext) {
    HandOnNotices(notices);
    // The handing program's last screen stays readable; the next one draws
    // over it (keys typed meanwhile wait for it in the terminal).
    std::this_thread::sleep_for(std::chrono::microseconds(host::kHandOffScreenShown));
    ExecuteProgram(programFolder, next, OptionsToPassOn(options, folder));
    const int reason = errno;
    session.Restore();
    std::fprintf(stderr, "%s: cannot start %s: %s\n", info.name.c_str(), next.c_str(), std::strerror(reason));
    return Leave(kCannotStartExit);
  }
  PrintNotices(info.name, notices);
  // Ended by a signal: so the shell learns it too.
  if (endSignal != 0) {
    std::fflush(nullptr);
    signals::EndBySignal(endSignal);
  }
  return Leave(outcome.result.exitCode);
}

}  // namespace

int Run(int argc, char** argv, const ProgramInfo& info, const ProgramMain& main) {
  const CommonOptions options = ParseCommonOptions(argc, argv);
  if (!options.error.empty()) {
    return EndBeforeStart(info.name, options.error + "\nTry '" + info.name + " --help' for more information.",
                          kUsageExit);
  }
  const Places places = Places::OfProcess(options.dataFolder);
  const CourseFolder folder = ChooseCourseFolder(info.files, places);
  if (options.resetCourse && info.files.anyOf.empty()) {
    return EndBeforeStart(info.name, "--reset-course: this program keeps no course; praxo --reset-course resets it",
                          kUsageExit);
  }
  if (options.resetCourse && !options.help && !options.version) {
    std::string error;
    const bool reset = ResetCourseFolder(folder, places.installedCourse, stdin, stdout, error);
    return EndBeforeStart(info.name, error, reset ? 0 : kFailureExit);
  }
  if (options.help || options.version) return PrintAbout(info, options, folder);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return EndBeforeStart(info.name, "runs only in a terminal", kFailureExit);
  }
  std::string error;
  std::string courseNotice;
  if (!PrepareCourseFolder(folder, places.installedCourse, error, courseNotice)) {
    return EndBeforeStart(info.name, error, kFailureExit);
  }
  SetUpLocale();
  const std::unique_ptr<TerminalSession> session = TerminalSession::Start(error);
  if (!session) return EndBeforeStart(info.name, error, kFailureExit);
  const std::string programFolder = ExecutableFolder();
  const host::HostClock clock;
  std::unique_ptr<AudioOutput> audio = options.mute ? nullptr : std::make_unique<AudioOutput>(clock);
  Outcome outcome =
      RunOnMachine(*session, clock, audio.get(), options, folder.path, StateFolderOf(places), programFolder, main);
  if (!courseNotice.empty()) outcome.result.notices.insert(outcome.result.notices.begin(), courseNotice);
  return HandOff(*session, std::move(audio), outcome, info, options, folder, programFolder);
}

}  // namespace pc::terminal
