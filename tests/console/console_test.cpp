#include "tests/console/console_test.h"

#include "pc/clock.h"

namespace console_test {

void ConsoleTest::RunConsole(const std::function<void()>& body, const console::FunctionKeyTable& keys) {
  Machine().Run([&](const std::vector<std::string>&) {
    console::Start(keys);
    body();
    pc::Delay(0);  // shows the screen, cursor included, as it was left
    return 0;
  });
}

}  // namespace console_test
