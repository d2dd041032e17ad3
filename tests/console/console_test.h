#pragma once
// Console tests: a piece of console code run as a program on the headless
// machine, with keys typed one after the other.
#include <cstdint>
#include <functional>
#include <string_view>

#include "console/console.h"
#include "tests/support/screen_test.h"

namespace console_test {

class ConsoleTest : public test_support::ScreenTest {
 protected:
  // Starts the console (with these function keys) and runs the body.
  void RunConsole(const std::function<void()>& body, const console::FunctionKeyTable& keys = {});
  void Type(std::string_view cp437) { Machine().Type(cp437); }
  void Press(std::uint8_t scan, std::uint8_t ch = 0) { Machine().Press(scan, ch); }
};

}  // namespace console_test
