/*
 * Finds the items of a run that no typed line can match and tells the learner before the first
 * one. RunNotices tests each answer text with WhyUntypable and passes over an item when one of its
 * accepted answers can be typed. ShowRunNotices then prints all the lines on one screen and waits
 * once.
 */
#include "praxo/run_notices.h"

#include <algorithm>

#include "console/console.h"
#include "praxo/state.h"
#include "praxo/unit_file.h"

namespace praxo {
namespace {

constexpr unsigned char kFirstTypable = ' ';
constexpr unsigned char kDeleteCharacter = 0x7F;
constexpr std::string_view kMarks = "':~";

// As ErrorReturn: its row and column, and its prompt.
constexpr int kNoticeRow = 10;
constexpr int kNoticeColumn = 27;
constexpr int kLastTextRow = 24;
// Columns 27 to 80, both counted: 54 characters.
constexpr std::size_t kNoticeWidth = 80 - kNoticeColumn + 1;
constexpr std::string_view kContinue = "                          Press ENTER to Continue  ";

constexpr std::string_view kItem = "Item ";
constexpr std::string_view kCannotBeTyped = " Cannot Be Typed: ";
constexpr std::string_view kTooLong = " Too Long to Type: ";
constexpr char kQuote = '"';
constexpr std::string_view kCut = "...";

// Every CP437 character from the blank up, but for 127, can come from the
// keyboard.
bool IsTypable(char ch) {
  // Where char is signed, á (0xA0) would be negative and fall below the blank without this cast.
  const auto code = static_cast<unsigned char>(ch);
  return code >= kFirstTypable && code != kDeleteCharacter;
}

// "Item 4 Cannot Be Typed: "5 ?"", the text cut to fit the row.
std::string ItemNotice(std::size_t number, Untypable why, std::string_view answer) {
  std::string notice = std::string(kItem) + std::to_string(number);
  notice += why == Untypable::TooLong ? kTooLong : kCannotBeTyped;
  // The 2 is for the quotes. "Item 4 Cannot Be Typed: " takes 24 of 54, which leaves 28: a text of
  // 30 is shown as its first 25 characters and the three dots.
  const std::size_t room = kNoticeWidth - notice.size() - 2;
  std::string shown(answer.substr(0, room));
  if (answer.size() > room) shown = shown.substr(0, room - kCut.size()) + std::string(kCut);
  return notice + kQuote + shown + kQuote;
}

}  // namespace

Untypable WhyUntypable(std::string_view text, bool hasUnshownCharacters) {
  // Tested before the length, so a text with both troubles is reported for its characters.
  if (hasUnshownCharacters || !std::all_of(text.begin(), text.end(), IsTypable)) return Untypable::Characters;
  // ConvertMarks removes one mark after the first character, so a mark that is to stay is typed
  // twice: "it's" has 4 characters but needs 5 keys. The test for an empty text keeps begin() + 1
  // within the text.
  const std::size_t marks =
      text.empty() ? 0 : static_cast<std::size_t>(std::count_if(text.begin() + 1, text.end(), [](char ch) {
        return kMarks.find(ch) != std::string_view::npos;
      }));
  if (text.size() + marks > console::kMaxEntryLength) return Untypable::TooLong;
  return Untypable::No;
}

std::vector<std::string> RunNotices(const AcceptList& accepted) {
  std::vector<std::string> notices;
  // Goes first, above the items. A list with a fault has no answers, so it cannot spare an item
  // its notice.
  if (accepted.fault) notices.push_back(FaultNotice(*accepted.fault));
  for (std::size_t i = 0; i < PracticeItems.size(); ++i) {
    const std::string& answer = PracticeItems[i].answerText;
    const Untypable why = WhyUntypable(answer, AnswerHasUnshownCharacters(i));
    if (why == Untypable::No) continue;
    const std::vector<std::string_view> others = accepted.AcceptedFor(answer);
    const bool acceptedCanBeTyped = std::any_of(
        others.begin(), others.end(), [](std::string_view other) { return WhyUntypable(other) == Untypable::No; });
    if (!acceptedCanBeTyped) notices.push_back(ItemNotice(i + 1, why, answer));
  }
  return notices;
}

void ShowRunNotices(const std::vector<std::string>& notices) {
  if (notices.empty()) return;
  console::ClearScreen();
  // Every notice and the prompt under them on the screen.
  const int lines = static_cast<int>(notices.size()) + 1;
  // Moves the block up only when it would pass row 24: one notice starts on row 10, while 20
  // notices and the prompt are 21 lines and start on row 4.
  int row = std::clamp(kLastTextRow + 1 - lines, 1, kNoticeRow);
  for (const std::string& notice : notices) {
    console::MoveCursor(row++, kNoticeColumn);
    console::PrintLine(notice);
  }
  console::TextEntry(kContinue);
}

}  // namespace praxo
