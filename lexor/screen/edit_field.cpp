// The one-line edit field.
#include "lexor/screen/edit.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/keyboard.h"
#include "pc/video.h"

namespace lexor {

namespace {

constexpr std::uint8_t kFirstPrintable = 32;

// One call of EditField: the field's place, its keys and its working text.
class Field {
 public:
  Field(std::uint8_t row, std::uint8_t col, const Text& text, std::uint8_t maxLen, bool numericOnly,
        const KeySet& allowedChars, const KeySet& exitKeys, bool& changed)
      : row_(row), col_(col), maxLen_(maxLen), numericOnly_(numericOnly), allowedChars_(allowedChars),
        exitKeys_(exitKeys), autoExit_(exitKeys.contains(kExitRight)), changed_(changed), working_(text) {
    working_.truncate(maxLen);
  }

  // Edits until an exit key; returns its code.
  std::uint8_t Run() {
    ShowText();
    position_ = working_.size();
    // A full field starts with the cursor on its last character.
    if (position_ == maxLen_ && maxLen_ > 0) --position_;
    PlaceCursor();
    SetCursorShape(InsertMode ? BlockCursor : NormalCursor);
    // 0 means still editing, so a key with scan code 0 cannot serve as an exit key.
    while (exitCode_ == 0) {
      std::uint8_t ch = 0;
      std::uint8_t scan = 0;
      ReadKeyPress(ch, scan);
      // Tested first so that numericOnly does not refuse these characters; allowedChars_ must
      // still contain them.
      if ((ch >= '0' && ch <= '9') || ch == ',' || ch == '.') {
        TypeIfAllowed(ch);
      } else if (ch >= kFirstPrintable) {
        if (numericOnly_) {
          Beep();
        } else {
          TypeIfAllowed(ch);
        }
      } else {
        HandleKey(scan);
      }
      // Checked after each key: typing into the last cell, or moving behind it with Right or End,
      // leaves the field. If a full text did not start one cell back, even Esc as the first key
      // would come out as kExitRight.
      if (autoExit_ && position_ == maxLen_) exitCode_ = kExitRight;
    }
    return exitCode_;
  }

  const Text& WorkingText() const { return working_; }

 private:
  void ShowText() { WriteTextKeepAttr(row_, col_, working_); }
  void PlaceCursor() {
    // The video call counts from 0: with col_ 10 and position_ 2 the cursor stands in screen
    // column 12, passed as 11.
    pc::SetCursorPosition(static_cast<std::uint8_t>(row_ - 1), static_cast<std::uint8_t>(col_ + position_ - 1));
  }
  // Every cell back to the fill character, attributes kept, then the text.
  void Redraw() {
    // Without the fill, the last character of the longer old text would stay on the screen after a
    // deletion.
    FillRect(row_, col_, 1, maxLen_, KeepAttr, FieldFillChar);
    ShowText();
  }

  void TypeIfAllowed(std::uint8_t ch) {
    if (allowedChars_.contains(ch)) {
      Insert(ch);
    } else {
      Beep();
    }
  }

  void Insert(std::uint8_t ch) {
    changed_ = true;
    if (position_ >= maxLen_) {
      Beep();
      return;
    }
    // From here the new character belongs at index position_ - 1: typing o into cat at position 1
    // gives coat in insert mode and cot otherwise.
    ++position_;
    if (position_ > working_.size()) {
      working_.push_back(ch);
    } else if (InsertMode) {
      working_.insert(position_ - 1, ch);
      // A full field loses its last character: with four cells, cats becomes coats and then coat.
      working_.truncate(maxLen_);
    } else {
      working_.set(position_ - 1, ch);
    }
    ShowText();
    PlaceCursor();
  }

  // Keys without a character (and control characters), by scan code.
  void HandleKey(std::uint8_t scan) {
    switch (scan) {
      case pc::scan::Left:
        if (position_ > 0) {
          --position_;
        } else {
          ExitOrBeep(kExitLeft);
        }
        break;
      case pc::scan::Right:
        if (position_ < working_.size()) {
          ++position_;
        } else {
          ExitOrBeep(kExitRight);
        }
        break;
      case pc::scan::Home: position_ = 0; break;
      case pc::scan::End: position_ = working_.size(); break;
      case pc::scan::Del:
        // Nothing right of the cursor: ignored without a sound.
        if (position_ < working_.size()) {
          changed_ = true;
          working_.erase(position_);
          Redraw();
        }
        break;
      case pc::scan::Backspace:
        if (position_ > 0) {
          changed_ = true;
          working_.erase(position_ - 1);
          Redraw();
          --position_;
        } else if (working_.empty() && autoExit_ && exitKeys_.contains(pc::scan::Backspace)) {
          // Needs both kExitRight and Backspace among the exit keys.
          exitCode_ = pc::scan::Backspace;  // back to a previous field
        } else {
          Beep();
        }
        break;
      case pc::scan::Ins:
        InsertMode = !InsertMode;
        SetCursorShape(InsertMode ? BlockCursor : NormalCursor);
        break;
      case pc::scan::CtrlEnd:
        changed_ = true;
        working_.clear();
        FillRect(row_, col_, 1, maxLen_, KeepAttr, FieldFillChar);
        position_ = 0;
        break;
      // Enter and Esc arrive here too, and end the edit only if exitKeys_ lists them.
      default: ExitOrBeep(scan); break;
    }
    PlaceCursor();
  }

  void ExitOrBeep(std::uint8_t code) {
    if (exitKeys_.contains(code)) {
      exitCode_ = code;
    } else {
      Beep();
    }
  }

  std::uint8_t row_;
  std::uint8_t col_;
  std::uint8_t maxLen_;
  bool numericOnly_;
  const KeySet& allowedChars_;
  const KeySet& exitKeys_;
  bool autoExit_;
  bool& changed_;
  Text working_;
  // Number of characters left of the cursor, from 0 to the length of working_; also the index of
  // the character under the cursor.
  std::size_t position_ = 0;
  std::uint8_t exitCode_ = 0;
};

}  // namespace

// Colours the field once with editAttr; while Run edits, all drawing uses KeepAttr, so that colour
// stays until the closing fill sets doneAttr. Field edits a copy, which replaces text unless Esc
// ended the edit; changed is written directly and stays true after Esc if something was typed.
void EditField(std::uint8_t row, std::uint8_t col, Text& text, std::uint8_t maxLen, bool numericOnly,
               const KeySet& allowedChars, const KeySet& exitKeys, std::uint8_t& exitCode, bool& changed,
               TextAttr doneAttr, TextAttr editAttr) {
  changed = false;
  FillRect(row, col, 1, maxLen, editAttr, FieldFillChar);
  Field field(row, col, text, maxLen, numericOnly, allowedChars, exitKeys, changed);
  exitCode = field.Run();
  // After Esc the caller's text stays as it was.
  if (exitCode != pc::scan::Esc) text = field.WorkingText();
  FillRect(row, col, 1, maxLen, doneAttr, ' ');
  WriteTextKeepAttr(row, col, text);
  if (!InsertMode) SetCursorShape(NormalCursor);
}

}  // namespace lexor
