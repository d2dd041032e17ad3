/*
 * Turns a key record from the page into a PC key by one of two routes: a positive code point goes
 * to the host's character lookup, anything else is searched by name in a table. The list of names
 * given to the page is built from that same table, so a new row is both announced and decoded.
 */
#include "pc/web/page_keys.h"

#include <array>
#include <cstring>
#include <string_view>

#include "pc/host/key_codes.h"

namespace pc::web {
namespace {

// The browser's names of the keys (KeyboardEvent.key) that have no
// character of their own.
struct BrowserKey {
  std::string_view name;
  host::NamedKey key;
};
constexpr BrowserKey kBrowserKeys[] = {
    {"Escape", host::NamedKey::Esc},       {"Enter", host::NamedKey::Enter},
    {"Backspace", host::NamedKey::Backspace}, {"Tab", host::NamedKey::Tab},
    {"ArrowUp", host::NamedKey::Up},       {"ArrowDown", host::NamedKey::Down},
    {"ArrowLeft", host::NamedKey::Left},   {"ArrowRight", host::NamedKey::Right},
    {"Home", host::NamedKey::Home},        {"End", host::NamedKey::End},
    {"PageUp", host::NamedKey::PgUp},      {"PageDown", host::NamedKey::PgDn},
    {"Insert", host::NamedKey::Ins},       {"Delete", host::NamedKey::Del},
    {"F1", host::NamedKey::F1},            {"F2", host::NamedKey::F2},
    {"F3", host::NamedKey::F3},            {"F4", host::NamedKey::F4},
    {"F5", host::NamedKey::F5},            {"F6", host::NamedKey::F6},
    {"F7", host::NamedKey::F7},            {"F8", host::NamedKey::F8},
    {"F9", host::NamedKey::F9},            {"F10", host::NamedKey::F10},
};

// Filled at compile time into static storage, so the span PageKeyNames returns stays valid for the
// whole run.
constexpr auto kBrowserKeyNames = [] {
  std::array<std::string_view, std::size(kBrowserKeys)> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kBrowserKeys[i].name;
  return names;
}();

}  // namespace

std::optional<TypedKey> DecodePageKey(const PageKey& key) {
  // The modifiers play no part on this route.
  if (key.codePoint > 0) return host::KeyOfCharacter(static_cast<char32_t>(key.codePoint));
  // The bound keeps the read inside the array even if no NUL ends the name.
  const std::string_view name(key.name, strnlen(key.name, sizeof key.name));
  for (const BrowserKey& browserKey : kBrowserKeys) {
    if (browserKey.name != name) continue;
    // Modifiers 5, for example, is shift (1) plus alt (4), with ctrl false.
    const host::Modifiers held{.shift = (key.modifiers & kModifierShift) != 0,
                               .ctrl = (key.modifiers & kModifierControl) != 0,
                               .alt = (key.modifiers & kModifierAlt) != 0};
    return host::KeyOfNamedKey(browserKey.key, held);
  }
  // An empty name with code point 0 also ends here.
  return std::nullopt;
}

std::span<const std::string_view> PageKeyNames() { return kBrowserKeyNames; }

}  // namespace pc::web
