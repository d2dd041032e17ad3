#pragma once
// The title: the picture of LEXOR.SCN on a colour display, a box of text on
// any other.
#include <string_view>

#include "lexor/screen/popup.h"

namespace lexor {

// The title picture file: a 7-byte header, then the 4000 bytes of an
// 80 x 25 screen (character, attribute), row 1 first.
inline constexpr std::string_view kTitleFileName = "LEXOR.SCN";
inline constexpr unsigned kTitleHeaderBytes = 7;

// The title box shown when the display is not a colour one.
extern const MessageText TitleText;

// Shows the title; it stays on screen while the vocabulary loads. Does not
// wait for a key. A missing or short title file stops the program with its
// DOS error number.
void ShowTitleScreen();

}  // namespace lexor
