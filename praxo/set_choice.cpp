/*
 * Leads the learner from a set number to a running unit. ChooseSet takes the steps in order and
 * simply returns when either number prompt is escaped. FileNumber holds the set number first and
 * is then overwritten with the unit number, while the typed texts stay in SetEntry and UnitEntry
 * to build the file names. The list must be read before the unit prompt, which displays it, and
 * the direction set before RunPractice, because ReadUnit orders the two texts of each item by it.
 */
#include "praxo/set_choice.h"

#include "console/console.h"
#include "praxo/failure.h"
#include "praxo/item_reader.h"
#include "praxo/practice_run.h"
#include "praxo/state.h"
#include "praxo/text_file.h"

namespace praxo {
namespace {

constexpr std::string_view kSetPrompt = "   This disk contains 2 Sets of 20 Units - Select Set Number 1 or 2  ";
constexpr double kFirstSet = 1;
constexpr double kLastSet = 5;

constexpr std::string_view kNotes[] = {
    "   Note 1: Entering ESC (or esc) will Usually Escape the Routine.",
    "   Note 2: Use the Singular and Polite Forms Unless Noted Otherwise.",
    "   Note 3: Use Capitals According to Spanish Rules and to Match the English.",
    "   Note 4: Use the Following Marks or the Keys Defined at Bottom for Accents:",
};
struct Notation {
  std::string_view character;  // CP437
  std::string_view marks;
};
// Only printed on the notes page. Answers are converted by ConvertMarks, so a change here does not
// change what the learner may type.
constexpr Notation kNotationTable[] = {
    {"\xA0", "a'"}, {"\x82", "e'"}, {"\xA1", "i'"}, {"\xA2", "o'"}, {"\xA3", "u'"},
    {"\x81", "u:"}, {"\xA4", "n~"}, {"\xAD", "!'"}, {"\xA8", "?'"},
};
constexpr std::string_view kNotationIndent = "                                 ";
constexpr std::string_view kNoCapitals = "                        Accented Upper Case Are NOT Used";
constexpr std::string_view kNotesContinue = "                           Press ENTER to Continue   ";

constexpr std::string_view kSetListPrefix = "set";
constexpr std::string_view kSetListSuffix = ".lst";

constexpr std::string_view kUnitsHeading = "    The Following Units are Availiable in This Set";
constexpr std::string_view kUnitsHeadingEnd = ":";
constexpr std::string_view kUnitIndent = "    ";
constexpr std::string_view kUnitGap = "  ";
constexpr int kListRows = kSetListSize / 2;
constexpr int kPromptMargin = 3;
constexpr std::string_view kUnitPrompt = "    Select 1 Thru 40 or Enter esc   ";
constexpr double kLowestUnitEntry = 0;
constexpr double kFirstUnit = 1;
constexpr double kLastUnit = 40;

constexpr std::string_view kForward = "    Press ENTER to Continue English - Spanish";
constexpr std::string_view kReversePrompt = "    Enter  R  to Reverse to Spanish - English    ";

// Asks for a set number from 1 to 5; false when the learner escapes.
bool TakeSetEntry() {
  for (;;) {
    console::ClearScreen();
    console::PrintEmptyLine();
    const std::string entry = console::TextEntry(kSetPrompt);
    if (IsEscape(entry)) return false;
    FileNumber = console::NumberValue(entry);
    if (FileNumber >= kFirstSet && FileNumber <= kLastSet) {
      // The text is kept as well as the number, because the file name is built from it: "2" leads
      // to set2.lst.
      SetEntry = entry;
      return true;
    }
  }
}

void ShowNotes() {
  for (const std::string_view note : kNotes) {
    console::PrintEmptyLine();
    console::PrintLine(note);
  }
  for (const Notation& notation : kNotationTable) {
    console::PrintLine(std::string(kNotationIndent) + "for " + std::string(notation.character) + " use " +
                       std::string(notation.marks));
  }
  console::PrintLine(kNoCapitals);
  console::PrintEmptyLine();
  console::TextEntry(kNotesContinue);
}

// Reads up to 20 entries of the chosen set's list into SetList.
void ReadSetList() {
  console::ClearScreen();
  const TextFile file = ReadTextFile(std::string(kSetListPrefix) + SetEntry + std::string(kSetListSuffix));
  // Emptied first, so that a shorter list does not show leftover names from the set chosen before.
  SetList = {};
  ItemReader reader(file.text);
  for (std::string& entry : SetList) {
    std::optional<std::string> item = reader.Next();
    if (!item) Fail(FailureKind::NotAccepted);  // a list without any entry
    entry = std::move(*item);
    // Tested after storing an entry, so a list of fewer than 20 ends here without a failure and
    // the remaining places stay empty.
    if (reader.Exhausted()) break;
  }
}

void ShowUnitList() {
  console::ClearScreen();
  console::PrintEmptyLine();
  console::Print(kUnitsHeading);
  console::PrintLine(kUnitsHeadingEnd);
  console::PrintEmptyLine();
  console::PrintEmptyLine();
  for (int row = 0; row < kListRows; ++row) {
    // The list runs down the left column and then the right: row 0 shows entries 1 and 11, row 9
    // entries 10 and 20.
    console::PrintLine(std::string(kUnitIndent) + SetList[row] + std::string(kUnitGap) + SetList[row + kListRows]);
  }
}

// Asks for a unit from 1 to 40; false when the learner escapes. Entries
// below 0 or above 40 show the list again; from 0 up to 1 only ask again.
bool TakeUnitEntry() {
  for (;;) {
    ShowUnitList();
    for (;;) {
      for (int i = 0; i < kPromptMargin; ++i) console::PrintEmptyLine();
      const std::string entry = console::TextEntry(kUnitPrompt);
      FileNumber = console::NumberValue(entry);
      // Leaves only the inner loop, so the outer one draws the list again: 41 does this, while 0
      // stays inside and just repeats the prompt.
      if (FileNumber < kLowestUnitEntry || FileNumber > kLastUnit) break;
      // The range test comes first, so the escape word ends the choice only if NumberValue gives
      // it a value from 0 to 40. FileNumber has already been overwritten by then.
      if (IsEscape(entry)) return false;
      if (FileNumber >= kFirstUnit) {
        UnitEntry = entry;
        return true;
      }
    }
  }
}

void ChooseDirection() {
  console::PrintLine(kForward);
  const std::string entry = console::TextEntry(kReversePrompt);
  // Set on every pass, so a reversed run does not carry over to the next. Any entry other than R
  // or r, including the escape word, means English to Spanish.
  ReverseDirection = entry == "R" || entry == "r";
  console::PrintEmptyLine();
}

}  // namespace

// No case folding or trimming: "Esc" does not count.
bool IsEscape(const std::string& entry) { return entry == "ESC" || entry == "esc"; }

void ChooseSet() {
  if (!TakeSetEntry()) return;
  ShowNotes();
  ReadSetList();
  if (!TakeUnitEntry()) return;
  ChooseDirection();
  RunPractice();
}

}  // namespace praxo
