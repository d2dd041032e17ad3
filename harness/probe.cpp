// The program the terminal benchmark and the end-to-end tests drive: a full
// screen that changes by one cell or entirely at a key, the clock's waits
// timed on the machine's own clock, and the ways a program ends.
// Keys: 1 one cell, f the full screen, r 60 retrace waits, p 60 retraces
// found by polling the status port, d a 1000 ms delay, s start termcheck,
// n start a program that does not exist, e a run-time error 5, Esc the end. Each timing is shown on row 1 as "<name> <microseconds> us".
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pc/clock.h"
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "pc/ports.h"
#include "pc/screen_memory.h"
#include "pc/terminal/terminal.h"

namespace {

constexpr int kRetraces = 60;
constexpr unsigned kDelayMilliseconds = 1000;
constexpr std::uint16_t kStatusPort = 0x3DA;
constexpr int kToggledCell = 12 * pc::kScreenColumns + 40;
constexpr int kLetters = 26;
constexpr int kForegrounds = 7;  // 1 to 7: never black on black
constexpr int kBackgrounds = 8;
constexpr std::uint8_t kTextAttr = 0x07;
constexpr std::uint16_t kAccessDenied = 5;

void ShowLine(int row, const std::string& text) {
  pc::ScreenBuffer& screen = pc::ScreenMemory();
  for (int column = 0; column < pc::kScreenColumns; ++column) {
    const int offset = (row * pc::kScreenColumns + column) * 2;
    screen[offset] = column < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[column]) : ' ';
    screen[offset + 1] = kTextAttr;
  }
}

void ShowTiming(const char* name, pc::Microseconds elapsed) {
  static int count = 0;
  char line[64];
  std::snprintf(line, sizeof line, "%s #%d %lld us", name, ++count, static_cast<long long>(elapsed));
  ShowLine(0, line);
}

// Every cell gets another character and attribute than in the last picture.
void FillScreen(int picture) {
  pc::ScreenBuffer& screen = pc::ScreenMemory();
  for (int cell = 0; cell < pc::kScreenRows * pc::kScreenColumns; ++cell) {
    const int row = cell / pc::kScreenColumns;
    screen[cell * 2] = static_cast<std::uint8_t>('A' + (cell + picture) % kLetters);
    screen[cell * 2 + 1] =
        static_cast<std::uint8_t>(((row + picture) % kForegrounds + 1) | (picture % kBackgrounds) << 4);
  }
}

void RetraceWaits() {
  pc::WaitUntil(pc::NextRetrace());
  const pc::Microseconds start = pc::Now();
  for (int i = 0; i < kRetraces; ++i) pc::WaitUntil(pc::NextRetrace());
  ShowTiming("retrace60", pc::Now() - start);
}

void WaitForRetraceOnPort() {
  while (pc::InPort(kStatusPort) & pc::kStatusVerticalRetrace) {
  }
  while (!(pc::InPort(kStatusPort) & pc::kStatusVerticalRetrace)) {
  }
}

void PortRetraces() {
  WaitForRetraceOnPort();
  const pc::Microseconds start = pc::Now();
  for (int i = 0; i < kRetraces; ++i) WaitForRetraceOnPort();
  ShowTiming("port60", pc::Now() - start);
}

void TimedDelay() {
  const pc::Microseconds start = pc::Now();
  pc::Delay(kDelayMilliseconds);
  ShowTiming("delay1000", pc::Now() - start);
}

int Probe(const std::vector<std::string>&) {
  int picture = 0;
  FillScreen(picture);
  ShowLine(pc::kScreenRows - 1, "probe ready");
  while (true) {
    const pc::KeyPress key = pc::ReadKey();
    switch (key.ch) {
      case '1':
        pc::ScreenMemory()[kToggledCell * 2] ^= 1;
        break;
      case 'f':
        FillScreen(++picture);
        break;
      case 'r':
        RetraceWaits();
        break;
      case 'p':
        PortRetraces();
        break;
      case 'd':
        TimedDelay();
        break;
      case 's':
        pc::dos::StartProgram("termcheck");
        break;
      case 'n':
        ShowLine(0, "start error " + std::to_string(pc::dos::StartProgram("no-such-program")));
        break;
      case 'e':
        pc::dos::RunError(kAccessDenied);
      default:
        if (key.scan == pc::scan::Esc) return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv, {"pc_probe", "pc_probe: what the terminal benchmark and the end-to-end tests drive", ""}, Probe);
}
