#include "pc/web/web_run.h"

#include <algorithm>
#include <array>
#include <exception>
#include <set>
#include <vector>

#include "pc/code_page.h"
#include "pc/course/course_update.h"
#include "pc/host/hand_off.h"
#include "pc/web/page_imports.h"
#include "pc/web/web_front_end.h"

namespace pc::web {
namespace {

constexpr int kNameSize = 64;
constexpr int kFailureExit = 1;
// Where web/CMakeLists.txt puts the shipped course in the module's files.
constexpr const char* kShippedFolder = "/shipped";

// The program the page asks for. At the page's start, and after "Start
// again" has emptied the learner's folder, the folder is first filled (and
// topped up, and upgraded) from the shipped course by the terminal's own
// top-up; the page's storage tells the learner of what it could not keep.
std::string NextProgram(const std::string& learnerFolder, bool pageStart) {
  std::array<char, kNameSize> name{};
  page_next_program(name.data(), kNameSize);
  if (pageStart || course::IsEmptyFolder(learnerFolder)) {
    course::TopUpFrom(kShippedFolder, learnerFolder);
    page_course_ready();
  }
  return name.data();
}

std::string LearnerFolder() {
  std::array<char, kNameSize> folder{};
  page_learner_folder(folder.data(), kNameSize);
  return folder.data();
}

// Keeps the handing program's last screen in view; false when the page asked
// for the end meanwhile.
bool ShowHandOffScreen(WebFrontEnd& frontEnd) {
  return frontEnd.SleepUntil(frontEnd.Now() + host::kHandOffScreenShown, false).reason != WakeReason::EndRequested;
}

}  // namespace

int Run(const std::map<std::string, ProgramMain>& programs) {
  std::set<std::string> names;
  for (const auto& [name, main] : programs) names.insert(name);
  WebFrontEnd frontEnd(names);
  MachineSettings settings;
  settings.directory = LearnerFolder();
  // The page keeps a program's last picture in view under its end line.
  settings.showFinalScreen = true;
  std::string name = NextProgram(settings.directory, true);
  std::vector<std::string> notices;  // of the programs since the last end, for the page to show then
  for (;;) {
    const auto program = programs.find(name);
    if (program == programs.end()) {
      page_program_ended(kFailureExit, ("There is no program " + name + ".").c_str());
      name = NextProgram(settings.directory, false);
      continue;
    }
    page_program_started(name.c_str());
    RunResult result;
    try {
      result = RunProgram(frontEnd, settings, program->second, {});
    } catch (const std::exception& failure) {
      result.exitCode = kFailureExit;
      result.message = failure.what();
    }
    for (const std::string& notice : result.notices) {
      if (std::find(notices.begin(), notices.end(), notice) == notices.end()) notices.push_back(notice);
    }
    // The next program starts as the program asked, once its last screen
    // has been seen; keys typed meanwhile wait for it.
    if (!result.startProgram.empty()) {
      if (ShowHandOffScreen(frontEnd)) {
        name = result.startProgram;
        continue;
      }
      result.exitCode = kEndedByPage;  // the page chose another program meanwhile
    }
    std::string message = Cp437ToUtf8(result.message);
    for (const std::string& notice : notices) message += notice + "\n";
    notices.clear();
    page_program_ended(result.exitCode, message.c_str());
    name = NextProgram(settings.directory, false);
  }
}

}  // namespace pc::web
