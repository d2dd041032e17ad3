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

  // Keys a moment apart each (the BIOS keeps only 15 typed ahead).
  void Type(std::string_view cp437);
  void Press(std::uint8_t scan, std::uint8_t ch = 0);

 private:
  pc::Microseconds nextKey_ = 0;
};

}  // namespace console_test
