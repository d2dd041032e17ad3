#pragma once
// What the front end knows of a terminal, from its terminfo entry: the
// control strings the screen is drawn with, and the keys it sends.
//
// Parameterised strings (cursor address, colours) are kept as terminfo
// formats; Format fills them in. Padding ($<5>: a delay that terminals of
// old needed after a control string) is taken out of every string, as
// tputs does on a terminal that needs none; it would show as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/key_codes.h"

namespace pc::terminal {

// A key as the terminfo entry names it.
struct TerminalKey {
  std::string bytes;
  host::NamedKey key;
  host::Modifiers held;
};

struct TerminalDescription {
  std::string name;
  int rowCount = 0, columnCount = 0;  // the size the entry gives, for a terminal that does not say

  // Full-screen mode, and the whole screen.
  std::string enterFullScreen;  // the alternate screen (smcup), if any
  std::string leaveFullScreen;  // rmcup
  std::string clear;
  std::string moveTo;  // cup: row, column (0-based)

  // Attributes; `normal` also resets the colours.
  std::string normal, bold, dim, blink, underline, reverse;
  int colours = 0;                     // 0: no colours
  std::string foreground, background;  // setaf, setab: a colour number

  std::string cursorHidden, cursorNormal, cursorVeryVisible;
  // The cursor's shape (DECSCUSR: Ss, a shape number; Se puts the user's
  // own back). Empty where the terminal is not known to have it.
  std::string cursorShape, cursorShapeReset;

  // The keypad's application mode (smkx, rmkx), in which the keys send the
  // strings the entry names.
  std::string keypadOn, keypadOff;

  // Synchronized output (mode 2026): a frame between these is shown at once.
  // Empty where the terminal is not known to have it.
  std::string beginUpdate, endUpdate;

  // The bottom right cell: a terminal that wraps at once (am without xenl)
  // would scroll after it. It is then written with the margin turned off,
  // or written one cell to the left and pushed right by inserting.
  bool wrapsAtLastColumn = false;
  std::string marginOff, marginOn;      // rmam, smam
  std::string insertCharacter;          // ich1
  std::string enterInsert, exitInsert;  // smir, rmir

  // The keys its entry names (cursor keys, Home, End, Ins, Del, PgUp, PgDn,
  // F1-F12, Shift+Tab, keypad Enter), those that begin with Esc; and Del
  // where it is the DEL byte (cons25, sun), which elsewhere is Backspace.
  std::vector<TerminalKey> keys;

  // Whether the screen can be drawn anywhere at all.
  bool CanAddressCursor() const { return !moveTo.empty() && !clear.empty(); }
};

// The description of the terminal type `name` from the terminfo database,
// or nothing, with the reason in `error`, when there is no such type.
std::optional<TerminalDescription> DescribeTerminal(const std::string& name, std::string& error);

// A terminfo format with its parameters filled in (padding taken out).
std::string Format(const std::string& format, int first, int second = 0);

// A terminfo string without its padding: every $<N>, $<N.M>, $<N*>, $<N/>
// (tputs's forms); a "$<" of any other form is text and stays.
std::string WithoutPadding(std::string_view string);

// DECSCUSR's shapes: blinking, as a PC's cursor blinks.
inline constexpr int kBlinkingBlockShape = 1;
inline constexpr int kBlinkingUnderlineShape = 3;

}  // namespace pc::terminal
