// Lines written in several colours from one string with colour codes.
#include "lexor/screen/display.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {

// Colour lines are cut at the screen's last column, not continued below.
constexpr int kLastColumn = pc::kScreenColumns;

// Characters outside columns 1 to 80 are dropped; their colour codes still
// change LineColour.
void WriteColourLineAt(std::uint8_t row, int column, const ColourLine& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kColourCode) {
      // A line ending inside a colour code has no colour to take.
      if (i + 1 == line.size()) return;
      LineColour = line[i + 1];
      i += 2;
      // The byte after a code is always a character, even a 7.
      if (i == line.size()) return;
    }
    if (column >= 1 && column <= kLastColumn) {
      WriteText(row, static_cast<std::uint8_t>(column), LineColour, Text(line.view().substr(i, 1)));
    }
    ++column;
  }
}

int VisibleLength(const ColourLine& line) {
  int visible = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kColourCode) {
      i += 2;
      if (i >= line.size()) break;
    }
    ++visible;
  }
  return visible;
}

}  // namespace

ColourLine MakeColourLine(std::initializer_list<ColourPart> parts) {
  ColourLine line;
  for (const ColourPart& part : parts) {
    line.push_back(kColourCode);
    line.push_back(part.attr);
    line.append(part.text);
  }
  return line;
}

void WriteColourLine(std::uint8_t row, std::uint8_t col, const ColourLine& line) {
  WriteColourLineAt(row, col, line);
}

void WriteColourLineCentred(std::uint8_t row, std::uint8_t leftCol, std::uint8_t rightCol,
                            const ColourLine& line) {
  WriteColourLineAt(row, leftCol + (rightCol - leftCol + 1) / 2 - VisibleLength(line) / 2, line);
}

}  // namespace lexor
