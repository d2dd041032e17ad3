#pragma once
// Texts joined by appending each part to one string. GCC 12 warns falsely
// (-Wrestrict) about "text" + a temporary std::string when optimising, as
// the standard operator inserts the literal in front of the temporary;
// appending never moves what is there.
#include <string>

namespace test_support {

template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string joined;
  (joined += ... += parts);
  return joined;
}

}  // namespace test_support
