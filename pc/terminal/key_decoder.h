#pragma once
// Turns the bytes a terminal sends for typed keys into PC keys.
//
// A push parser: bytes go in as they are read, with the time they were read,
// and keys come out. Timing decides what a person typed from what the
// terminal sent in one go:
// - An Esc that no byte follows within the escape timeout is the Esc key:
//   kEscapeTimeout, or ESCDELAY when the user sets it (as curses programs
//   read it), for a link so slow that a key's bytes come apart.
// - Esc and a character is that character with Alt ("\ea" Alt+A), or one of
//   the terminal's short sequences (Shift+Tab on the Linux console).
// - A sequence begun with Esc [ or Esc O waits for its rest up to the
//   sequence timeout (the ncurses ESCDELAY the user sets, or kSequenceTimeout)
//   after each byte, so a slow link splits no key; so does a started UTF-8
//   character.
// - Terminal replies are swallowed whole, however long: strings (Esc ] ...,
//   Esc P ..., Esc _ ..., Esc ^ ..., Esc X ... up to BEL or Esc \) and
//   reports (device attributes, modes, cursor position). Esc P and the
//   others are taken for a string when more follows at once, else for the
//   Alt key. A report longer than kLongestReport is not kept, only read to
//   its end.
// - Keys the terminal's own terminfo entry names come first: the vt52's
//   Esc A is its Up key, where elsewhere it is Alt+Shift+A.
// Typed UTF-8 becomes its CP437 code; a complete character that CP437 lacks
// is dropped. Bytes that do not make a UTF-8 character are each read as
// Latin-1 (the other encoding a terminal may send), or as '?' where CP437
// lacks the letter: none is lost without trace.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/front_end.h"
#include "pc/terminal/terminal_description.h"
#include "pc/time.h"

namespace pc::terminal {

// How long an Esc waits for a following byte. Terminals send a whole
// sequence in one write; a person cannot type two keys this quickly.
inline constexpr Microseconds kEscapeTimeout = 25 * kMicrosecondsPerMillisecond;
// How long a started sequence or character waits for each further byte
// unless ESCDELAY says otherwise: a link with jitter may split one.
inline constexpr Microseconds kSequenceTimeout = 300 * kMicrosecondsPerMillisecond;
// The longest escape sequence kept: far more than any key's or report's
// (xterm's device attributes take 35 bytes).
inline constexpr std::size_t kLongestReport = 256;

// The timeouts for an ESCDELAY setting (milliseconds, as ncurses reads it),
// never shorter than kEscapeTimeout. Unset or not a number: kEscapeTimeout
// for a lone Esc and kSequenceTimeout for the rest of a sequence; set, that
// long for both.
Microseconds EscapeTimeoutFor(const char* escdelay);
Microseconds SequenceTimeoutFor(const char* escdelay);

class KeyDecoder {
 public:
  struct Options {
    Microseconds escapeTimeout = kEscapeTimeout;
    Microseconds sequenceTimeout = kSequenceTimeout;
    std::vector<TerminalKey> terminalKeys;  // from the terminal's terminfo entry
  };

  KeyDecoder() = default;
  explicit KeyDecoder(Options options) : options_(std::move(options)) {}

  // Feeds bytes that were read at `now`.
  void Push(std::string_view bytes, Microseconds now);
  // Finishes what waited in vain for its rest at `now`: a lone Esc becomes
  // the Esc key, a broken character its trace.
  void Expire(Microseconds now);
  // When Expire will have something to finish, or kForever.
  Microseconds Deadline() const;
  // The next decoded key.
  std::optional<TypedKey> Take();
  bool HasKey() const { return !keys_.empty(); }
  std::size_t KeyCount() const { return keys_.size(); }
  // While set, keys finished are thrown away (typed while the screen could
  // not be seen); keys finished before stay.
  void SetDiscarding(bool discarding) { discarding_ = discarding; }

 private:
  enum class Pending {
    None,
    Escape,      // an Esc alone
    Introducer,  // Esc and the first byte of a string, or an Alt key
    Sequence,    // Esc [ ..., Esc O ..., or the start of a terminfo key
    String,      // inside a terminal's string, up to its end
    Utf8,        // a started UTF-8 character
  };
  enum class Match { None, Prefix, Exact, ExactAndPrefix };

  void PushByte(unsigned char byte, Microseconds now);
  void Start(unsigned char byte, Microseconds now);
  void AfterEscape(unsigned char byte, Microseconds now);
  void InSequence(unsigned char byte, Microseconds now);
  void ReadPastLongSequence(unsigned char byte, Microseconds now);
  void InString(unsigned char byte, Microseconds now);
  void InUtf8(unsigned char byte, Microseconds now);
  // The terminal's own keys first: whether they settle the bytes so far (a
  // key, or the start of one).
  bool SettledByTerminalKeys(Microseconds now);
  void Wait(Pending kind, Microseconds now);
  void Finish();
  // Esc and one byte that is neither a sequence nor a string.
  void EmitEscaped(unsigned char byte, Microseconds now);
  void EmitCharacter(char32_t character);
  void EmitBroken(std::string_view bytes);
  void Emit(const TypedKey& key);
  Match MatchTerminalKey(std::string_view bytes, TypedKey& key) const;

  Options options_;
  Pending pending_ = Pending::None;
  std::string bytes_;          // the pending Esc sequence or UTF-8 character
  bool tooLong_ = false;       // the pending sequence outgrew kLongestReport: read to its end, not kept
  bool stringEscape_ = false;  // a string's last byte was Esc
  Microseconds lastByte_ = 0;
  std::deque<TypedKey> keys_;
  bool discarding_ = false;
};

}  // namespace pc::terminal
