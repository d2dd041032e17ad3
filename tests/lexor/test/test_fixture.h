#pragma once
// A headless machine with a small store of its own and a key script laid
// out in time, for the screens of the knowledge test.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "lexor/panel/lesson_state.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/clock.h"
#include "tests/support/screen_test.h"

namespace lexor {

namespace knowledge_test {

// The background the panels are wiped back to.
inline constexpr std::uint8_t kBackgroundChar = 177;
inline constexpr std::uint8_t kBackgroundAttr = 0x07;

// Longer than the pause after an answer, so that the next key reaches the next question.
inline constexpr unsigned kAfterAnswerMilliseconds = 2500;

class KnowledgeTestScreen : public test_support::ScreenTest {
 protected:
  KnowledgeTestScreen();
  ~KnowledgeTestScreen() override;

  // A store of words w1 to wN and phrases p1 to pM, in file order, each with
  // the question text "Question <foreign text>".
  void MakeStore(int words, int phrases);
  // The entry at a place of the chain (0 for the first word).
  VocabularyEntry& EntryAt(int place);
  // The entry holding a question number (fails the test when there is none).
  VocabularyEntry& Numbered(int number);
  int StoreSize() const { return static_cast<int>(entries_.size()); }

  // Keys, each one millisecond after the one before; Wait moves on in time.
  void Type(std::string_view keys);
  void Press(std::uint8_t scan);
  void Wait(unsigned milliseconds);
  // Enter, then long enough for the pause after the answer to run out.
  void Answer();
  pc::Microseconds ScriptTime() const { return cursor_; }

  // Whether every cell of a rectangle shows the background again.
  bool ShowsBackground(int top, int left, int height, int width);

  // Runs body on the machine with the display set up and a background saved
  // for the curtain to wipe panels back to. Returns how the run ended
  // (kScriptEnded when the screen waits for a key after the script).
  int RunOnScreen(const std::function<void()>& body);

 private:
  std::deque<VocabularyEntry> entries_;
  pc::Microseconds cursor_ = 0;
};

}  // namespace knowledge_test

}  // namespace lexor
