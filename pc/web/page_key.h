#pragma once
// A key as the page collected it: a typed character (codePoint > 0, after
// the learner's keyboard layout, dead keys or input method made it), or a
// key the browser names ("Enter", "ArrowUp", "F1", ... as in its keydown
// events), with the modifiers held.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pc::web {

inline constexpr int kKeyNameSize = 24;
inline constexpr std::int32_t kModifierShift = 1;
inline constexpr std::int32_t kModifierControl = 2;
inline constexpr std::int32_t kModifierAlt = 4;

struct PageKey {
  std::int32_t codePoint = 0;
  std::int32_t modifiers = 0;
  char name[kKeyNameSize] = {};  // NUL-terminated; empty for a character
};

// page_imports.js writes a PageKey into the module's memory at the offsets
// below, which the build hands it (web/make_page_constants.cpp): 32-bit
// words it can reach as HEAP32, and a byte array.
inline constexpr std::size_t kPageKeyCodePointAt = offsetof(PageKey, codePoint);
inline constexpr std::size_t kPageKeyModifiersAt = offsetof(PageKey, modifiers);
inline constexpr std::size_t kPageKeyNameAt = offsetof(PageKey, name);
static_assert(std::is_standard_layout_v<PageKey>, "the page writes it field by field");
static_assert(sizeof(PageKey::codePoint) == 4 && kPageKeyCodePointAt % 4 == 0, "a HEAP32 word");
static_assert(sizeof(PageKey::modifiers) == 4 && kPageKeyModifiersAt % 4 == 0, "a HEAP32 word");
static_assert(sizeof(PageKey::name) == kKeyNameSize, "the page writes at most this many bytes");

}  // namespace pc::web
