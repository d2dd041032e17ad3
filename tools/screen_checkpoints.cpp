// screen_checkpoints: runs a program of the package on the headless machine
// with a script of keys and prints the screen memory at the script's
// checkpoints, so that the page's screens can be compared with the
// machine's byte for byte (tests/web runs the same script in the browser).
//
//   screen_checkpoints [--time-of-day=SECONDS] [--folder=DIR] PROGRAM SCRIPT
//
// The script, one step a line ('#' begins a comment line):
//   type TEXT               each character of TEXT (UTF-8) typed
//   insert TEXT             the same, as the page receives a paste or an input method's text
//   press [Control+|Shift+|Alt+]NAME   a key by its browser name (Enter, Escape, ArrowDown, F2, ...)
//   checkpoint LABEL key    the first wait for a key, without deadline, once every key before it is taken
//   checkpoint LABEL any    the first wait of any kind once every key before it is taken
// The keys after a checkpoint are given only when it has been reached, as
// the browser test sends them. Each checkpoint prints one line: the label
// and the 4000 bytes of screen memory in hex.
//
// The program runs in DIR (default: the current directory) and starts the
// others of the package as the page does.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "infopgs/infopgs.h"
#include "lexor/shell/lexor.h"
#include "pc/headless/headless.h"
#include "pc/screen_memory.h"
#include "pc/utf8.h"
#include "pc/web/page_keys.h"
#include "praxo/praxo.h"

namespace {

constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;

struct Step {
  bool checkpoint = false;
  std::string label;
  bool anyWait = false;          // checkpoint: any wait, not only a key wait
  pc::web::PageKey key;
};

struct Modifier {
  std::string_view prefix;
  std::int32_t bit;
};
constexpr Modifier kModifiers[] = {
    {"Control+", pc::web::kModifierControl},
    {"Shift+", pc::web::kModifierShift},
    {"Alt+", pc::web::kModifierAlt},
};

// The code points of a script's text; nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> point = pc::DecodeUtf8(text, at);
    if (!point) return std::nullopt;
    points.push_back(*point);
  }
  return points;
}

bool ParseScript(const std::string& path, std::vector<Step>& steps, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "type" || verb == "insert") {
      const std::optional<std::vector<char32_t>> points = CodePoints(rest);
      if (!points) {
        error = path + ":" + std::to_string(number) + ": the text is not UTF-8";
        return false;
      }
      for (const char32_t point : *points) {
        Step step;
        step.key.codePoint = static_cast<std::int32_t>(point);
        steps.push_back(step);
      }
    } else if (verb == "press") {
      Step step;
      std::string_view name = rest;
      for (bool found = true; found;) {
        found = false;
        for (const Modifier& modifier : kModifiers) {
          if (!name.starts_with(modifier.prefix)) continue;
          step.key.modifiers |= modifier.bit;
          name.remove_prefix(modifier.prefix.size());
          found = true;
        }
      }
      if (name.empty() || name.size() >= sizeof step.key.name) {
        error = path + ":" + std::to_string(number) + ": no key name";
        return false;
      }
      std::memcpy(step.key.name, name.data(), name.size());
      steps.push_back(step);
    } else if (verb == "checkpoint") {
      Step step;
      step.checkpoint = true;
      const std::size_t kindAt = rest.rfind(' ');
      step.label = rest.substr(0, kindAt);
      const std::string kind = kindAt == std::string::npos ? "" : rest.substr(kindAt + 1);
      if (kind != "key" && kind != "any") {
        error = path + ":" + std::to_string(number) + ": a checkpoint is of kind key or any";
        return false;
      }
      step.anyWait = kind == "any";
      steps.push_back(step);
    } else {
      error = path + ":" + std::to_string(number) + ": unknown step \"" + verb + "\"";
      return false;
    }
  }
  return true;
}

// The headless machine, giving the script's keys one stretch at a time and
// printing the screen at each checkpoint.
class CheckpointMachine : public pc::headless::HeadlessMachine {
 public:
  CheckpointMachine(pc::MachineSettings settings, std::vector<Step> steps)
      : HeadlessMachine(std::move(settings)), steps_(std::move(steps)) {
    GiveKeys();
  }

  pc::Wake SleepUntil(pc::Microseconds deadline, bool wakeOnKey) override {
    const bool keyWait = wakeOnKey && deadline == pc::kForever;
    while (KeysLeft() == 0 && next_ < steps_.size() && steps_[next_].checkpoint &&
           (steps_[next_].anyWait || keyWait)) {
      Print(steps_[next_].label);
      ++next_;
      GiveKeys();
    }
    return HeadlessMachine::SleepUntil(deadline, wakeOnKey);
  }

  bool Finished() const { return next_ >= steps_.size(); }
  std::string NextLabel() const { return Finished() ? "" : steps_[next_].label; }

 private:
  void GiveKeys() {
    for (; next_ < steps_.size() && !steps_[next_].checkpoint; ++next_) {
      if (const auto key = pc::web::DecodePageKey(steps_[next_].key)) Press(key->scan, key->ch, key->shift);
    }
  }

  static void Print(const std::string& label) {
    std::printf("%s ", label.c_str());
    for (const std::uint8_t byte : pc::ScreenMemory()) std::printf("%02x", byte);
    std::printf("\n");
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, pc::ProgramMain> programs = {
      {"lexor", lexor::LexorMain}, {"praxo", praxo::PraxoMain}, {"infopgs", infopgs::InfopgsMain}};
  constexpr std::string_view kTimeOption = "--time-of-day=";
  constexpr std::string_view kFolderOption = "--folder=";
  double timeOfDay = 12 * 3600.0;
  pc::MachineSettings settings;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(kTimeOption)) {
      timeOfDay = std::stod(std::string(arg.substr(kTimeOption.size())));
    } else if (arg.starts_with(kFolderOption)) {
      settings.directory = std::string(arg.substr(kFolderOption.size()));
    } else {
      positional.emplace_back(arg);
    }
  }
  if (positional.size() != 2 || !programs.contains(positional[0])) {
    std::fprintf(stderr,
                 "usage: screen_checkpoints [--time-of-day=SECONDS] [--folder=DIR] lexor|praxo|infopgs SCRIPT\n");
    return kUsageExit;
  }
  std::vector<Step> steps;
  std::string error;
  if (!ParseScript(positional[1], steps, error)) {
    std::fprintf(stderr, "screen_checkpoints: %s\n", error.c_str());
    return kUsageExit;
  }

  CheckpointMachine machine(settings, steps);
  machine.SetStartTimeOfDay(timeOfDay);
  machine.SetProgramsAvailable({"lexor", "praxo", "infopgs"});
  std::string program = positional[0];
  while (!program.empty() && programs.contains(program)) {
    const pc::RunResult result = machine.Run(programs.at(program));
    program = result.startProgram;
  }
  if (!machine.Finished()) {
    std::fprintf(stderr, "screen_checkpoints: the program ended before checkpoint \"%s\"\n",
                 machine.NextLabel().c_str());
    return kFailureExit;
  }
  return 0;
}
