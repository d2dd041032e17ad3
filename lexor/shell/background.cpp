// The background: grey bands that brighten towards row 13, cut by vertical
// strips, with the status line on row 1 and a blank row 25.
#include "lexor/shell/background.h"

#include <string_view>

#include "lexor/screen/edit.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kShadeChar = 177;   // medium shade
constexpr std::uint8_t kSolidChar = 219;   // full block
constexpr TextAttr kBright = 15;           // white on black
constexpr TextAttr kPlain = 7;             // light grey on black
constexpr std::uint8_t kBandRows = 3;
constexpr std::uint8_t kMiddleRow = 13;
constexpr std::uint8_t kStrips = 8;        // on each side, two per shade
constexpr std::uint8_t kStripsPerShade = 2;

// After the language name: " Lexor" and blanks, 20 characters in all, so
// that with "Spanish" the credit starts in column 28 and ends in column 80.
constexpr std::string_view kProgramTitle = " Lexor              ";
constexpr std::string_view kStatusCredit = "Vocabulary lessons  -  (c) Ubo Language Disks  -  1.0";
static_assert(kProgramTitle.size() == 20);
static_assert(kStatusCredit.size() == 53);

ColourLine StatusLine() {
  ColourLine line;
  line.push_back(kColourCode);
  line.push_back(kBright);
  line += LanguageName;
  line += kProgramTitle;
  line.push_back(kColourCode);
  line.push_back(kPlain);
  line += kStatusCredit;
  return line;
}

}  // namespace

const std::array<TextAttr, 4> BackgroundShades{8, 7, 120, 127};

void DrawBackground() {
  ReadCursorShape(NormalCursor);
  SetCursorShape(HiddenCursor);
  FillRect(1, 1, pc::kScreenRows, pc::kScreenColumns, kBright, kBlank);
  for (std::uint8_t i = 0; i < BackgroundShades.size(); ++i) {
    const auto fromTop = static_cast<std::uint8_t>(kBandRows * i + 1);
    const auto fromBottom = static_cast<std::uint8_t>(pc::kScreenRows - 2 - kBandRows * i);
    FillRect(fromTop, 1, kBandRows, pc::kScreenColumns, BackgroundShades[i], kShadeChar);
    FillRect(fromBottom, 1, kBandRows, pc::kScreenColumns, BackgroundShades[i], kShadeChar);
  }
  FillRect(kMiddleRow, 1, 1, pc::kScreenColumns, kBright, kSolidChar);
  // The strips go on top of row 13; each pair of strips of a shade spans the
  // rows of that shade's bands and everything between them.
  for (std::uint8_t i = 0; i < kStrips; ++i) {
    const auto shade = static_cast<std::uint8_t>(i / kStripsPerShade);
    const auto top = static_cast<std::uint8_t>(kBandRows * shade + 1);
    const auto height = static_cast<std::uint8_t>(pc::kScreenRows - 2 * kBandRows * shade);
    FillRect(top, static_cast<std::uint8_t>(2 * i + 1), height, 1, BackgroundShades[shade], kShadeChar);
    FillRect(top, static_cast<std::uint8_t>(pc::kScreenColumns - 2 * i), height, 1, BackgroundShades[shade],
             kShadeChar);
  }
  FillRect(1, 1, 1, pc::kScreenColumns, kBright, kBlank);
  FillRect(pc::kScreenRows, 1, 1, pc::kScreenColumns, kBright, kBlank);
  WriteColourLine(1, 1, StatusLine());
}

}  // namespace lexor
