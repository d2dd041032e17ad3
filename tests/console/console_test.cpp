#include "tests/console/console_test.h"

#include "pc/clock.h"

namespace console_test {
namespace {
constexpr pc::Microseconds kKeyGap = pc::kMicrosecondsPerMillisecond;
}

void ConsoleTest::RunConsole(const std::function<void()>& body, const console::FunctionKeyTable& keys) {
  Machine().Run([&](const std::vector<std::string>&) {
    console::Start(keys);
    body();
    pc::Delay(0);  // shows the screen, cursor included, as it was left
    return 0;
  });
}

void ConsoleTest::Type(std::string_view cp437) {
  for (const char ch : cp437) {
    Machine().TypeAt(nextKey_, std::string_view(&ch, 1));
    nextKey_ += kKeyGap;
  }
}

void ConsoleTest::Press(std::uint8_t scan, std::uint8_t ch) {
  Machine().PressAt(nextKey_, scan, ch);
  nextKey_ += kKeyGap;
}

}  // namespace console_test
