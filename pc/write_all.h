#pragma once
// The one way the package writes bytes to a descriptor: all of them.
#include <string_view>

namespace pc {

// Writes all of `bytes` to `descriptor`: again after an interruption and,
// on a descriptor that another program left non-blocking, once it takes
// more. 0 when every byte was written, else the errno of the failure (EIO
// for a write that took nothing). Safe in a signal handler: it calls only
// write() and poll().
int WriteAll(int descriptor, std::string_view bytes);

}  // namespace pc
