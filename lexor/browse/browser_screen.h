#pragma once
// The browser's window: rows 4 to 22, columns 33 to 79, with the list in a
// frame of its own, the translation of the highlighted entry under it and a
// help line on row 25.
#include <cstdint>

#include "lexor/panel/panel_geometry.h"
#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

// The window is the panel (panel_geometry.h). Inside it, the list frame
// and the list lines in that frame.
inline constexpr std::uint8_t kListFrameTop = 6;
inline constexpr std::uint8_t kListFrameLeft = 35;
inline constexpr std::uint8_t kListFrameWidth = 43;
inline constexpr std::uint8_t kFirstListRow = kListFrameTop + 1;
inline constexpr std::uint8_t kListColumn = kListFrameLeft + 1;
inline constexpr std::size_t kListWidth = kListFrameWidth - 2;  // 41
// The translation of the highlighted entry.
inline constexpr std::uint8_t kTranslationTitleRow = 20;
inline constexpr std::uint8_t kTranslationRow = 21;
inline constexpr std::uint8_t kTranslationColumn = kListFrameLeft;
inline constexpr std::size_t kTranslationWidth = kListFrameWidth;  // 43

inline constexpr TextAttr kWindowAttr = 0x2E;       // yellow on green
inline constexpr TextAttr kTitleAttr = 0x2F;        // white on green
inline constexpr TextAttr kHighlightAttr = 0x1F;    // white on blue: the highlight and the translation
inline constexpr TextAttr kListAttr = 0x70;         // black on light grey
inline constexpr TextAttr kSectionChoiceAttr = 0x4F;  // white on red

// The question of which section to learn.
extern const MessageText SectionChoiceText;
// Row 25 while the browser opens, and then in the foreign and English lists
// (each tells what F2 does next).
extern const ColourLine BrowserHelpLine;
extern const ColourLine ForeignModeHelpLine;
extern const ColourLine EnglishModeHelpLine;

// Draws the window, the list frame of ListRows lines and the titles for
// CurrentSection, ShowForeign and SectionName.
void DrawBrowserHeader();
// Draws the ListRows list lines from entry top, with the highlighted entry
// in white on blue; lines past the end of the section are blank.
void DrawBrowserList(const VocabularyEntry* top, const VocabularyEntry* highlighted);

}  // namespace lexor
