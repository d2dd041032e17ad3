// Kept apart: <term.h> defines macros (columns, lines, ...) that clash with
// ordinary names elsewhere.
#include "pc/terminal/reset_sequence.h"

#include <curses.h>
#include <term.h>

namespace pc::terminal {
namespace {

// A terminfo string, or nothing when the terminal lacks it.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

std::string ResetSequence() { return Capability("sgr0") + Capability("cnorm") + Capability("rmcup"); }

}  // namespace pc::terminal
