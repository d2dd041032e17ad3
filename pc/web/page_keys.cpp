#include "pc/web/page_keys.h"

#include <cstring>
#include <string_view>

#include "pc/code_page.h"
#include "pc/keyboard.h"

namespace pc::web {
namespace {

// Stand-in until the shared key-code table is there.
struct NamedKey {
  std::string_view name;
  std::uint8_t ch, scan;
  std::uint8_t ctrlScan;
};
constexpr std::uint8_t kGrey = 224;
constexpr NamedKey kNamedKeys[] = {
    {"Escape", 27, scan::Esc, scan::Esc},
    {"Enter", '\r', scan::Enter, scan::Enter},
    {"Backspace", '\b', scan::Backspace, scan::Backspace},
    {"Tab", '\t', scan::Tab, scan::Tab},
    {"ArrowUp", kGrey, scan::Up, 141},
    {"ArrowDown", kGrey, scan::Down, 145},
    {"ArrowLeft", kGrey, scan::Left, scan::CtrlLeft},
    {"ArrowRight", kGrey, scan::Right, scan::CtrlRight},
    {"Home", kGrey, scan::Home, 119},
    {"End", kGrey, scan::End, scan::CtrlEnd},
    {"PageUp", kGrey, scan::PgUp, 132},
    {"PageDown", kGrey, scan::PgDn, 118},
    {"Insert", kGrey, scan::Ins, 146},
    {"Delete", kGrey, scan::Del, 147},
    {"F1", 0, scan::F1, 94},
    {"F2", 0, scan::F2, 95},
    {"F3", 0, scan::F3, 96},
    {"F4", 0, scan::F4, 97},
    {"F5", 0, scan::F5, 98},
    {"F6", 0, scan::F6, 99},
    {"F7", 0, scan::F7, 100},
    {"F8", 0, scan::F8, 101},
    {"F9", 0, scan::F9, 102},
    {"F10", 0, scan::F10, 103},
};

constexpr std::uint8_t kFirstUpperHalf = 0x80;

}  // namespace

std::optional<TypedKey> DecodePageKey(const PageKey& key) {
  const bool shift = (key.modifiers & kModifierShift) != 0;
  if (key.codePoint > 0) {
    const std::optional<std::uint8_t> code = Cp437FromUnicode(static_cast<char32_t>(key.codePoint));
    if (!code) return std::nullopt;
    if (*code >= kFirstUpperHalf) return TypedKey{*code, 0, shift};
    if (*code >= 1 && *code <= 26 && *code != '\b' && *code != '\t' && *code != '\r') {
      return TypedKey{*code, KeyForCharacter(static_cast<std::uint8_t>('a' + *code - 1)).scan, false};
    }
    const KeyPress press = KeyForCharacter(*code);
    return TypedKey{press.ch, press.scan, *code >= 'A' && *code <= 'Z'};
  }
  const std::string_view name(key.name, strnlen(key.name, sizeof key.name));
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != name) continue;
    if ((key.modifiers & kModifierControl) != 0) return TypedKey{named.ch == kGrey ? kGrey : std::uint8_t{0}, named.ctrlScan, false};
    return TypedKey{named.ch, named.scan, shift};
  }
  return std::nullopt;
}

}  // namespace pc::web
