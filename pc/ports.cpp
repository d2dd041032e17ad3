#include "pc/ports.h"

#include "pc/display_timing.h"
#include "pc/machine_state.h"

namespace pc {
namespace {

constexpr std::uint16_t kStatusOffset = 6;   // status port = CRT controller base + 6
constexpr std::uint8_t kFloatingBus = 0xFF;  // what a port without a device reads
constexpr std::uint8_t kCrtcRegisterMask = 0x1F;

// A polling loop sees every change of the status bits in order. Each read
// observes the next change after the previous read's moment, and the
// machine's clock moves on with the reads (MachineNow). A read that begins
// a vertical retrace sleeps until that moment, so a retrace wait is one
// sleep that ends on time; the others answer at once. The reads thus never
// run more than a frame ahead of real time, and never spin. After a pause
// longer than a frame the reads start again from the present.
std::uint8_t ReadStatus(detail::MachineState& state) {
  const Microseconds now = detail::MachineNow();
  const Microseconds frame = kMicrosecondsPerSecond / kFramesPerSecond;
  if (now - state.statusObserved > frame) {
    state.statusObserved = now;
  } else {
    state.statusObserved = detail::NextStatusChange(state.statusObserved);
  }
  const std::uint8_t status = detail::StatusAt(state.statusObserved);
  const bool retraceBegins = (status & kStatusVerticalRetrace) && !(state.lastStatus & kStatusVerticalRetrace);
  if (retraceBegins) detail::SleepUntil(state.statusObserved, false);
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
