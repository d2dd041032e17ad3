#pragma once
// The keyboard service (interrupt 16h).
//
// A key is a character code and a PC scan code (US layout). Keys without a
// character give 0 (224 for the grey keys of an enhanced keyboard); typed
// accented letters arrive as their CP437 codes. The BIOS keeps up to 15 keys
// typed ahead; further keys wait in the front end until there is room.
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "pc/time.h"

namespace pc {

struct KeyPress {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool operator==(const KeyPress&) const = default;
};
// As "{ch 97 'a', scan 30}", for test messages.
std::ostream& operator<<(std::ostream& out, const KeyPress& key);

// Function 00h: waits (sleeping) for a key and takes it.
KeyPress ReadKey();
// Function 01h: whether a key is waiting; it stays in the buffer.
bool KeyWaiting();
// Function 01h as the BIOS answers it: the key waiting, which stays in the
// buffer; nothing when none is.
std::optional<KeyPress> WaitingKey();
// Function 01h until a deadline: sleeps until a key is waiting or the
// deadline (machine time) has come, and tells whether a key is waiting; it
// stays in the buffer. One sleep, ended by the key.
bool WaitForKeyUntil(Microseconds deadline);
// Function 02h: shift state; bit 0 right Shift, bit 1 left Shift. A typed
// capital letter counts as Shift held while it is the last key taken.
std::uint8_t ShiftState();

inline constexpr std::uint8_t kShiftRight = 0x01;
inline constexpr std::uint8_t kShiftLeft = 0x02;

// Scan codes of the keys the programs test.
namespace scan {
inline constexpr std::uint8_t Esc = 1;
inline constexpr std::uint8_t Backspace = 14;
inline constexpr std::uint8_t Tab = 15;
inline constexpr std::uint8_t Enter = 28;
inline constexpr std::uint8_t Space = 57;
inline constexpr std::uint8_t F1 = 59;
inline constexpr std::uint8_t F2 = 60;
inline constexpr std::uint8_t F3 = 61;
inline constexpr std::uint8_t F4 = 62;
inline constexpr std::uint8_t F5 = 63;
inline constexpr std::uint8_t F6 = 64;
inline constexpr std::uint8_t F7 = 65;
inline constexpr std::uint8_t F8 = 66;
inline constexpr std::uint8_t F9 = 67;
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
inline constexpr std::uint8_t CtrlLeft = 115;
inline constexpr std::uint8_t CtrlRight = 116;
inline constexpr std::uint8_t CtrlEnd = 117;
}  // namespace scan

// The key a printable ASCII character gives on a US keyboard: its character
// and scan code (for example 'a' gives 97 and 30, 'A' 65 and 30).
KeyPress KeyForCharacter(std::uint8_t ch);

}  // namespace pc
