/*
 * Serves key reads from the type-ahead buffer in the shared machine state, which CollectKeys
 * refills from the front end. The reading calls show the screen and collect first; those that wait
 * then sleep and collect again until a key is there or the deadline has passed. ReadKey removes a
 * key, while the others leave the buffer's front in place. A separate table lookup turns
 * characters into scan codes.
 */
#include "pc/keyboard.h"

#include <ostream>
#include <string_view>

#include "pc/front_end.h"

#include "pc/machine_state.h"

namespace pc {
namespace {

// US layout: each string lists the characters of one row of keys in scan
// code order, unshifted and shifted.
struct KeyRow {
  std::uint8_t firstScan;
  std::string_view plain;
  std::string_view shifted;
};
// Keys in a row have consecutive scan codes, so a character's place in its string is its offset
// from firstScan. Both strings of a row must stay aligned, and backslash (43) can lead the row of
// z (44).
constexpr KeyRow kKeyRows[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};
constexpr std::uint8_t kEnterChar = 13, kEscChar = 27, kBackspaceChar = 8, kTabChar = 9, kSpaceChar = 32;
constexpr std::uint8_t kLastPrintable = 126;

// "ch 97 'a'": the code, and the character where it is printable ASCII.
void PrintCharacter(std::ostream& out, std::uint8_t ch) {
  out << "ch " << int{ch};
  if (ch >= kSpaceChar && ch <= kLastPrintable) out << " '" << static_cast<char>(ch) << "'";
}

}  // namespace

KeyPress KeyForCharacter(std::uint8_t ch) {
  switch (ch) {
    case kEnterChar: return {ch, scan::Enter};
    case kEscChar: return {ch, scan::Esc};
    case kBackspaceChar: return {ch, scan::Backspace};
    case kTabChar: return {ch, scan::Tab};
    case kSpaceChar: return {ch, scan::Space};
    default: break;
  }
  // 'S' is at index 1 of the shifted row that starts at 30, which gives scan code 31. A character
  // in no row keeps its code and gets scan code 0.
  for (const KeyRow& row : kKeyRows) {
    for (std::string_view keys : {row.plain, row.shifted}) {
      const auto at = keys.find(static_cast<char>(ch));
      if (at != std::string_view::npos) return {ch, static_cast<std::uint8_t>(row.firstScan + at)};
    }
  }
  return {ch, 0};
}

std::ostream& operator<<(std::ostream& out, const KeyPress& key) {
  out << "{";
  PrintCharacter(out, key.ch);
  return out << ", scan " << int{key.scan} << "}";
}

std::ostream& operator<<(std::ostream& out, const TypedKey& key) {
  out << "{";
  PrintCharacter(out, key.ch);
  return out << ", scan " << int{key.scan} << (key.shift ? ", shift}" : "}");
}

namespace detail {

void CollectKeys() {
  MachineState& state = State();
  // Keys beyond a full type-ahead buffer wait in the front end, so a burst
  // of typing (or a test script) loses nothing.
  while (state.typeAhead.size() < kTypeAheadKeys) {
    const auto key = state.frontEnd->TakeKey();
    if (!key) break;
    state.typeAhead.push_back(*key);
  }
}

}  // namespace detail

KeyPress ReadKey() {
  detail::MachineState& state = detail::State();
  detail::ShowScreen();
  detail::CollectKeys();
  // A wake does not prove that a key arrived, so the buffer decides whether to sleep again.
  while (state.typeAhead.empty()) {
    detail::SleepUntil(kForever, true);
    detail::CollectKeys();
  }
  const TypedKey key = state.typeAhead.front();
  state.typeAhead.pop_front();
  state.lastKeyShifted = key.shift;
  return {key.ch, key.scan};
}

bool KeyWaiting() {
  detail::ShowScreen();
  detail::CollectKeys();
  return !detail::State().typeAhead.empty();
}

std::optional<KeyPress> WaitingKey() {
  if (!KeyWaiting()) return std::nullopt;
  const TypedKey& key = detail::State().typeAhead.front();
  return KeyPress{key.ch, key.scan};
}

bool WaitForKeyUntil(Microseconds deadline) {
  detail::MachineState& state = detail::State();
  detail::ShowScreen();
  detail::CollectKeys();
  // A deadline already past means no sleep, and a key collected after the last sleep still counts
  // even if the deadline has come.
  while (state.typeAhead.empty() && detail::MachineNow() < deadline) {
    detail::SleepUntil(deadline, true);
    detail::CollectKeys();
  }
  return !state.typeAhead.empty();
}

std::uint8_t ShiftState() {
  // Collecting does not change the answer: ReadKey sets the flag when it takes a key, so keys
  // still waiting have no say.
  detail::CollectKeys();
  return detail::State().lastKeyShifted ? kShiftLeft : 0;
}

}  // namespace pc
