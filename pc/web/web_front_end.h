#pragma once
// The emulated PC's front end in a browser page (emscripten): real time, the
// keys the page collected, the screen drawn into the page's canvas, the
// speaker through WebAudio.
//
// Every wait hands the browser its thread back (Asyncify suspends the
// program) until the deadline, a key, or the page's request to end the
// program; an idle program costs nothing between keys.
#include <set>
#include <string>

#include "pc/front_end.h"
#include "pc/host/host_clock.h"
#include "pc/host/screen_diff.h"

namespace pc::web {

// The exit code of a program that the page ended (another program chosen,
// the course started again): a shell's code for an end by Ctrl+C.
inline constexpr int kEndedByPage = 130;

class WebFrontEnd : public FrontEnd {
 public:
  // programs: the file names a program may start (lower case).
  explicit WebFrontEnd(std::set<std::string> programs);

  Microseconds Now() override;
  Wake SleepUntil(Microseconds deadline, bool wakeOnKey) override;
  std::optional<TypedKey> TakeKey() override;
  void Show(const ScreenView& view) override;
  void Speaker(std::uint32_t requestedHz, std::uint16_t divisor) override;
  double StartTimeOfDay() override;
  std::chrono::sys_days StartDate() override;
  bool ProgramExists(std::string_view name) override;

 private:
  host::HostClock clock_;
  std::set<std::string> programs_;
  host::ShownScreen shown_;
};

}  // namespace pc::web
