// The key decoder: each terminal's bytes for a key give the PC's key.
#include "pc/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "pc/keyboard.h"

namespace pc::terminal {
namespace {

// Feeds byte strings to a KeyDecoder and compares the keys that come out, with the time passed in
// as a number so that timeouts need no waiting. Push takes bytes with their arrival time, Expire
// settles what is still undecided at a later time, and Take hands out finished keys in order.
// Tables without timing go through Decode and ExpectKeys, which do all three on a new decoder;
// tests of split input, deadlines or options drive a decoder themselves. The order matters: a lone
// Esc or a started sequence stays undecided until more bytes or an Expire settle it.
constexpr std::uint8_t kGrey = 224;

// The first field is only a label for failure messages; some tables put the key's name there
// instead of a terminal's. TypedKey holds the character, the scan code and, when given, the shift
// flag.
struct KeyCase {
  const char* terminal;
  std::string bytes;
  TypedKey key;
};

// Makes bytes readable in failure messages: Esc, "[" and "A" become "\e[A", and the byte C3
// becomes "\xC3".
std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    // Plain char may be signed: C3 would then be negative, pass as a control code below 0x20 and
    // be printed with leading F digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1b) {
      text += "\\e";
    } else if (byte < 0x20 || byte >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    } else {
      text += c;
    }
  }
  return text;
}

// Gives the keys of one read on a new decoder, so nothing carries over from an earlier case.
std::vector<TypedKey> Decode(std::string_view bytes, Microseconds at = 0) {
  KeyDecoder decoder;
  decoder.Push(bytes, at);
  // Settles what the end of the bytes leaves open, such as a last Esc or a lead byte with nothing
  // after it. The sequence timeout is the longer of the two, so both have passed.
  decoder.Expire(at + kSequenceTimeout);
  std::vector<TypedKey> keys;
  while (auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

// Compares the whole list, so a surplus key fails as much as a missing or wrong one. An empty list
// means that the bytes must give no key.
void ExpectKeys(std::string_view bytes, const std::vector<TypedKey>& expected, const std::string& note) {
  EXPECT_EQ(Decode(bytes), expected) << note << " bytes " << Printable(bytes);
}

TEST(KeyDecoder, EscapeSequencesOfEachTerminal) {
  // Cursor and editing keys carry 224 as their character, function keys 0. Shift sets the flag,
  // while Ctrl gives a scan code of its own and no flag: CtrlLeft, or 94 for Ctrl+F1 and 98 for
  // Ctrl+F5. In the forms with a semicolon the second number is the modifier: 2 for Shift, 3 for
  // Alt, 5 for Ctrl.
  const KeyCase cases[] = {
      {"xterm", "\x1b[A", {kGrey, scan::Up}},
      {"xterm", "\x1b[B", {kGrey, scan::Down}},
      {"xterm", "\x1b[C", {kGrey, scan::Right}},
      {"xterm", "\x1b[D", {kGrey, scan::Left}},
      {"xterm application", "\x1bOA", {kGrey, scan::Up}},
      {"xterm application", "\x1bOD", {kGrey, scan::Left}},
      {"xterm", "\x1b[H", {kGrey, scan::Home}},
      {"xterm", "\x1b[F", {kGrey, scan::End}},
      {"xterm application", "\x1bOH", {kGrey, scan::Home}},
      {"xterm application", "\x1bOF", {kGrey, scan::End}},
      {"tmux/screen/linux", "\x1b[1~", {kGrey, scan::Home}},
      {"tmux/screen/linux", "\x1b[4~", {kGrey, scan::End}},
      {"rxvt", "\x1b[7~", {kGrey, scan::Home}},
      {"rxvt", "\x1b[8~", {kGrey, scan::End}},
      {"all", "\x1b[2~", {kGrey, scan::Ins}},
      {"all", "\x1b[3~", {kGrey, scan::Del}},
      {"all", "\x1b[5~", {kGrey, scan::PgUp}},
      {"all", "\x1b[6~", {kGrey, scan::PgDn}},
      {"all", "\x1b[Z", {0, scan::Tab, true}},
      {"xterm/tmux/screen", "\x1bOP", {0, scan::F1}},
      {"xterm/tmux/screen", "\x1bOQ", {0, scan::F2}},
      {"xterm/tmux/screen", "\x1bOR", {0, scan::F3}},
      {"xterm/tmux/screen", "\x1bOS", {0, scan::F4}},
      {"rxvt", "\x1b[11~", {0, scan::F1}},
      {"rxvt", "\x1b[14~", {0, scan::F4}},
      {"linux", "\x1b[[A", {0, scan::F1}},
      {"linux", "\x1b[[B", {0, scan::F2}},
      {"linux", "\x1b[[C", {0, scan::F3}},
      {"linux", "\x1b[[D", {0, scan::F4}},
      {"linux", "\x1b[[E", {0, scan::F5}},
      {"all", "\x1b[15~", {0, scan::F5}},
      {"all", "\x1b[17~", {0, scan::F6}},
      {"all", "\x1b[18~", {0, scan::F7}},
      {"all", "\x1b[19~", {0, scan::F8}},
      {"all", "\x1b[20~", {0, scan::F9}},
      {"all", "\x1b[21~", {0, scan::F10}},
      {"xterm Ctrl", "\x1b[1;5D", {kGrey, scan::CtrlLeft}},
      {"xterm Ctrl", "\x1b[1;5C", {kGrey, scan::CtrlRight}},
      {"xterm Ctrl", "\x1b[1;5F", {kGrey, scan::CtrlEnd}},
      {"tmux Ctrl", "\x1b[4;5~", {kGrey, scan::CtrlEnd}},
      {"old xterm Ctrl", "\x1b[5D", {kGrey, scan::CtrlLeft}},
      {"old xterm Ctrl", "\x1bO5C", {kGrey, scan::CtrlRight}},
      {"rxvt Ctrl", "\x1bOd", {kGrey, scan::CtrlLeft}},
      {"rxvt Ctrl", "\x1bOc", {kGrey, scan::CtrlRight}},
      {"rxvt Ctrl", "\x1b[8^", {kGrey, scan::CtrlEnd}},
      {"xterm Shift", "\x1b[1;2A", {kGrey, scan::Up, true}},
      {"rxvt Shift", "\x1b[a", {kGrey, scan::Up, true}},
      {"rxvt Shift", "\x1b[3$", {kGrey, scan::Del, true}},
      {"xterm Shift+F1", "\x1b[1;2P", {0, 84, true}},
      {"xterm Ctrl+F5", "\x1b[15;5~", {0, 98}},
      {"rxvt Ctrl+F1", "\x1b[11^", {0, 94}},
      {"rxvt/linux Shift+F3", "\x1b[25~", {0, 86, true}},
      {"xterm Alt+F10", "\x1b[21;3~", {0, 113}},
      {"xterm keypad", "\x1bOM", {'\r', scan::Enter}},
      {"linux Shift+Tab", "\x1b\t", {0, scan::Tab, true}},
      {"vt100 keypad F5", "\x1bOt", {0, scan::F5}},
      {"vt100 keypad F6", "\x1bOu", {0, scan::F6}},
      {"vt100 keypad F7", "\x1bOv", {0, scan::F7}},
      {"vt100 keypad F8", "\x1bOl", {0, scan::F8}},
      {"vt100 keypad F9", "\x1bOw", {0, scan::F9}},
      {"vt100 keypad F10", "\x1bOx", {0, scan::F10}},
      {"ansi Ins", "\x1b[L", {kGrey, scan::Ins}},
      {"xterm Shift+F3", "\x1b[1;2R", {0, 86, true}},
  };
  for (const KeyCase& c : cases) ExpectKeys(c.bytes, {c.key}, c.terminal);
}

TEST(KeyDecoder, ControlAndPrintableKeys) {
  // A control letter keeps the scan code of its key: Ctrl+A is character 1 with scan code 30, the
  // same 30 as "a" and "A". Both bytes that terminals send for Backspace give one and the same
  // key.
  const KeyCase cases[] = {
      {"Enter", "\r", {'\r', scan::Enter}},
      {"Ctrl+Enter", "\n", {'\n', scan::Enter}},
      {"Tab", "\t", {'\t', scan::Tab}},
      {"Backspace as DEL", "\x7f", {'\b', scan::Backspace}},
      {"Backspace as BS", "\b", {'\b', scan::Backspace}},
      {"Ctrl+A", "\x01", {1, 30}},
      {"Ctrl+Z", "\x1a", {26, 44}},
      {"Space", " ", {' ', scan::Space}},
      {"a", "a", {'a', 30}},
      {"A is shifted", "A", {'A', 30, true}},
      {"Z is shifted", "Z", {'Z', 44, true}},
      {"digit", "1", {'1', 2}},
      {"symbol", "?", {'?', 53}},
  };
  for (const KeyCase& c : cases) ExpectKeys(c.bytes, {c.key}, c.terminal);
}

TEST(KeyDecoder, TypedUtf8BecomesCp437) {
  struct Utf8Case {
    const char* utf8;
    std::uint8_t code;
    bool shift;
  };
  const Utf8Case cases[] = {
      {"á", 160, false}, {"é", 130, false}, {"í", 161, false}, {"ó", 162, false},
      {"ú", 163, false}, {"ü", 129, false}, {"ñ", 164, false}, {"¡", 173, false},
      {"¿", 168, false}, {"Ñ", 165, true},  {"É", 144, true},  {"Ü", 154, true},
  };
  // These characters come with scan code 0, unlike the plain letters above; capitals still set the
  // shift flag.
  for (const Utf8Case& c : cases) ExpectKeys(c.utf8, {{c.code, 0, c.shift}}, c.utf8);
}

TEST(KeyDecoder, CharactersWithoutCp437AreDropped) {
  // The character is well formed, so its three bytes are dropped together and leave no "?", unlike
  // the broken ones in the next test.
  ExpectKeys("\xE2\x82\xAC", {}, "euro sign");
  ExpectKeys("\xF0\x9F\x98\x80", {}, "emoji");
}

// Bytes that make no UTF-8 character are each read as Latin-1 (what a
// terminal that does not send UTF-8 sends), or as '?'.
TEST(KeyDecoder, BrokenUtf8LeavesATrace) {
  const TypedKey question{'?', 53};
  // The literal is split because a hex escape takes every hex digit that follows, and "a" and "b"
  // are hex digits. C3 in Latin-1 is a letter that CP437 lacks, hence the "?"; the "a" that broke
  // the character off is kept as a key.
  ExpectKeys("\xC3" "a", {question, {'a', 30}}, "lead byte broken off by a letter");
  ExpectKeys("\xC0\xA1", {question, {173, 0}}, "overlong form: a C0 byte, then Latin-1 inverted exclamation mark");
  ExpectKeys("\xA1" "b", {{173, 0}, {'b', 48}}, "stray continuation byte: Latin-1 inverted exclamation mark");
  // F1 could begin a four-byte character, but "a" cannot continue it. CP437 has this Latin-1
  // letter, so it comes out as 164 and not as "?".
  ExpectKeys("\xF1" "a", {{164, 0}, {'a', 30}}, "Latin-1 n with tilde");
  ExpectKeys("\xED\xA0\x80", {{161, 0}, {255, 0}, question}, "a surrogate: Latin-1 i acute, no-break space, a control code");
  // E9 could begin a three-byte character, so it is only settled by the Expire in Decode.
  ExpectKeys("\xE9", {{130, 0}}, "Latin-1 e acute, nothing after it");
}

TEST(KeyDecoder, LoneEscArrivesWhenItsTimeoutEnds) {
  KeyDecoder decoder;
  decoder.Push("\x1b", 1000);
  // Deadline tells the caller when to call Expire next: the arrival time plus the timeout, here
  // 1000 plus kEscapeTimeout.
  EXPECT_EQ(decoder.Deadline(), 1000 + kEscapeTimeout);
  decoder.Expire(1000 + kEscapeTimeout - 1);
  EXPECT_FALSE(decoder.HasKey()) << "the Esc may still begin a sequence";
  // The deadline itself already counts as over; one microsecond before it, the Esc was still open.
  decoder.Expire(1000 + kEscapeTimeout);
  const auto key = decoder.Take();
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, (TypedKey{27, scan::Esc}));
  // With nothing undecided there is no time to wake for.
  EXPECT_EQ(decoder.Deadline(), kForever);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheTimeout) {
  KeyDecoder decoder;
  decoder.Push("\x1b", 0);
  decoder.Push("[1;", kEscapeTimeout / 2);
  // The last byte comes one microsecond before the first Esc would have been due. No Expire
  // follows, so the key must be ready as soon as its final byte is in.
  decoder.Push("5D", kEscapeTimeout - 1);
  const auto key = decoder.Take();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->scan, scan::CtrlLeft);
  EXPECT_FALSE(decoder.HasKey());
}

// A second Esc, a control letter or a character beyond ASCII shows that the first Esc was a key of
// its own. ASCII characters that can be typed make it Alt instead, as the next test shows.
TEST(KeyDecoder, EscFollowedByOtherKeys) {
  const TypedKey esc{27, scan::Esc};
  ExpectKeys("\x1b\x1b[A", {esc, {kGrey, scan::Up}}, "Esc, then Up in the same read");
  // The second Esc has nothing after it and comes only through the Expire in Decode.
  ExpectKeys("\x1b\x1b", {esc, esc}, "Esc twice");
  ExpectKeys("\x1b\x01", {esc, {1, 30}}, "Esc, then Ctrl+A");
  ExpectKeys("\x1b\xC3\xB1", {esc, {164, 0}}, "Esc, then a UTF-8 letter");
}

// Alt with a key: the terminal sends Esc and the key's character at once.
TEST(KeyDecoder, EscAndACharacterIsTheAltKey) {
  // Alt gives character 0 with the scan code of the key: Alt+A has the 30 of "a". The digit row
  // has codes of its own, from 120 for 1 to 129 for 0, then 130 and 131. Space is the exception
  // and keeps its character.
  const KeyCase cases[] = {
      {"Alt+A", "\x1b" "a", {0, 30}},
      {"Alt+Z", "\x1b" "z", {0, 44}},
      {"Alt+Shift+A", "\x1b" "A", {0, 30, true}},
      {"Alt+1", "\x1b" "1", {0, 120}},
      {"Alt+0", "\x1b" "0", {0, 129}},
      {"Alt+-", "\x1b-", {0, 130}},
      {"Alt+=", "\x1b=", {0, 131}},
      {"Alt+;", "\x1b;", {0, 39}},
      {"Alt+/", "\x1b/", {0, 53}},
      {"Alt+Space", "\x1b ", {' ', scan::Space}},
      {"Alt+Enter", "\x1b\r", {0, scan::Enter}},
      {"Alt+Backspace", "\x1b\x7f", {0, scan::Backspace}},
  };
  for (const KeyCase& c : cases) ExpectKeys(c.bytes, {c.key}, c.terminal);
}

// Esc [ and Esc O begin sequences, Esc ] and the others strings: alone they
// are Alt keys too, once their wait is over.
TEST(KeyDecoder, SequenceIntroducersAloneAreAltKeys) {
  struct IntroducerCase {
    const char* bytes;
    TypedKey key;
    Microseconds decidedAfter;
  };
  // Esc [ and Esc O may be the start of a key that a slow link has split, so they wait the long
  // timeout. The string introducers are decided after the short one.
  const IntroducerCase cases[] = {
      {"\x1b[", {0, 26}, kSequenceTimeout},
      {"\x1bO", {0, 24, true}, kSequenceTimeout},
      {"\x1b]", {0, 27}, kEscapeTimeout},
      {"\x1bP", {0, 25, true}, kEscapeTimeout},
      {"\x1b_", {0, 130}, kEscapeTimeout},
  };
  for (const IntroducerCase& c : cases) {
    KeyDecoder decoder;
    decoder.Push(c.bytes, 0);
    EXPECT_EQ(decoder.Deadline(), c.decidedAfter) << Printable(c.bytes);
    decoder.Expire(c.decidedAfter - 1);
    EXPECT_FALSE(decoder.HasKey()) << Printable(c.bytes);
    decoder.Expire(c.decidedAfter);
    // Take returns an optional, and an empty one equals no key, so this also proves that a key has
    // come.
    EXPECT_EQ(decoder.Take(), c.key) << Printable(c.bytes);
  }
}

// Over a slow link the bytes of one key arrive apart. A started sequence or
// character waits for its rest; an Esc alone acts at once all the same.
TEST(KeyDecoder, KeysSplitOverASlowLinkArriveWhole) {
  // Longer than the wait of a lone Esc but shorter than that of a started sequence. That is why no
  // first part below is a bare Esc: it would become a key before the second part came.
  constexpr Microseconds kGap = 30 * kMicrosecondsPerMillisecond;
  struct SplitCase {
    std::vector<std::string> parts;  // kGap apart
    TypedKey key;
  };
  const SplitCase cases[] = {
      {{"\x1b[", "A"}, {kGrey, scan::Up}},
      {{"\x1bO", "P"}, {0, scan::F1}},
      {{"\x1b[", "1;", "5D"}, {kGrey, scan::CtrlLeft}},
      {{"\x1b[2", "1", "~"}, {0, scan::F10}},
      {{"\x1b[[", "A"}, {0, scan::F1}},
      {{"\xC3", "\xB1"}, {164, 0}},
      {{"\xE2\x94", "\x80"}, {196, 0}},
  };
  for (const SplitCase& c : cases) {
    KeyDecoder decoder;
    Microseconds at = 0;
    std::string all;
    for (const std::string& part : c.parts) {
      decoder.Push(part, at);
      // Wakes the decoder at the last moment before the next part is due, which must not make it
      // give up what it has.
      decoder.Expire(at + kGap - 1);
      all += part;
      at += kGap;
    }
    EXPECT_EQ(decoder.Take(), c.key) << Printable(all);
    EXPECT_FALSE(decoder.HasKey()) << Printable(all);
  }
}

TEST(KeyDecoder, AStartedSequenceGivesUpAfterItsTimeout) {
  KeyDecoder decoder;
  decoder.Push("\x1b[1;", 0);
  EXPECT_EQ(decoder.Deadline(), kSequenceTimeout);
  decoder.Expire(kSequenceTimeout);
  EXPECT_FALSE(decoder.HasKey()) << "a sequence without its end is no key";
  // The unfinished bytes are gone for good: "x" is read as a key of its own and not as the end of
  // the old sequence.
  decoder.Push("x", kSequenceTimeout + 1);
  EXPECT_EQ(decoder.Take(), (TypedKey{'x', 45}));

  // The timeout is the one the options give (ESCDELAY).
  KeyDecoder patient(KeyDecoder::Options{.sequenceTimeout = 2 * kMicrosecondsPerSecond, .terminalKeys = {}});
  patient.Push("\x1b[", 0);
  // The rest comes after one second, halfway through the two seconds this decoder is given.
  patient.Push("B", kMicrosecondsPerSecond);
  EXPECT_EQ(patient.Take(), (TypedKey{kGrey, scan::Down}));
}

TEST(KeyDecoder, TimeoutsComeFromEscdelay) {
  struct Case {
    const char* escdelay;
    Microseconds escape, sequence;
  };
  // The value is in milliseconds and sets both timeouts: "100" gives 100 ms for each. An unset,
  // empty, negative or non-numeric value leaves the two defaults, which differ.
  const Case cases[] = {
      {nullptr, kEscapeTimeout, kSequenceTimeout},
      {"", kEscapeTimeout, kSequenceTimeout},
      {"soon", kEscapeTimeout, kSequenceTimeout},
      {"-5", kEscapeTimeout, kSequenceTimeout},
      {"1000", kMicrosecondsPerSecond, kMicrosecondsPerSecond},
      {"100", 100 * kMicrosecondsPerMillisecond, 100 * kMicrosecondsPerMillisecond},
      {"5", kEscapeTimeout, kEscapeTimeout},  // never shorter than the quick Esc
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeTimeoutFor(c.escdelay), c.escape) << (c.escdelay ? c.escdelay : "unset");
    EXPECT_EQ(SequenceTimeoutFor(c.escdelay), c.sequence) << (c.escdelay ? c.escdelay : "unset");
  }
}

// Every key a terminal sends as a sequence, each byte `gap` after the one
// before: with ESCDELAY set, the Esc waits that long for the rest too, so
// the key comes whole; unset, an Esc is a key of its own after 25 ms.
TEST(KeyDecoder, KeysByteByByteOverASlowLinkWithAndWithoutEscdelay) {
  // A set, because the terminals share many sequences and each needs testing only once.
  std::set<std::string> sequences;
  for (const char* term : {"xterm-256color", "linux", "rxvt-unicode-256color", "screen", "vt220"}) {
    std::string error;
    const std::optional<TerminalDescription> terminal = DescribeTerminal(term, error);
    ASSERT_TRUE(terminal) << error;
    for (const TerminalKey& key : terminal->keys) {
      // The length is tested first, so that index 1 exists and the substr below does not get a
      // negative length. Keys of another form go in unchanged.
      if (key.bytes.size() < 3 || key.bytes[1] != '[') {
        sequences.insert(key.bytes);
        continue;
      }
      // Also with each of xterm's modifiers: "\e[1;5A", "\e[3;2~".
      const std::string plain = key.bytes.substr(2, key.bytes.size() - 3);
      // A std::string and not a bare literal, since looping over a literal would also visit its
      // closing zero byte.
      for (const char modifier : std::string("12345678")) {
        // `plain` is what stands between "\e[" and the last byte. For "\e[A" it is empty, so
        // modifier 5 gives "1;5" and the sequence "\e[1;5A"; for "\e[3~" it is "3", and modifier 2
        // gives "\e[3;2~". Modifier 1 means none and leaves the sequence as it was.
        const std::string parameter = modifier == '1' ? plain : (plain.empty() ? "1" : plain) + ";" + modifier;
        sequences.insert("\x1b[" + parameter + key.bytes.back());
      }
    }
  }
  // Each with the key it gives when it comes at once.
  std::vector<std::pair<std::string, TypedKey>> keys;
  for (const std::string& bytes : sequences) {
    const std::vector<TypedKey> atOnce = Decode(bytes);
    // Combinations that the decoder does not know, or reads as several keys, have no single key to
    // compare with and are left out.
    if (atOnce.size() == 1) keys.emplace_back(bytes, atOnce.front());
  }
  // Guards against a nearly empty list, with which the loops below would prove little.
  ASSERT_GT(keys.size(), 200u);
  struct Case {
    int gapMilliseconds;
    const char* escdelay;
    bool whole;
  };
  // With 50 ms set and bytes 30 ms apart, a three-byte key takes 60 ms and must still come whole,
  // so the wait has to start again at each byte. At 100 ms apart the same setting runs out before
  // the second byte. Unset, the limit is the quick Esc: 10 ms apart is soon enough, 30 ms is not.
  const Case cases[] = {
      {10, nullptr, true}, {30, nullptr, false}, {100, nullptr, false},
      {10, "1000", true},  {30, "1000", true},   {100, "1000", true},
      {100, "50", false},  {30, "50", true},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.gapMilliseconds) + " ms apart, ESCDELAY " +
                             (c.escdelay != nullptr ? c.escdelay : "unset");
    const Microseconds gap = c.gapMilliseconds * kMicrosecondsPerMillisecond;
    int whole = 0;
    for (const auto& [bytes, key] : keys) {
      // The list of terminal keys stays empty, so the sequences are recognised by their general
      // form alone.
      KeyDecoder decoder(KeyDecoder::Options{EscapeTimeoutFor(c.escdelay), SequenceTimeoutFor(c.escdelay), {}});
      Microseconds at = 0;
      for (const char byte : bytes) {
        // Must come before Push: a deadline that passed since the last byte has to take effect
        // before the new byte can join the sequence.
        decoder.Expire(at);  // the front end's wake at each deadline
        decoder.Push(std::string(1, byte), at);
        at += gap;
      }
      decoder.Expire(at + kMicrosecondsPerSecond);
      std::vector<TypedKey> got;
      while (auto typed = decoder.Take()) got.push_back(*typed);
      // Whole means exactly this one key; the right key with others around it does not count.
      const bool arrivedWhole = got == std::vector<TypedKey>{key};
      whole += arrivedWhole;
      if (c.whole) {
        EXPECT_TRUE(arrivedWhole) << name << ": " << Printable(bytes);
      } else {
        EXPECT_FALSE(arrivedWhole) << name << ": " << Printable(bytes);
        ASSERT_FALSE(got.empty()) << name << ": " << Printable(bytes);
        // Only the first key is checked: the Esc has become a key of its own, and what the bytes
        // after it turn into is left open.
        EXPECT_EQ(got.front(), (TypedKey{27, scan::Esc})) << name << ": the Esc alone, " << Printable(bytes);
      }
    }
    std::cout << name << ": " << whole << " of " << keys.size() << " keys whole\n";
  }
}

// Terminals whose Delete sends DEL (their Backspace sends ^H): their entry's
// kdch1 says so. Elsewhere DEL is Backspace.
TEST(KeyDecoder, DelIsDeleteWhereTheEntrySaysSo) {
  const TypedKey del{kGrey, scan::Del}, backspace{8, scan::Backspace};
  const std::pair<const char*, TypedKey> cases[] = {
      {"cons25", del},         {"scoansi", del}, {"sun", del},   {"interix", del},
      {"xterm-256color", backspace}, {"linux", backspace}, {"vt100", backspace},
  };
  for (const auto& [term, key] : cases) {
    std::string error;
    const std::optional<TerminalDescription> terminal = DescribeTerminal(term, error);
    ASSERT_TRUE(terminal) << error;
    // Only the key list is given; the timeouts keep their defaults.
    KeyDecoder decoder(KeyDecoder::Options{.terminalKeys = terminal->keys});
    // Both bytes go in together, so each case also shows that ^H stays Backspace where DEL means
    // Delete.
    decoder.Push("\x7f\b", 0);
    EXPECT_EQ(decoder.Take(), key) << term << ": DEL";
    EXPECT_EQ(decoder.Take(), backspace) << term << ": ^H";
  }
}

// What a terminal answers to a query is no key, however it is framed.
TEST(KeyDecoder, TerminalRepliesAreSwallowedWhole) {
  // Some replies look much like keys. "\e[5;2R" is a cursor position and is swallowed, while the
  // first table reads "\e[1;2R" as Shift+F3, so the row number makes the difference there.
  const std::pair<const char*, std::string> replies[] = {
      {"OSC colour report ended by BEL", "\x1b]11;rgb:0000/0000/0000\x07"},
      {"OSC colour report ended by ST", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\"},
      {"OSC window title", "\x1b]lxterm\x1b\\"},
      {"DCS setting report", "\x1bP1$r0m\x1b\\"},
      {"DCS terminfo report", "\x1bP1+r436f=323536\x1b\\"},
      {"DCS tertiary attributes", "\x1bP!|00000000\x1b\\"},
      {"APC graphics answer", "\x1b_Gi=1;OK\x1b\\"},
      {"PM", "\x1b^private\x1b\\"},
      {"SOS", "\x1bXstring\x1b\\"},
      {"primary device attributes", "\x1b[?64;1;2;6;22c"},
      // The real emulators' own answers.
      {"xterm 379 DA1, 35 bytes", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c"},
      {"xterm 379 DA2", "\x1b[>41;379;0c"},
      {"xterm XTVERSION", "\x1bP>|XTerm(379)\x1b\\"},
      {"VTE DA1", "\x1b[?65;1;9c"},
      {"VTE DA2", "\x1b[>65;7600;1c"},
      {"kitty DA1", "\x1b[?62;c"},
      {"kitty keyboard flags", "\x1b[?0u"},
      {"foot DA1", "\x1b[?62;4;22;28c"},
      {"konsole DA1", "\x1b[?62;1;4c"},
      {"mlterm DA1", "\x1b[?63;1;2;3;4;7;29c"},
      {"rxvt-unicode DA1", "\x1b[?1;2c"},
      {"Linux console DA1", "\x1b[?6c"},
      {"tmux DA2", "\x1b[>84;0;0c"},
      {"xterm DECRQSS cursor style", "\x1bP1$r2 q\x1b\\"},
      {"every DEC private mode at once",
       "\x1b[?1;2;3;4;5;6;7;8;9;12;25;40;45;47;66;67;69;95;1000;1001;1002;1003;1004;1005;1006;1015;1016;1034;"
       "1035;1036;1037;1039;1040;1041;1042;1043;1044;1046;1047;1048;1049;1050;1051;1052;1053;1060;1061;2004;"
       "2026;2027;2028;2029;2030;2031;9001$y"},
      {"secondary device attributes", "\x1b[>41;390;0c"},
      {"cursor position report", "\x1b[12;40R"},
      {"cursor position report, row 5", "\x1b[5;2R"},
      {"DEC private mode report", "\x1b[?2026;2$y"},
      {"ANSI mode report", "\x1b[4;2$y"},
      {"focus in", "\x1b[I"},
      {"string broken off by CAN", "\x1b]0;title\x18"},
  };
  for (const auto& [name, reply] : replies) {
    // The "a" behind the reply must be the only key: that shows both that nothing of the reply was
    // typed and that the decoder noticed where it ended.
    ExpectKeys(reply + "a", {{'a', 30}}, name);
    // Also when it arrives in pieces.
    KeyDecoder decoder;
    Microseconds at = 0;
    // One byte each millisecond, so no pause comes near a timeout, although a long reply as a
    // whole takes longer than the quick Esc.
    for (const char byte : reply) decoder.Push(std::string(1, byte), at += kMicrosecondsPerMillisecond);
    decoder.Push("b", at += kMicrosecondsPerMillisecond);
    decoder.Expire(at + kSequenceTimeout);
    EXPECT_EQ(decoder.Take(), (TypedKey{'b', 48})) << name << " in pieces";
    EXPECT_FALSE(decoder.HasKey()) << name << " in pieces";
  }
  // An Esc inside a string ends it and begins anew.
  ExpectKeys("\x1b]0;title\x1b[A", {{kGrey, scan::Up}}, "OSC cut short by Up");
  // A string that never ends gives up once nothing more comes.
  KeyDecoder decoder;
  decoder.Push("\x1b]0;title", 0);
  // Once text has followed the introducer, the string has the long timeout, unlike the bare Esc ]
  // above, which is decided after the short one.
  decoder.Expire(kSequenceTimeout);
  decoder.Push("c", kSequenceTimeout + 1);
  EXPECT_EQ(decoder.Take(), (TypedKey{'c', 46}));
}

// A terminal's own terminfo keys come first: they settle what the generic
// forms leave open (vt52's Esc A is Up, elsewhere Alt+Shift+A).
TEST(KeyDecoder, KeysOfTheTerminalsOwnEntry) {
  struct EntryCase {
    const char* term;
    const char* bytes;
    TypedKey key;
  };
  // An entry settles only the sequences it lists: on the vt52 Esc A is Up, but Esc a is still
  // Alt+A. Esc P is F1 there, while on xterm, with nothing after it, it is Alt+Shift+P.
  const EntryCase cases[] = {
      {"vt52", "\x1b" "A", {kGrey, scan::Up}},
      {"vt52", "\x1b" "B", {kGrey, scan::Down}},
      {"vt52", "\x1b" "C", {kGrey, scan::Right}},
      {"vt52", "\x1b" "D", {kGrey, scan::Left}},
      {"vt52", "\x1bP", {0, scan::F1}},
      {"vt52", "\x1bQ", {0, scan::F2}},
      {"vt52", "\x1bR", {0, scan::F3}},
      {"vt52", "\x1b?t", {0, scan::F5}},
      {"vt52", "\x1b?x", {0, scan::F9}},
      {"vt52", "\x1b" "a", {0, 30}},
      {"xterm", "\x1b" "A", {0, 30, true}},
      {"xterm", "\x1bP", {0, 25, true}},
      {"linux", "\x1b\t", {0, scan::Tab, true}},
      {"linux", "\x1b[[A", {0, scan::F1}},
      {"vt100", "\x1bOt", {0, scan::F5}},
      {"vt100", "\x1bOx", {0, scan::F10}},
      {"ansi", "\x1b[L", {kGrey, scan::Ins}},
  };
  for (const EntryCase& c : cases) {
    std::string error;
    const std::optional<TerminalDescription> terminal = DescribeTerminal(c.term, error);
    ASSERT_TRUE(terminal) << error;
    KeyDecoder decoder(KeyDecoder::Options{.sequenceTimeout = kSequenceTimeout, .terminalKeys = terminal->keys});
    decoder.Push(c.bytes, 0);
    // Needed for keys such as xterm's Esc P, which could still be the start of a string until the
    // wait is over.
    decoder.Expire(kSequenceTimeout);
    EXPECT_EQ(decoder.Take(), c.key) << c.term << " " << Printable(c.bytes);
    EXPECT_FALSE(decoder.HasKey()) << c.term << " " << Printable(c.bytes);
  }
}

TEST(KeyDecoder, KeysFinishedWhileDiscardingAreThrownAway) {
  KeyDecoder decoder;
  decoder.Push("a", 0);
  decoder.SetDiscarding(true);
  // Three keys arrive while discarding: "b", Up, and an Esc that is not decided yet.
  decoder.Push("b\x1b[A\x1b", 1);
  // The Esc falls due while discarding is still on and is thrown away with the others. Left
  // undecided, it would still be waiting when "c" arrives.
  decoder.Expire(1 + kEscapeTimeout);
  decoder.SetDiscarding(false);
  decoder.Push("c", 2 + kEscapeTimeout);
  std::vector<std::uint8_t> chars;
  while (auto key = decoder.Take()) chars.push_back(key->ch);
  // The "a" was finished before discarding began, so it stays in the queue and comes out first.
  EXPECT_EQ(chars, (std::vector<std::uint8_t>{'a', 'c'}));
}

TEST(KeyDecoder, UnknownAndForeignSequencesGiveNoKey) {
  ExpectKeys("\x1b[99~", {}, "unknown number");
  ExpectKeys("\x1b[<0;10;5M", {}, "mouse report");
  ExpectKeys("\x1b[?1;2c", {}, "device attributes report");
  ExpectKeys("\x1b[99~a", {{'a', 30}}, "a key after an unknown sequence");

  // A sequence longer than any report is not kept, but read to its end:
  // none of it is typed.
  for (const std::size_t length : {kLongestReport - 3, kLongestReport, std::size_t{1000}, std::size_t{100000}}) {
    // Esc, "[" and "~" add three bytes to the digits, so the first length makes a sequence of
    // exactly kLongestReport bytes and the next one is three bytes over. The "b" must be the only
    // key at either side of that limit.
    const std::string endless = "\x1b[" + std::string(length, '1') + "~b";
    EXPECT_EQ(Decode(endless), (std::vector<TypedKey>{{'b', 48}})) << length << " digits";
    // Broken off by a control key, which stays.
    EXPECT_EQ(Decode("\x1b[" + std::string(length, '1') + "\rb"), (std::vector<TypedKey>{{13, scan::Enter}, {'b', 48}}))
        << length << " digits, then Enter";
  }
}

}  // namespace
}  // namespace pc::terminal
