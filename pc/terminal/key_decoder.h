#pragma once
// Turns the bytes a terminal sends for typed keys into PC keys.
//
// A push parser: bytes go in as they are read, with the time they were read,
// and keys come out. An Esc that no further byte follows within
// kEscapeTimeout is the Esc key; an Esc that starts a known sequence is the
// key of that sequence (see key_sequences.h). Typed UTF-8 becomes its CP437
// code; characters that CP437 lacks are dropped.
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "pc/front_end.h"
#include "pc/time.h"

namespace pc::terminal {

// How long an Esc waits for the rest of a sequence. Terminals send a whole
// sequence in one write; a person cannot type two keys this quickly.
inline constexpr Microseconds kEscapeTimeout = 25 * kMicrosecondsPerMillisecond;

class KeyDecoder {
 public:
  // Feeds bytes that were read at `now`.
  void Push(std::string_view bytes, Microseconds now);
  // Finishes an unfinished sequence once its timeout has run out at `now`:
  // a lone Esc becomes the Esc key.
  void Expire(Microseconds now);
  // When Expire will have something to finish, or kForever.
  Microseconds Deadline() const;
  // The next decoded key.
  std::optional<TypedKey> Take();
  bool HasKey() const { return !keys_.empty(); }
  std::size_t KeyCount() const { return keys_.size(); }

 private:
  void PushByte(unsigned char byte, Microseconds now);
  void PushEscapeByte(unsigned char byte, Microseconds now);
  void PushUtf8Byte(unsigned char byte, Microseconds now);
  void StartPending(unsigned char byte, Microseconds now);
  void EmitCharacter(char32_t character);

  std::string pending_;  // an unfinished escape sequence or UTF-8 character
  Microseconds pendingSince_ = 0;
  std::deque<TypedKey> keys_;
};

}  // namespace pc::terminal
