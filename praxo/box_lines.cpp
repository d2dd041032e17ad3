/*
 * Builds the frame lines as fixed-width strings of blanks, overwritten in place.
 */
#include "praxo/box_lines.h"

namespace praxo {
namespace {

constexpr int kLineLength = 65;
constexpr int kFirstFrameColumn = 15;
constexpr std::string_view kSide = "SS";
constexpr int kRightSideColumn = kLineLength - 1;  // "SS" in columns 64-65

}  // namespace

std::string BoxEdgeLine() {
  std::string line(kLineLength, ' ');
  // Columns count from 1 and string positions from 0; 65 - 15 + 1 gives 51 letters.
  line.replace(kFirstFrameColumn - 1, kLineLength - kFirstFrameColumn + 1, kLineLength - kFirstFrameColumn + 1, 'S');
  return line;
}

std::string BoxSideLine(std::initializer_list<PlacedText> texts) {
  std::string line(kLineLength, ' ');
  line.replace(kFirstFrameColumn - 1, kSide.size(), kSide);
  line.replace(kRightSideColumn - 1, kSide.size(), kSide);
  // Replaces as many characters as the text has, so the length holds while texts end by column 65.
  for (const PlacedText& placed : texts) line.replace(placed.column - 1, placed.text.size(), placed.text);
  return line;
}

}  // namespace praxo
