// The front-end contract from the machine's side: a front end says why it
// woke, and pc/ ends the program when it is asked to.
#include "pc/front_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/clock.h"
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace {

// Time moves on as the machine sleeps; a wait for a key asks for the end,
// and from then on every wait does.
class EndingFrontEnd : public pc::FrontEnd {
 public:
  static constexpr int kEndCode = 77;

  pc::Microseconds Now() override { return now_; }
  pc::Wake SleepUntil(pc::Microseconds deadline, bool wakeOnKey) override {
    ++sleeps;
    if (wakeOnKey) ending_ = true;
    if (ending_) return {pc::WakeReason::EndRequested, kEndCode};
    now_ = deadline;
    return {pc::WakeReason::Deadline};
  }
  std::optional<pc::TypedKey> TakeKey() override { return std::nullopt; }
  void Show(const pc::ScreenView&) override {}
  void Speaker(std::uint32_t, std::uint16_t) override {}
  double StartTimeOfDay() override { return 0; }
  bool ProgramExists(std::string_view) override { return false; }

  int sleeps = 0;

 private:
  pc::Microseconds now_ = 0;
  bool ending_ = false;
};

TEST(FrontEndContract, AnEndAskedForWhileWaitingEndsTheProgramAndRunsItsHooks) {
  EndingFrontEnd frontEnd;
  std::vector<std::string> events;
  const pc::RunResult result = pc::RunProgram(frontEnd, {}, [&](const std::vector<std::string>&) {
    pc::dos::AddExitHook([&] { events.emplace_back("first hook"); });
    pc::dos::AddExitHook([&] {
      pc::Delay(10);  // asked to end again: the hook stops here
      events.emplace_back("after the hook's delay");
    });
    pc::Delay(5);
    events.emplace_back("delay done at " + std::to_string(pc::Now()));
    pc::ReadKey();
    events.emplace_back("key read");
    return 0;
  }, {});
  pc::RemoveMachine(frontEnd);
  EXPECT_EQ(result.exitCode, EndingFrontEnd::kEndCode);
  EXPECT_EQ(events, (std::vector<std::string>{"delay done at 5000", "first hook"}));
  EXPECT_EQ(frontEnd.sleeps, 3);
}

}  // namespace
