#include "pc/terminal/key_sequences.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "pc/host/key_codes.h"

namespace pc::terminal {
namespace {

constexpr char kEsc = '\x1b';

using host::NamedKey;
using enum host::NamedKey;

// Modifier bits as xterm numbers them: the parameter is 1 + these bits.
constexpr int kShiftBit = 1;
constexpr int kAltBit = 2;
constexpr int kCtrlBit = 4;

struct Sequence {
  std::string_view bytes;  // with any modifier parameter taken out
  NamedKey key;
  int modifiers;  // held by the sequence itself (rxvt's shifted arrows)
};

// Every key sequence, in the form left once a modifier parameter is taken
// out: xterm's "\e[1;5D" (Ctrl+Left) is looked up as "\e[D" with Ctrl, and
// rxvt's "\e[5^" (Ctrl+PgUp) as "\e[5~" with Ctrl.
constexpr std::array kSequences{
    Sequence{"\x1b[A", Up, 0},      // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[B", Down, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[C", Right, 0},   // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[D", Left, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1bOA", Up, 0},      // xterm, tmux, screen: application cursor keys
    Sequence{"\x1bOB", Down, 0},    // xterm, tmux, screen: application cursor keys
    Sequence{"\x1bOC", Right, 0},   // xterm, tmux, screen: application cursor keys
    Sequence{"\x1bOD", Left, 0},    // xterm, tmux, screen: application cursor keys
    Sequence{"\x1b[a", Up, kShiftBit},     // rxvt Shift+Up
    Sequence{"\x1b[b", Down, kShiftBit},   // rxvt Shift+Down
    Sequence{"\x1b[c", Right, kShiftBit},  // rxvt Shift+Right
    Sequence{"\x1b[d", Left, kShiftBit},   // rxvt Shift+Left
    Sequence{"\x1bOa", Up, kCtrlBit},      // rxvt Ctrl+Up
    Sequence{"\x1bOb", Down, kCtrlBit},    // rxvt Ctrl+Down
    Sequence{"\x1bOc", Right, kCtrlBit},   // rxvt Ctrl+Right
    Sequence{"\x1bOd", Left, kCtrlBit},    // rxvt Ctrl+Left
    Sequence{"\x1b[H", Home, 0},    // xterm
    Sequence{"\x1bOH", Home, 0},    // xterm: application cursor keys
    Sequence{"\x1b[1~", Home, 0},   // tmux, screen, Linux console
    Sequence{"\x1b[7~", Home, 0},   // rxvt
    Sequence{"\x1b[F", End, 0},     // xterm
    Sequence{"\x1bOF", End, 0},     // xterm: application cursor keys
    Sequence{"\x1b[4~", End, 0},    // tmux, screen, Linux console
    Sequence{"\x1b[8~", End, 0},    // rxvt
    Sequence{"\x1b[2~", Ins, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[3~", Del, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[5~", PgUp, 0},   // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[6~", PgDn, 0},   // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[Z", Tab, kShiftBit},  // xterm, tmux, screen, rxvt: Shift+Tab
    // The Linux console's Shift+Tab. (Alt+Tab, which other terminals would
    // send so, never reaches a terminal: the window system takes it.)
    Sequence{"\x1b\t", Tab, kShiftBit},
    Sequence{"\x1b[L", Ins, 0},    // ansi, SCO console
    Sequence{"\x1bOM", KeypadEnter, 0},  // xterm, tmux, screen, rxvt: application keypad
    Sequence{"\x1bOP", F1, 0},      // xterm, tmux, screen
    Sequence{"\x1bOQ", F2, 0},      // xterm, tmux, screen
    Sequence{"\x1bOR", F3, 0},      // xterm, tmux, screen
    Sequence{"\x1bOS", F4, 0},      // xterm, tmux, screen
    Sequence{"\x1b[P", F1, 0},      // xterm with a modifier ("\e[1;2P")
    Sequence{"\x1b[Q", F2, 0},      // xterm with a modifier
    Sequence{"\x1b[R", F3, 0},      // xterm with a modifier
    Sequence{"\x1b[S", F4, 0},      // xterm with a modifier
    Sequence{"\x1b[11~", F1, 0},    // rxvt, xterm in VT220 mode
    Sequence{"\x1b[12~", F2, 0},    // rxvt, xterm in VT220 mode
    Sequence{"\x1b[13~", F3, 0},    // rxvt, xterm in VT220 mode
    Sequence{"\x1b[14~", F4, 0},    // rxvt, xterm in VT220 mode
    Sequence{"\x1b[[A", F1, 0},     // Linux console
    Sequence{"\x1b[[B", F2, 0},     // Linux console
    Sequence{"\x1b[[C", F3, 0},     // Linux console
    Sequence{"\x1b[[D", F4, 0},     // Linux console
    Sequence{"\x1b[[E", F5, 0},     // Linux console
    Sequence{"\x1bOt", F5, 0},      // vt100: keypad keys
    Sequence{"\x1bOu", F6, 0},      // vt100
    Sequence{"\x1bOv", F7, 0},      // vt100
    Sequence{"\x1bOl", F8, 0},      // vt100
    Sequence{"\x1bOw", F9, 0},      // vt100
    Sequence{"\x1bOx", F10, 0},     // vt100
    Sequence{"\x1b[15~", F5, 0},    // xterm, tmux, screen, rxvt
    Sequence{"\x1b[17~", F6, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[18~", F7, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[19~", F8, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[20~", F9, 0},    // xterm, tmux, screen, rxvt, Linux console
    Sequence{"\x1b[21~", F10, 0},   // xterm, tmux, screen, rxvt, Linux console
    // 23~ and 24~ are F11 and F12 on xterm, tmux and screen; rxvt and the
    // Linux console send them for Shift+F1 and Shift+F2 (read as F11, F12).
    Sequence{"\x1b[23~", F11, 0},   // xterm, tmux, screen
    Sequence{"\x1b[24~", F12, 0},   // xterm, tmux, screen
    Sequence{"\x1b[25~", F3, kShiftBit},   // rxvt, Linux console: Shift+F3
    Sequence{"\x1b[26~", F4, kShiftBit},   // rxvt, Linux console: Shift+F4
    Sequence{"\x1b[28~", F5, kShiftBit},   // rxvt, Linux console: Shift+F5
    Sequence{"\x1b[29~", F6, kShiftBit},   // rxvt, Linux console: Shift+F6
    Sequence{"\x1b[31~", F7, kShiftBit},   // rxvt, Linux console: Shift+F7
    Sequence{"\x1b[32~", F8, kShiftBit},   // rxvt, Linux console: Shift+F8
    Sequence{"\x1b[33~", F9, kShiftBit},   // rxvt, Linux console: Shift+F9
    Sequence{"\x1b[34~", F10, kShiftBit},  // rxvt, Linux console: Shift+F10
};

bool IsParameter(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinal(char c) { return c >= 0x40 && c <= 0x7E; }
// rxvt ends a shifted key with '$' after a number ("\e[3$"); elsewhere '$'
// is an intermediate byte (a mode report "\e[?2026;2$y").
bool IsRxvtShiftEnd(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.back() != '$') return false;
  const std::string_view number = bytes.substr(2, bytes.size() - 3);
  return number.find_first_not_of("0123456789") == std::string_view::npos;
}

int NumberOf(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc{} && end == digits.data() + digits.size() ? value : -1;
}

std::vector<std::string_view> SplitParameters(std::string_view parameters) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t semicolon = parameters.find(';', start);
    parts.push_back(parameters.substr(start, semicolon - start));
    if (semicolon == std::string_view::npos) return parts;
    start = semicolon + 1;
  }
}

// xterm's modifier parameter (2 Shift, 3 Alt, 5 Ctrl, ...) as bits.
int ModifierBits(std::string_view parameter) {
  const int value = NumberOf(parameter);
  return value > 1 ? value - 1 : 0;
}

struct Folded {
  std::string bytes;
  int modifiers = 0;
};

// Takes the modifier out of a complete sequence, leaving the form the table
// lists. Nothing when the sequence cannot be a key (a private or malformed
// report).
std::optional<Folded> Fold(std::string_view bytes) {
  const char introducer = bytes[1];
  if (introducer == 'O') {  // SS3: "\eOP", or old xterm's "\eO5P"
    const std::string_view digits = bytes.substr(2, bytes.size() - 3);
    return Folded{std::string{"\x1bO"} + bytes.back(), ModifierBits(digits)};
  }
  if (bytes.size() == 4 && bytes[2] == '[') return Folded{std::string{bytes}, 0};  // Linux console F1-F5
  const std::string_view parameters = bytes.substr(2, bytes.size() - 3);
  if (!parameters.empty() && !(parameters[0] >= '0' && parameters[0] <= '9')) return std::nullopt;
  const char final = bytes.back();
  const std::vector<std::string_view> parts = SplitParameters(parameters);
  switch (final) {
    case '~':  // xterm "\e[3;5~"
      return Folded{"\x1b[" + std::string{parts[0]} + "~", parts.size() > 1 ? ModifierBits(parts[1]) : 0};
    case '^':  // rxvt Ctrl
      return Folded{"\x1b[" + std::string{parts[0]} + "~", kCtrlBit};
    case '$':  // rxvt Shift
      return Folded{"\x1b[" + std::string{parts[0]} + "~", kShiftBit};
    case '@':  // rxvt Ctrl+Shift
      return Folded{"\x1b[" + std::string{parts[0]} + "~", kCtrlBit | kShiftBit};
    default:  // a letter: "\e[1;5D" (xterm), "\e[5D" (old xterm)
      // Anything else ending in a letter is a report, not a key: a cursor
      // position "\e[12;40R" is not Shift+F3 ("\e[1;2R").
      if (parts.size() > 2 || (parts.size() == 2 && parts[0] != "1")) return std::nullopt;
      return Folded{std::string{"\x1b["} + final, parameters.empty() ? 0 : ModifierBits(parts.back())};
  }
}

host::Modifiers ModifiersOf(int bits) {
  return {(bits & kShiftBit) != 0, (bits & kCtrlBit) != 0, (bits & kAltBit) != 0};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, SequenceState state) {
  switch (state) {
    case SequenceState::Incomplete: return out << "Incomplete";
    case SequenceState::Complete: return out << "Complete";
    case SequenceState::NotASequence: return out << "NotASequence";
    case SequenceState::Malformed: return out << "Malformed";
  }
  return out << "SequenceState " << static_cast<int>(state);
}

SequenceState ClassifySequence(std::string_view bytes) {
  if (bytes.size() < 2) return SequenceState::Incomplete;
  const char introducer = bytes[1];
  if (introducer != '[' && introducer != 'O') return SequenceState::NotASequence;
  if (bytes.size() == 2) return SequenceState::Incomplete;
  if (introducer == '[' && bytes[2] == '[') {  // Linux console F1-F5: one more letter
    if (bytes.size() == 3) return SequenceState::Incomplete;
    return bytes.size() == 4 && IsFinal(bytes[3]) ? SequenceState::Complete : SequenceState::Malformed;
  }
  const char last = bytes.back();
  if (introducer == 'O') {
    if (last >= '0' && last <= '9') return SequenceState::Incomplete;
    return IsFinal(last) ? SequenceState::Complete : SequenceState::Malformed;
  }
  if (IsFinal(last) || IsRxvtShiftEnd(bytes)) return SequenceState::Complete;
  if (IsParameter(last) || IsIntermediate(last)) return SequenceState::Incomplete;
  return SequenceState::Malformed;
}

SequenceByte ClassifySequenceByte(char byte) {
  if (IsParameter(byte) || IsIntermediate(byte)) return SequenceByte::More;
  return IsFinal(byte) ? SequenceByte::Final : SequenceByte::Foreign;
}

std::optional<TypedKey> KeyOfSequence(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return std::nullopt;
  const std::optional<Folded> folded = bytes.size() == 2 ? Folded{std::string{bytes}} : Fold(bytes);
  if (!folded) return std::nullopt;
  for (const Sequence& sequence : kSequences) {
    if (sequence.bytes == folded->bytes) {
      return host::KeyOfNamedKey(sequence.key, ModifiersOf(sequence.modifiers | folded->modifiers));
    }
  }
  return std::nullopt;
}

}  // namespace pc::terminal
