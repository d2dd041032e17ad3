#include "pc/ports.h"

#include "pc/display_timing.h"
#include "pc/machine_state.h"

namespace pc {
namespace {

constexpr std::uint16_t kStatusOffset = 6;  // status port = CRT controller base + 6
constexpr std::uint8_t kFloatingBus = 0xFF;  // what a port without a device reads
constexpr std::uint8_t kCrtcRegisterMask = 0x1F;

// A polling loop sees every change of the status bits in order. Each read
// observes the next change after the previous read's moment. The read sleeps
// until that moment when it begins a vertical retrace (so a retrace wait
// ends on time) or when it is more than kReadAhead ahead of the clock;
// otherwise it answers at once. The loop thus sleeps between bursts of a
// few dozen reads instead of waking at every horizontal blank, and never
// spins. After a pause longer than a frame the reads start again from the
// present.
constexpr Microseconds kReadAhead = kMicrosecondsPerMillisecond;

std::uint8_t ReadStatus(detail::MachineState& state) {
  const Microseconds now = state.frontEnd->Now();
  const Microseconds frame = kMicrosecondsPerSecond / kFramesPerSecond;
  if (now - state.statusObserved > frame) {
    state.statusObserved = now;
  } else {
    state.statusObserved = detail::NextStatusChange(state.statusObserved);
  }
  const std::uint8_t status = detail::StatusAt(state.statusObserved);
  const bool retraceBegins = (status & kStatusVerticalRetrace) && !(state.lastStatus & kStatusVerticalRetrace);
  if (retraceBegins || state.statusObserved - now > kReadAhead) {
    detail::SleepUntil(state.statusObserved, false);
  }
  state.lastStatus = status;
  if (retraceBegins) detail::ShowScreen();
  return status;
}

}  // namespace

std::uint8_t InPort(std::uint16_t port) {
  detail::MachineState& state = detail::State();
  const std::uint16_t base = state.bios.crtcBase;
  if (port == base + kStatusOffset) return ReadStatus(state);
  if (port == base) return state.crtcIndex;
  if (port == base + 1) return state.crtc[state.crtcIndex & kCrtcRegisterMask];
  return kFloatingBus;
}

void OutPort(std::uint16_t port, std::uint8_t value) {
  detail::MachineState& state = detail::State();
  const std::uint16_t base = state.bios.crtcBase;
  if (port == base) {
    state.crtcIndex = value;
  } else if (port == base + 1) {
    state.crtc[state.crtcIndex & kCrtcRegisterMask] = value;
  }
}

}  // namespace pc
