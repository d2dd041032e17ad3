#pragma once
// A key as the page collected it: a typed character (codePoint > 0, after
// the learner's keyboard layout, dead keys or input method made it), or a
// key the browser names ("Enter", "ArrowUp", "F1", ... as in its keydown
// events), with the modifiers held.
#include <cstdint>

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

}  // namespace pc::web
