// The PC key codes every front end shares.
#include "pc/host/key_codes.h"

#include <gtest/gtest.h>


#include "pc/keyboard.h"

namespace pc::host {
namespace {

// The character byte of the arrow and editing keys. With Alt held, and for the function keys, that
// byte is 0 instead, as the cases show.
constexpr std::uint8_t kGrey = 224;

TEST(KeyCodes, NamedKeysWithTheModifiersHeld) {
  const Modifiers none, shift{.shift = true}, ctrl{.ctrl = true}, alt{.alt = true};
  // Function keys have a run of ten scan codes for each modifier. Ctrl starts at 94 for F1, so
  // Ctrl+F5 is 94 + 4 = 98; Alt starts at 104, so Alt+F10 is 104 + 9 = 113.
  const struct {
    const char* name;
    NamedKey key;
    Modifiers held;
    // The third value is the shift flag, false when left out. It is kept apart from the scan code,
    // so Ctrl+Shift+Right has the Ctrl scan code and the flag.
    TypedKey expected;
  } cases[] = {
      {"Up", NamedKey::Up, none, {kGrey, scan::Up}},
      {"Shift+Up", NamedKey::Up, shift, {kGrey, scan::Up, true}},
      {"Alt+Up", NamedKey::Up, alt, {0, 152}},
      {"Ctrl+Left", NamedKey::Left, ctrl, {kGrey, scan::CtrlLeft}},
      {"Ctrl+Shift+Right", NamedKey::Right, {.shift = true, .ctrl = true}, {kGrey, scan::CtrlRight, true}},
      {"Ctrl+End", NamedKey::End, ctrl, {kGrey, scan::CtrlEnd}},
      {"Del", NamedKey::Del, none, {kGrey, scan::Del}},
      {"F1", NamedKey::F1, none, {0, scan::F1}},
      {"Shift+F1", NamedKey::F1, shift, {0, 84, true}},
      {"Ctrl+F5", NamedKey::F5, ctrl, {0, 98}},
      {"Alt+F10", NamedKey::F10, alt, {0, 113}},
      {"F12", NamedKey::F12, none, {0, 134}},
      {"Tab", NamedKey::Tab, none, {'\t', scan::Tab}},
      {"Shift+Tab", NamedKey::Tab, shift, {0, scan::Tab, true}},
      {"Enter", NamedKey::Enter, none, {'\r', scan::Enter}},
      {"Ctrl+Enter", NamedKey::Enter, ctrl, {'\n', scan::Enter}},
      {"Alt+keypad Enter", NamedKey::KeypadEnter, alt, {0, 166}},
      {"Esc", NamedKey::Esc, none, {27, scan::Esc}},
      {"Backspace", NamedKey::Backspace, none, {'\b', scan::Backspace}},
      {"Ctrl+Backspace", NamedKey::Backspace, ctrl, {127, scan::Backspace}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyOfNamedKey(c.key, c.held), c.expected) << c.name;
}

TEST(KeyCodes, TypedCharacters) {
  // A control character carries the scan code of its letter: Ctrl+A is character 1 with scan 30,
  // the same key as "a". Accented letters have their code page 437 byte and scan 0.
  const struct {
    const char* name;
    char32_t character;
    TypedKey expected;
  } cases[] = {
      {"a", U'a', {'a', 30}},
      {"A is shifted", U'A', {'A', 30, true}},
      {"digit", U'1', {'1', 2}},
      {"symbol", U'?', {'?', 53}},
      {"space", U' ', {' ', scan::Space}},
      {"CR is Enter", U'\r', {'\r', scan::Enter}},
      {"LF is Ctrl+Enter", U'\n', {'\n', scan::Enter}},
      {"tab", U'\t', {'\t', scan::Tab}},
      {"BS is Backspace", U'\b', {'\b', scan::Backspace}},
      {"DEL is Backspace", U'\x7f', {'\b', scan::Backspace}},
      {"ESC", U'\x1b', {27, scan::Esc}},
      {"Ctrl+A", U'\x01', {1, 30}},
      {"Ctrl+Z", U'\x1a', {26, 44}},
      {"Ctrl+@", U'\0', {0, 3}},
      {"Ctrl+\\", U'\x1c', {28, 43}},
      {"Ctrl+-", U'\x1f', {31, 12}},
      {"a with acute", U'á', {160, 0}},
      {"n with tilde", U'ñ', {164, 0}},
      {"capital N with tilde is shifted", U'Ñ', {165, 0, true}},
      {"capital E with acute is shifted", U'É', {144, 0, true}},
      {"inverted question mark", U'¿', {168, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyOfCharacter(c.character), c.expected) << c.name;
}

TEST(KeyCodes, CharactersCodePage437LacksAreNoKey) {
  // Code page 437 does draw the last two, but at 1 and 127, which as typed characters already mean
  // Ctrl+A and DEL.
  for (const char32_t character : {U'€', U'×', U'\U0001F600', U'☺', U'⌂'}) {
    EXPECT_FALSE(KeyOfCharacter(character).has_value()) << static_cast<unsigned>(character);
  }
}

TEST(KeyCodes, KeysPrintReadablyInTestMessages) {
  // The character is quoted only when it is printable ASCII, and shift is named only when set.
  EXPECT_EQ(testing::PrintToString(TypedKey{'A', 30, true}), "{ch 65 'A', scan 30, shift}");
  EXPECT_EQ(testing::PrintToString(TypedKey{kGrey, scan::Up}), "{ch 224, scan 72}");
  EXPECT_EQ(testing::PrintToString(KeyPress{'\r', scan::Enter}), "{ch 13, scan 28}");
}

}  // namespace
}  // namespace pc::host
