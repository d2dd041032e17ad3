#pragma once
// The frame of letters S that the title and the menu are printed in: lines
// of 65 characters, 14 blanks, then the frame from column 15 to 65.
#include <initializer_list>
#include <string>
#include <string_view>

namespace praxo {

// A text placed in a side line at a screen column (1-based).
struct PlacedText {
  int column;
  std::string_view text;
};

// The top and bottom line: 51 letters S in columns 15 to 65.
std::string BoxEdgeLine();
// A side line ("SS" in columns 15-16 and 64-65) with the texts placed in it.
std::string BoxSideLine(std::initializer_list<PlacedText> texts = {});

// "¡Ubo!" in CP437 (¡ is 173).
inline constexpr std::string_view kUbo = "\xAD" "Ubo!";

}  // namespace praxo
