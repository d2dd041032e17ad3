#pragma once
// Which letter index slot a character of a text belongs to.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace lexor {

// The slot (0 for A to 25 for Z) of a letter: a to z and A to Z, and a
// code page 437 letter with an accent or another mark under its base letter
// (á and Á under A, ñ under N, ü under U), so that a word beginning with one
// is found by the key of its base letter. Other characters have none.
std::optional<std::size_t> LetterSlot(std::uint8_t ch);

}  // namespace lexor
