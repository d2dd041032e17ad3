#pragma once
// Keys as the page hands them over (a typed character, or a key the browser
// names) turned into PC keys.
#include <optional>
#include <span>
#include <string_view>

#include "pc/front_end.h"
#include "pc/web/page_key.h"

namespace pc::web {

// Nothing for a character code page 437 lacks and for keys the PC has not.
std::optional<TypedKey> DecodePageKey(const PageKey& key);

// The browser's names (KeyboardEvent.key) of the keys without a character
// that the page hands on: the page takes its list from here (the build
// writes it into page_constants.js). F11 and F12 are left to the browser.
std::span<const std::string_view> PageKeyNames();

}  // namespace pc::web
