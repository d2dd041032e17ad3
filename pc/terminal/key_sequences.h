#pragma once
// The escape sequences terminals send for keys without a character, and the
// PC keys they stand for.
#include <iosfwd>
#include <optional>
#include <string_view>

#include "pc/front_end.h"

namespace pc::terminal {

enum class SequenceState {
  Incomplete,    // a prefix of a sequence: more bytes are needed
  Complete,      // a whole sequence (known or not)
  NotASequence,  // the Esc is a key of its own; the byte after it starts anew
  Malformed,     // broken off by a byte no sequence holds: drop it
};

// The state's name, for test messages.
std::ostream& operator<<(std::ostream& out, SequenceState state);

// Classifies bytes that begin with Esc (the Esc included): the forms
// Esc [ ... and Esc O ...; anything else after the Esc is NotASequence.
SequenceState ClassifySequence(std::string_view bytes);

// A byte after the start of an Esc [ sequence: one that more follows (a
// parameter or intermediate byte), the final byte, or one that breaks the
// sequence off.
enum class SequenceByte { More, Final, Foreign };
SequenceByte ClassifySequenceByte(char byte);

// The PC key of a complete sequence, or of Esc and one byte (the Linux
// console's Esc Tab); nothing when the sequence is unknown or is a report
// (device attributes, a cursor position, a mode). Modifier forms (xterm's
// ";5", rxvt's '^' and '$') fold onto their key.
std::optional<TypedKey> KeyOfSequence(std::string_view bytes);

}  // namespace pc::terminal
