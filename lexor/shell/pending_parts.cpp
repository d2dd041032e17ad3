// A stand-in for the part of LEXOR that is built apart from the shell, the
// test, until it lands: its panel waits for Esc, which leaves every screen,
// and closes as the real panel does.
#include "lexor/screen/text.h"
#include "lexor/shell/curtain.h"
#include "lexor/test/configure.h"
#include "lexor/test/run.h"
#include "pc/keyboard.h"

namespace {
// The test configuration panel: rows 4 to 20, columns 33 to 77, with its
// shadow.
constexpr std::uint8_t kPanelTop = 4;
constexpr std::uint8_t kPanelLeft = 33;
constexpr std::uint8_t kConfigureRowSpan = 17;
constexpr std::uint8_t kConfigureWidth = 45;

void WaitForEsc() {
  do {
    ReadKeyPress(LastChar, LastScan);
  } while (LastScan != pc::scan::Esc);
}
}  // namespace

int TestLevel = 0;
int QuestionCount = 0;
void ConfigureTest() {
  WaitForEsc();
  CloseCurtain(kPanelTop, kPanelLeft, kConfigureRowSpan, kConfigureWidth);
}
void RunTest() {}
