/*
 * Builds the section question and the help lines for row 25, the latter from pieces that each
 * carry their own colour. The header's extern declarations give these constants external linkage,
 * so its include must stay.
 */
#include <string_view>

#include "lexor/browse/browser_screen.h"

namespace lexor {

namespace {

constexpr TextAttr kPlain = 0x07;
constexpr TextAttr kBright = 0x0F;

// Only the F2 piece differs between the two modes. The caller's text brings its own leading dash
// and the trailing spaces that part it from ESC.
ColourLine ModeHelpLine(std::string_view translate) {
  return MakeColourLine({{kBright, kUpDownArrows},
                         {kPlain, " - Moves highlight up and down   "},
                         {kBright, "F2"},
                         {kPlain, translate},
                         {kBright, "ESC"},
                         {kPlain, " - Exit"}});
}

}  // namespace

// The keys named here must match the KeySet in ChooseSection.
const MessageText SectionChoiceText{
    " ",
    "Would you like to learn WORDS or PHRASES?",
    " ",
    "       Press <W>, <P> or <ESC>.",
};

// Shown before the loop; the first pass replaces it with a mode line.
const ColourLine BrowserHelpLine = MakeColourLine({{kPlain, "Use "},
                                                   {kBright, kUpDownArrows},
                                                   {kPlain, " to move the highlight up and down. Press "},
                                                   {kBright, "F2"},
                                                   {kPlain, " to toggle language list."}});

// Both name the language "Spanish" whatever LanguageName holds.
const ColourLine ForeignModeHelpLine = ModeHelpLine(" - Translate English to Spanish  ");
const ColourLine EnglishModeHelpLine = ModeHelpLine(" - Translate Spanish to English  ");

}  // namespace lexor
