#include "pc/terminal/terminal.h"

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>

#include "pc/code_page.h"
#include "pc/host/host_clock.h"
#include "pc/terminal/audio_output.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/program_files.h"
#include "pc/terminal/screen_painter.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_front_end.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {
namespace {

constexpr int kFailureExit = 1;
constexpr int kUsageExit = 2;
constexpr int kCannotStartExit = 127;  // as a shell says a program cannot be run

void PrintHelp(const ProgramInfo& info) {
  std::printf("%s\n\nUsage: %s [options]%s%s\n\n", info.title.c_str(), info.name.c_str(),
              info.usage.empty() ? "" : " ", info.usage.c_str());
  std::printf(
      "Options:\n"
      "  --mute          no sound\n"
      "  --mono          a monochrome display (also on a terminal of fewer than 8 colours)\n"
      "  --heap=BYTES    the size of the program's heap (default %zu)\n"
      "  --help          this text\n"
      "  --version       the program's name and version\n",
      kDefaultHeapBytes);
}

// Typed and shown characters are UTF-8. Where the locale is not (an unset
// LANG in a UTF-8 terminal), the terminal is taken to be UTF-8 all the same.
void SetUpLocale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The machine's options as the next program is given them.
std::vector<std::string> OptionsToPassOn(const CommonOptions& options) {
  std::vector<std::string> args;
  if (options.mute) args.emplace_back("--mute");
  if (options.mono) args.emplace_back("--mono");
  if (options.heapBytes != kDefaultHeapBytes) args.push_back("--heap=" + std::to_string(options.heapBytes));
  return args;
}

}  // namespace

int Run(int argc, char** argv, const ProgramInfo& info, const ProgramMain& main) {
  const CommonOptions options = ParseCommonOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", info.name.c_str(), options.error.c_str(), info.name.c_str());
    return kUsageExit;
  }
  if (options.help) {
    PrintHelp(info);
    return 0;
  }
  if (options.version) {
    std::printf("%s, version %s\n", info.title.c_str(), LEXOR_PACKAGE_VERSION);
    return 0;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: runs only in a terminal\n", info.name.c_str());
    return kFailureExit;
  }
  SetUpLocale();

  const std::string folder = ExecutableFolder();
  std::string error;
  const std::unique_ptr<TerminalSession> session = TerminalSession::Start(error);
  if (!session) {
    std::fprintf(stderr, "%s: %s\n", info.name.c_str(), error.c_str());
    return kFailureExit;
  }
  RunResult result;
  std::string failure;  // an exception that ended the machine
  int endSignal = 0;
  {
    MachineSettings settings;
    settings.adapter = options.mono || session->palette() == Palette::Monochrome ? Adapter::Monochrome : Adapter::Vga;
    settings.heapBytes = options.heapBytes;
    const host::HostClock clock;
    const std::unique_ptr<AudioOutput> audio = options.mute ? nullptr : AudioOutput::Open(clock);
    ScreenPainter painter(
        session->Terminal(), session->palette(), [&session](std::string_view bytes) { session->Write(bytes); },
        session->Size(), session->TookOver());
    KeyDecoder::Options keys{SequenceTimeoutFor(std::getenv("ESCDELAY")), session->Terminal().keys};
    TerminalFrontEnd frontEnd(clock, *session, painter, audio.get(), std::move(keys), folder);
    try {
      result = RunProgram(frontEnd, settings, main, options.programArgs);
    } catch (const std::exception& exception) {
      failure = exception.what();
    }
    endSignal = frontEnd.EndSignal();
  }
  if (!failure.empty()) {
    session->Restore();
    std::fprintf(stderr, "%s: %s\n", info.name.c_str(), failure.c_str());
    return kFailureExit;
  }

  // The next program takes the screen over as it is, so that nothing of
  // the shell shows in between.
  if (result.startProgram.empty()) {
    session->Restore();
  } else {
    session->HandOver();
  }
  const std::string message = Cp437ToUtf8(result.message);
  std::fwrite(message.data(), 1, message.size(), stdout);
  std::fflush(stdout);
  if (!result.startProgram.empty()) {
    ExecuteProgram(folder, result.startProgram, OptionsToPassOn(options));
    const int reason = errno;
    session->Restore();
    std::fprintf(stderr, "%s: cannot start %s: %s\n", info.name.c_str(), result.startProgram.c_str(),
                 std::strerror(reason));
    return kCannotStartExit;
  }
  // Ended by a signal: so the shell learns it too.
  if (endSignal != 0) signals::EndBySignal(endSignal);
  return result.exitCode;
}

}  // namespace pc::terminal
