#pragma once
// Keys as the page hands them over (a typed character, or a key the browser
// names) turned into PC keys.
#include <optional>

#include "pc/front_end.h"
#include "pc/web/page_key.h"

namespace pc::web {

// Nothing for a character code page 437 lacks and for keys the PC has not.
std::optional<TypedKey> DecodePageKey(const PageKey& key);

}  // namespace pc::web
