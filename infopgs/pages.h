#pragma once
// The texts of the information program: two pages about the practice
// program and an order form.
#include <span>
#include <string_view>

namespace infopgs {

// Page 1: how the practice program is meant to be used.
std::span<const std::string_view> UsagePage();
// Page 2: what this disk holds, the notice on copying, and the closing line.
std::span<const std::string_view> DiskPage();
std::span<const std::string_view> CopyingNotice();
inline constexpr std::string_view kStartFromDos =
    "Enter go to start the program from DOS.  May all your learning be pleasant!  ";
// Page 3: the order form, one text per row (rows 1 to 24).
std::span<const std::string_view> OrderForm();

inline constexpr std::string_view kPage1Prompt = "Press Enter to Continue   ";
inline constexpr std::string_view kPage2Prompt = "Press Enter to Continue  ";
inline constexpr std::string_view kPage3Prompt = "Press ENTER to Continue   ";

}  // namespace infopgs
