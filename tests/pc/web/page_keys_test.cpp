// Keys as the web page hands them over: the browser's key names with the
// modifiers held, and typed characters, as PC keys.
#include "pc/web/page_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "pc/keyboard.h"

namespace pc::web {
namespace {

// Feeds DecodePageKey with keys built as the page would fill them in, by name through Named or by
// code point through Typed, and compares the PC key that comes out. A second test runs the page's
// own list of names through the same decoder, so the list and the decoder cannot drift apart.
constexpr std::uint8_t kGrey = 224;

PageKey Named(const char* name, std::int32_t modifiers = 0) {
  PageKey key;
  // Copies at most one byte less than the field holds: a longer name is cut without notice, and
  // the last byte stays as PageKey's initialisation left it.
  std::strncpy(key.name, name, sizeof key.name - 1);
  key.modifiers = modifiers;
  return key;
}

PageKey Typed(char32_t character) {
  PageKey key;
  key.codePoint = static_cast<std::int32_t>(character);
  return key;
}

TEST(PageKeys, TheBrowsersKeysAndCharactersAsPcKeys) {
  const struct {
    const char* what;
    PageKey key;
    // Empty when the key must give no PC key. Otherwise it holds the character, the scan code and,
    // where given, a Shift flag: a, A and Ctrl+A share scan code 30 and differ in the rest.
    std::optional<TypedKey> expected;
  } cases[] = {
      {"Escape", Named("Escape"), TypedKey{27, scan::Esc}},
      {"Enter", Named("Enter"), TypedKey{'\r', scan::Enter}},
      {"Backspace", Named("Backspace"), TypedKey{'\b', scan::Backspace}},
      {"Tab", Named("Tab"), TypedKey{'\t', scan::Tab}},
      {"Shift+Tab", Named("Tab", kModifierShift), TypedKey{0, scan::Tab, true}},
      {"ArrowUp", Named("ArrowUp"), TypedKey{kGrey, scan::Up}},
      {"Control+ArrowLeft", Named("ArrowLeft", kModifierControl), TypedKey{kGrey, scan::CtrlLeft}},
      {"Control+ArrowRight", Named("ArrowRight", kModifierControl), TypedKey{kGrey, scan::CtrlRight}},
      {"PageDown", Named("PageDown"), TypedKey{kGrey, scan::PgDn}},
      {"Insert", Named("Insert"), TypedKey{kGrey, scan::Ins}},
      {"Delete", Named("Delete"), TypedKey{kGrey, scan::Del}},
      {"F1", Named("F1"), TypedKey{0, scan::F1}},
      {"F10", Named("F10"), TypedKey{0, scan::F10}},
      {"a", Typed(U'a'), TypedKey{'a', 30}},
      {"A, typed with Shift", Typed(U'A'), TypedKey{'A', 30, true}},
      {"Ctrl+A as its control code", Typed(1), TypedKey{1, 30}},
      {"ñ", Typed(U'ñ'), TypedKey{0xA4, 0}},
      {"á", Typed(U'á'), TypedKey{0xA0, 0}},
      {"¿", Typed(U'¿'), TypedKey{0xA8, 0}},
      {"€, which code page 437 lacks", Typed(U'€'), std::nullopt},
      {"a key the PC has not", Named("AudioVolumeUp"), std::nullopt},
      {"F11, the browser's full screen", Named("F11"), std::nullopt},
      {"no key at all", PageKey{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodePageKey(c.key), c.expected) << c.what;
}

// The list the page takes its keys from: each a PC key, each name within
// what the page may write into a PageKey.
TEST(PageKeys, EveryKeyNameThePageHandsOnIsAPcKey) {
  constexpr std::size_t kEscToF10 = 24;
  // Without the count, an empty list would pass the loop below unnoticed.
  EXPECT_EQ(PageKeyNames().size(), kEscToF10);
  for (const std::string_view name : PageKeyNames()) {
    // Strictly less, which leaves room for the terminating zero.
    EXPECT_LT(name.size(), sizeof(PageKey::name)) << name;
    // Copied into a std::string first, as a string_view need not end in a zero and Named takes a C
    // string.
    EXPECT_TRUE(DecodePageKey(Named(std::string(name).c_str())).has_value()) << name;
  }
}

}  // namespace
}  // namespace pc::web
