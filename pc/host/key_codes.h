#pragma once
// The PC's key codes: what a PC keyboard (US layout, enhanced keyboard) gives
// for a key, as character code and scan code. Every front end turns what its
// host reports into these: a named key with the modifiers held, or a typed
// Unicode character.
#include <cstdint>
#include <optional>

#include "pc/front_end.h"

namespace pc::host {

// Keys without a character of their own (or whose character depends on the
// modifiers held).
enum class NamedKey : std::uint8_t {
  Up, Down, Right, Left, Home, End, Ins, Del, PgUp, PgDn,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Tab, Enter, KeypadEnter, Esc, Backspace,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The PC key of a named key. Ctrl wins over Alt, Alt over Shift, as the BIOS
// reports one code; shift in the result tells whether Shift was held. The
// grey keys (arrows, Home to PgDn) give character 224, with Alt 0.
TypedKey KeyOfNamedKey(NamedKey key, Modifiers held = {});

// The PC key of a typed character: printable ASCII as its US key (a capital
// letter counts as typed with Shift), the control characters as a terminal
// sends them (CR Enter, LF Ctrl+Enter, TAB, BS and DEL Backspace, ESC, 1-26
// Ctrl with a letter, 0 and 28-31 Ctrl with their keys), any other character
// as its code page 437 code with scan code 0 (a Latin capital with Shift).
// Nothing for a character code page 437 lacks (its pictures for the control
// codes, such as the smiley, are not typed characters).
std::optional<TypedKey> KeyOfCharacter(char32_t character);

}  // namespace pc::host
