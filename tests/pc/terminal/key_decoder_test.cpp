// The key decoder: each terminal's bytes for a key give the PC's key.
#include "pc/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/keyboard.h"

namespace pc::terminal {
namespace {

constexpr std::uint8_t kGrey = 224;

struct KeyCase {
  const char* terminal;
  std::string bytes;
  TypedKey key;
};

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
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

std::vector<TypedKey> Decode(std::string_view bytes, Microseconds at = 0) {
  KeyDecoder decoder;
  decoder.Push(bytes, at);
  decoder.Expire(at + kEscapeTimeout);
  std::vector<TypedKey> keys;
  while (auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

void ExpectKeys(std::string_view bytes, const std::vector<TypedKey>& expected, const std::string& note) {
  EXPECT_EQ(Decode(bytes), expected) << note << " bytes " << Printable(bytes);
}

TEST(KeyDecoder, EscapeSequencesOfEachTerminal) {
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
  };
  for (const KeyCase& c : cases) ExpectKeys(c.bytes, {c.key}, c.terminal);
}

TEST(KeyDecoder, ControlAndPrintableKeys) {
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
  for (const Utf8Case& c : cases) ExpectKeys(c.utf8, {{c.code, 0, c.shift}}, c.utf8);
}

TEST(KeyDecoder, CharactersWithoutCp437AndBrokenUtf8AreDropped) {
  ExpectKeys("\xE2\x82\xAC", {}, "euro sign");
  ExpectKeys("\xF0\x9F\x98\x80", {}, "emoji");
  ExpectKeys("\xC3" "a", {{'a', 30}}, "lead byte broken off by a letter");
  ExpectKeys("\xC0\xA1", {}, "overlong form");
  ExpectKeys("\xA1" "b", {{'b', 48}}, "stray continuation byte");
}

TEST(KeyDecoder, LoneEscArrivesWhenItsTimeoutEnds) {
  KeyDecoder decoder;
  decoder.Push("\x1b", 1000);
  EXPECT_EQ(decoder.Deadline(), 1000 + kEscapeTimeout);
  decoder.Expire(1000 + kEscapeTimeout - 1);
  EXPECT_FALSE(decoder.HasKey()) << "the Esc may still begin a sequence";
  decoder.Expire(1000 + kEscapeTimeout);
  const auto key = decoder.Take();
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, (TypedKey{27, scan::Esc}));
  EXPECT_EQ(decoder.Deadline(), kForever);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheTimeout) {
  KeyDecoder decoder;
  decoder.Push("\x1b", 0);
  decoder.Push("[1;", kEscapeTimeout / 2);
  decoder.Push("5D", kEscapeTimeout - 1);
  const auto key = decoder.Take();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->scan, scan::CtrlLeft);
  EXPECT_FALSE(decoder.HasKey());
}

TEST(KeyDecoder, EscFollowedByOtherKeys) {
  const TypedKey esc{27, scan::Esc};
  ExpectKeys("\x1b\x1b[A", {esc, {kGrey, scan::Up}}, "Esc, then Up in the same read");
  ExpectKeys("\x1b\x1b", {esc, esc}, "Esc twice");
  ExpectKeys("\x1bx", {esc, {'x', 45}}, "Esc, then a letter");
  ExpectKeys("\x1b\r", {esc, {'\r', scan::Enter}}, "Esc, then Enter");

  KeyDecoder decoder;
  decoder.Push("\x1b[", 0);
  decoder.Push("A", kEscapeTimeout + 1);  // too late to belong to the Esc
  std::vector<std::uint8_t> chars;
  while (auto key = decoder.Take()) chars.push_back(key->ch);
  EXPECT_EQ(chars, (std::vector<std::uint8_t>{27, '[', 'A'}));
}

TEST(KeyDecoder, UnknownAndForeignSequencesGiveNoKey) {
  ExpectKeys("\x1b[99~", {}, "unknown number");
  ExpectKeys("\x1b[<0;10;5M", {}, "mouse report");
  ExpectKeys("\x1b[?1;2c", {}, "device attributes report");
  ExpectKeys("\x1b[99~a", {{'a', 30}}, "a key after an unknown sequence");

  // An endless parameter list is given up once it is longer than any key's.
  const std::vector<TypedKey> keys = Decode("\x1b[" + std::string(1000, '1') + "~b");
  ASSERT_FALSE(keys.empty());
  EXPECT_LT(keys.size(), 1000u);
  EXPECT_EQ(keys.back().ch, 'b');
}

}  // namespace
}  // namespace pc::terminal
