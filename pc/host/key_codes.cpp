#include "pc/host/key_codes.h"

#include <array>

#include "pc/code_page.h"
#include "pc/keyboard.h"

namespace pc::host {
namespace {

// What a PC gives for a key alone and with Shift, Ctrl or Alt held.
struct KeyCodes {
  std::uint8_t ch, scan;
  std::uint8_t shiftCh, shiftScan;
  std::uint8_t ctrlCh, ctrlScan;
  std::uint8_t altCh, altScan;
};

constexpr std::uint8_t kGrey = 224;  // the grey keys of an enhanced keyboard
constexpr std::uint8_t kEscChar = 27;
constexpr std::uint8_t kCtrlBackspaceChar = 127;

constexpr std::array<KeyCodes, static_cast<std::size_t>(NamedKey::Backspace) + 1> kKeyCodes{{
    // ch    scan     shift          ctrl          alt
    {kGrey, scan::Up, kGrey, scan::Up, kGrey, 141, 0, 152},           // Up
    {kGrey, scan::Down, kGrey, scan::Down, kGrey, 145, 0, 160},       // Down
    {kGrey, scan::Right, kGrey, scan::Right, kGrey, scan::CtrlRight, 0, 157},  // Right
    {kGrey, scan::Left, kGrey, scan::Left, kGrey, scan::CtrlLeft, 0, 155},     // Left
    {kGrey, scan::Home, kGrey, scan::Home, kGrey, 119, 0, 151},       // Home
    {kGrey, scan::End, kGrey, scan::End, kGrey, scan::CtrlEnd, 0, 159},        // End
    {kGrey, scan::Ins, kGrey, scan::Ins, kGrey, 146, 0, 162},         // Ins
    {kGrey, scan::Del, kGrey, scan::Del, kGrey, 147, 0, 163},         // Del
    {kGrey, scan::PgUp, kGrey, scan::PgUp, kGrey, 132, 0, 153},       // PgUp
    {kGrey, scan::PgDn, kGrey, scan::PgDn, kGrey, 118, 0, 161},       // PgDn
    {0, scan::F1, 0, 84, 0, 94, 0, 104},                              // F1
    {0, scan::F2, 0, 85, 0, 95, 0, 105},                              // F2
    {0, scan::F3, 0, 86, 0, 96, 0, 106},                              // F3
    {0, scan::F4, 0, 87, 0, 97, 0, 107},                              // F4
    {0, scan::F5, 0, 88, 0, 98, 0, 108},                              // F5
    {0, scan::F6, 0, 89, 0, 99, 0, 109},                              // F6
    {0, scan::F7, 0, 90, 0, 100, 0, 110},                             // F7
    {0, scan::F8, 0, 91, 0, 101, 0, 111},                             // F8
    {0, scan::F9, 0, 92, 0, 102, 0, 112},                             // F9
    {0, scan::F10, 0, 93, 0, 103, 0, 113},                            // F10
    {0, 133, 0, 135, 0, 137, 0, 139},                                 // F11
    {0, 134, 0, 136, 0, 138, 0, 140},                                 // F12
    {'\t', scan::Tab, 0, scan::Tab, 0, 148, 0, 165},                  // Tab
    {'\r', scan::Enter, '\r', scan::Enter, '\n', scan::Enter, 0, scan::Enter},  // Enter
    {'\r', scan::Enter, '\r', scan::Enter, '\n', scan::Enter, 0, 166},  // keypad Enter
    {kEscChar, scan::Esc, kEscChar, scan::Esc, kEscChar, scan::Esc, 0, scan::Esc},  // Esc
    {'\b', scan::Backspace, '\b', scan::Backspace, kCtrlBackspaceChar, scan::Backspace, 0, scan::Backspace},  // Backspace
}};

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kFirstNonAscii = 0x80;

// Control characters that are Ctrl with a key other than a letter.
constexpr std::uint8_t kCtrlAtScan = 3;          // 0: Ctrl+2 (Ctrl+@, Ctrl+Space)
constexpr std::uint8_t kCtrlBackslashScan = 43;  // 28: Ctrl+\ .
constexpr std::uint8_t kCtrlBracketScan = 27;    // 29: Ctrl+]
constexpr std::uint8_t kCtrlCaretScan = 7;       // 30: Ctrl+6
constexpr std::uint8_t kCtrlUnderscoreScan = 12;  // 31: Ctrl+-

// Capital letters of Latin-1 (À to Þ, without ×): typed with Shift.
bool IsLatinCapital(char32_t ch) {
  constexpr char32_t kFirstCapital = 0xC0, kLastCapital = 0xDE, kTimesSign = 0xD7;
  return ch >= kFirstCapital && ch <= kLastCapital && ch != kTimesSign;
}

TypedKey ControlKey(std::uint8_t code) {
  switch (code) {
    case '\r': return KeyOfNamedKey(NamedKey::Enter);
    case '\n': return KeyOfNamedKey(NamedKey::Enter, {.ctrl = true});
    case '\t': return KeyOfNamedKey(NamedKey::Tab);
    case '\b': return KeyOfNamedKey(NamedKey::Backspace);  // terminals send BS or DEL for it
    case kEscChar: return KeyOfNamedKey(NamedKey::Esc);
    case 0: return {0, kCtrlAtScan, false};
    case 28: return {code, kCtrlBackslashScan, false};
    case 29: return {code, kCtrlBracketScan, false};
    case 30: return {code, kCtrlCaretScan, false};
    case 31: return {code, kCtrlUnderscoreScan, false};
    default: break;
  }
  // Ctrl+A to Ctrl+Z: the letter's scan code.
  const auto letter = static_cast<std::uint8_t>('a' + code - 1);
  return {code, KeyForCharacter(letter).scan, false};
}

}  // namespace

TypedKey KeyOfNamedKey(NamedKey key, Modifiers held) {
  const KeyCodes& codes = kKeyCodes[static_cast<std::size_t>(key)];
  if (held.ctrl) return {codes.ctrlCh, codes.ctrlScan, held.shift};
  if (held.alt) return {codes.altCh, codes.altScan, held.shift};
  if (held.shift) return {codes.shiftCh, codes.shiftScan, true};
  return {codes.ch, codes.scan, false};
}

std::optional<TypedKey> KeyOfCharacter(char32_t character) {
  if (character == kDelete) return KeyOfNamedKey(NamedKey::Backspace);
  if (character < kFirstPrintable) return ControlKey(static_cast<std::uint8_t>(character));
  if (character < kFirstNonAscii) {
    const KeyPress key = KeyForCharacter(static_cast<std::uint8_t>(character));
    return TypedKey{key.ch, key.scan, character >= 'A' && character <= 'Z'};
  }
  const std::optional<std::uint8_t> code = Cp437FromUnicode(character);
  if (!code) return std::nullopt;
  return TypedKey{*code, 0, IsLatinCapital(character)};
}

}  // namespace pc::host
