/*
 * Draws the browser's window in two parts: the frames and titles, which change only with the
 * section or language, and the list lines, which are redrawn on each pass of the browser's loop.
 * Both read ShowForeign and ListRows, so the header must be drawn again after a language switch.
 * The list also relies on the order numbers that RenumberSection sets.
 */
#include "lexor/browse/browse.h"
#include "lexor/browse/browser_screen.h"
#include "lexor/browse/browser_state.h"

namespace lexor {

namespace {

// Narrows without a check: a value above 255 would wrap.
std::uint8_t Byte(std::size_t n) { return static_cast<std::uint8_t>(n); }

// One list line: the text, cut to the line, then blanks to its end.
void DrawListLine(std::uint8_t row, TextAttr attr, const Text& text) {
  // Works on a copy, so the cut leaves the stored entry whole.
  Text shown = text;
  shown.truncate(kListWidth);
  WriteText(row, kListColumn, attr, shown);
  // A 5-letter word leaves 36 blanks from column 41, which wipe a longer text drawn there before.
  FillRect(row, Byte(kListColumn + shown.size()), 1, Byte(kListWidth - shown.size()), attr, ' ');
}

}  // namespace

void DrawBrowserHeader() {
  WaitRetrace();
  DrawFrame(kPanelTop, kPanelLeft, kPanelHeight, kPanelWidth, kWindowAttr, kWindowAttr, DoubleFrame);
  // Titles go over the border, so each follows its frame.
  WriteTextCentred(kPanelTop, kPanelLeft, kPanelRight, kTitleAttr, Text(" Learn ").append(LanguageName).append(" "));
  // Two rows more than the list, for the borders: 12 lines give rows 6 to 19, just above the
  // translation title on row 20.
  DrawFrame(kListFrameTop, kListFrameLeft, Byte(static_cast<std::size_t>(ListRows) + 2), kListFrameWidth, kWindowAttr,
            kWindowAttr, SingleFrame);
  Text listTitle;
  Text translationTitle;
  if (ShowForeign) {
    listTitle = Text(LanguageName).append(" ").append(SectionName);
    translationTitle = "English Translation:";
  } else {
    listTitle = "English Words";  // for the phrases too
    translationTitle = Text(LanguageName).append(" Translation:");
  }
  WriteTextCentred(kListFrameTop, kPanelLeft, kPanelRight, kTitleAttr, Text(" ").append(listTitle).append(" "));
  WriteText(kTranslationTitleRow, kTranslationColumn, kTitleAttr, translationTitle);
}

void DrawBrowserList(const VocabularyEntry* top, const VocabularyEntry* highlighted) {
  const VocabularyEntry* entry = top;
  for (int line = 1; line <= ListRows; ++line) {
    const std::uint8_t row = Byte(static_cast<std::size_t>(kFirstListRow + line - 1));
    if (entry == nullptr) {
      FillRect(row, kListColumn, 1, Byte(kListWidth), kListAttr, ' ');
      continue;
    }
    // Compares addresses, not texts, so two entries with the same word are not both highlighted.
    DrawListLine(row, entry == highlighted ? kHighlightAttr : kListAttr,
                 ShowForeign ? entry->foreignText : entry->englishText);
    // The section's last entry ends the list; the lines after it stay blank.
    entry = entry->orderNumber >= SectionCount[CurrentSection] ? nullptr : entry->next;
  }
}

}  // namespace lexor
