#pragma once
// How the toolkit's values print in failure messages: texts as their
// characters, cells as their character and attribute.
#include <cstdio>
#include <ostream>
#include <string>

#include "lexor/screen/display.h"
#include "lexor/screen/short_string.h"
#include "pc/headless/headless.h"
#include "tests/support/screen_test.h"

namespace lexor {

template <std::size_t Capacity>
void PrintTo(const ShortString<Capacity>& text, std::ostream* out) {
  *out << '"' << test_support::Utf8(text.view()) << '"';
}

// As in "'A' (65) in 0x1F".
inline void PrintTo(const ScreenCell& cell, std::ostream* out) {
  char attr[8];
  std::snprintf(attr, sizeof attr, "0x%02X", cell.attr);
  *out << '\'' << test_support::Utf8(std::string(1, static_cast<char>(cell.ch))) << "' (" << int{cell.ch} << ") in "
       << attr;
}

// The cell at (row, col) of the machine's screen.
inline ScreenCell CellAt(const pc::headless::HeadlessMachine& machine, int row, int col) {
  return {machine.Char(row, col), machine.Attr(row, col)};
}

}  // namespace lexor
