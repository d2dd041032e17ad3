#include "console/entry.h"

#include <algorithm>

#include "console/function_keys.h"
#include "console/number.h"
#include "console/screen.h"
#include "console/text_area.h"
#include "pc/keyboard.h"

namespace console {
namespace {

constexpr std::uint8_t kEnter = '\r';
// Ctrl+Enter gives a line feed on the Enter key; so does the keypad Enter
// through tmux. Either ends the line as Enter does.
constexpr std::uint8_t kLineFeed = '\n';
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kFirstPrintable = ' ';
constexpr std::uint8_t kDeleteCharacter = 127;
// The grey keys of an enhanced keyboard give this character with their scan
// code; typed as a character (scan 0) it is the letter alpha.
constexpr std::uint8_t kGreyKeyCharacter = 224;

bool EndsTheLine(const pc::KeyPress& key) {
  return key.ch == kEnter || (key.ch == kLineFeed && key.scan == pc::scan::Enter);
}

bool IsKeyWithoutCharacter(const pc::KeyPress& key) {
  return key.ch == 0 || (key.ch == kGreyKeyCharacter && key.scan != 0);
}

// One line being typed, drawn from where the cursor stood when it began.
class LineEditor {
 public:
  LineEditor() {
    ResolvePendingWrap();
    startRow_ = TextCursor().row;
    startColumn_ = TextCursor().column;
  }

  std::string Read() {
    Draw();
    for (;;) {
      const pc::KeyPress key = pc::ReadKey();
      if (EndsTheLine(key)) break;
      Handle(key);
      Draw();
    }
    Finish();
    return text_;
  }

 private:
  void Handle(const pc::KeyPress& key) {
    if (IsKeyWithoutCharacter(key)) {
      HandleMovement(key.scan);
    } else if (key.ch == kBackspace) {
      if (caret_ > 0) text_.erase(--caret_, 1);
    } else if (key.ch >= kFirstPrintable && key.ch != kDeleteCharacter) {
      Insert(std::string(1, static_cast<char>(key.ch)));
    }
  }

  void HandleMovement(std::uint8_t scan) {
    if (const std::string* typed = FunctionKeyText(scan)) {
      Insert(*typed);
      return;
    }
    switch (scan) {
      case pc::scan::Left:
        if (caret_ > 0) --caret_;
        break;
      case pc::scan::Right:
        if (caret_ < text_.size()) ++caret_;
        break;
      case pc::scan::Home:
        caret_ = 0;
        break;
      case pc::scan::End:
        caret_ = text_.size();
        break;
      case pc::scan::Del:
        if (caret_ < text_.size()) text_.erase(caret_, 1);
        break;
      default:
        break;
    }
  }

  void Insert(const std::string& typed) {
    for (const char ch : typed) {
      if (text_.size() >= kMaxEntryLength) return;
      text_.insert(caret_++, 1, ch);
    }
  }

  // Row and column of a character of the line (index 0 is the first).
  Cursor PlaceOf(std::size_t index) const {
    const int offset = startColumn_ - 1 + static_cast<int>(index);
    return {startRow_ + offset / kColumns, offset % kColumns + 1};
  }

  void Draw() {
    // The place after the last character must be on the screen too: the
    // cursor stands there while typing at the end.
    while (PlaceOf(text_.size()).row > TextRows()) {
      ScrollTextArea();
      --startRow_;
    }
    const std::size_t cells = std::max(text_.size(), drawn_);
    for (std::size_t i = 0; i < cells; ++i) {
      const Cursor place = PlaceOf(i);
      const std::uint8_t ch = i < text_.size() ? static_cast<std::uint8_t>(text_[i]) : ' ';
      WriteCell(place.row, place.column, ch);
    }
    drawn_ = text_.size();
    TextCursor() = PlaceOf(caret_);
    ShowCursor();
  }

  void Finish() {
    const std::size_t last = text_.empty() ? 0 : text_.size() - 1;
    TextCursor() = Cursor{PlaceOf(last).row, 1};
    NextRow();
    ShowCursor();
  }

  int startRow_ = 1;
  int startColumn_ = 1;
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t drawn_ = 0;
};

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void PrintPrompt(std::string_view prompt, EntryForm form) {
  Print(prompt);
  if (form == EntryForm::Question) Print(kQuestionMark);
}

}  // namespace

std::string TextEntry(std::string_view prompt, EntryForm form) {
  PrintPrompt(prompt, form);
  return TrimBlanks(LineEditor().Read());
}

double NumberEntry(std::string_view prompt, EntryForm form) {
  for (;;) {
    PrintPrompt(prompt, form);
    if (const auto number = ParseNumber(LineEditor().Read())) return *number;
    PrintLine(kNotANumber);
  }
}

std::string LineEntry() { return LineEditor().Read(); }

}  // namespace console
