/*
 * Both accessors return references into the current machine's state, not copies.
 */
#include "pc/screen_memory.h"

#include "pc/machine_state.h"

namespace pc {

ScreenBuffer& ScreenMemory() { return detail::State().screen; }

BiosData& Bios() { return detail::State().bios; }

}  // namespace pc
