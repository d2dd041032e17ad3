#pragma once
// The function keys F1-F10: a program assigns a text to each (F2 may stay
// empty); pressing an assigned key during an entry types its text at the
// cursor as if it had been typed. Row 25 shows the keys with their texts.
#include <array>
#include <cstdint>
#include <string>

namespace console {

inline constexpr int kFunctionKeyCount = 10;

// The CP437 text of F1 to F10 (index 0 is F1); an empty text assigns nothing.
using FunctionKeyTable = std::array<std::string, kFunctionKeyCount>;

// Sets the assignments and draws row 25: each key has an 8-column slot with
// its name ("F1") and its text in reverse video. With no key assigned row 25
// is blanked and belongs to the text area.
void AssignFunctionKeys(const FunctionKeyTable& keys);

// The text a key with this scan code types, or nullptr for a key that is not
// a function key or has nothing assigned.
const std::string* FunctionKeyText(std::uint8_t scan);

}  // namespace console
