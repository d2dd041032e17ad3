#pragma once
// Building the colour-coded hint lines of the test screens.
#include <initializer_list>
#include <string_view>

#include "lexor/screen/text.h"

namespace lexor {

struct HintPart {
  TextAttr attr;
  std::string_view text;
};

// The parts one after the other, each behind the colour code of its attribute.
inline ColourLine MakeHintLine(std::initializer_list<HintPart> parts) {
  ColourLine line;
  for (const HintPart& part : parts) {
    line.push_back(kColourCode);
    line.push_back(part.attr);
    line += part.text;
  }
  return line;
}

}  // namespace lexor
