#pragma once
// The headless front end, for tests: scripted keys, a virtual clock (a wait
// returns at once and moves time on), a speaker that records its tones, and
// the screen readable cell by cell.
//
// While a HeadlessMachine exists it is the current machine: pc calls work
// directly in a test body. Run() runs a whole program on it.
#include <chrono>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pc/front_end.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace pc::headless {

// One wait of the program: when it began, until when at most, and whether a
// key ends it.
struct SleepRecord {
  Microseconds start;
  Microseconds deadline;
  bool wakeOnKey;
};

struct ToneRecord {
  std::uint32_t hz;         // as the program asked for it
  Microseconds start;
  Microseconds duration;    // until the next change of the speaker
};

class HeadlessMachine : public FrontEnd {
 public:
  explicit HeadlessMachine(MachineSettings settings = {});
  ~HeadlessMachine() override;
  HeadlessMachine(const HeadlessMachine&) = delete;
  HeadlessMachine& operator=(const HeadlessMachine&) = delete;

  // Keys. Each is available from the time given (default: at once, in order
  // after the keys already scripted). Text is CP437, each byte typed as a
  // user's key of its character arrives in every front end (pc/host's
  // KeyOfCharacter): printable ASCII as its US key (Shift with a capital
  // letter only), '\r' as Enter, 27 as Esc, 8 as Backspace, the upper half
  // as typed characters (scan 0, Shift with a capital letter).
  void Type(std::string_view cp437);
  void Press(std::uint8_t scan, std::uint8_t ch = 0, bool shift = false);
  void TypeAt(Microseconds when, std::string_view cp437);
  void PressAt(Microseconds when, std::uint8_t scan, std::uint8_t ch = 0, bool shift = false);
  std::size_t KeysLeft() const;

  // Runs a program to its end. When it waits for a key after the script has
  // run out, it is ended with exit code kScriptEnded.
  RunResult Run(const ProgramMain& main, const std::vector<std::string>& args = {});
  static constexpr int kScriptEnded = -1;

  // The screen, 1-based rows and columns.
  std::uint8_t Char(int row, int col) const;
  std::uint8_t Attr(int row, int col) const;
  std::string Text(int row, int col, int length) const;  // CP437
  std::string Row(int row) const;                        // all 80 characters
  int CursorRow() const;     // 1-based
  int CursorColumn() const;  // 1-based
  CursorLook Cursor() const;
  int ShowCount() const;     // how many times the screen was shown
  // Every wait so far, in order.
  const std::vector<SleepRecord>& Sleeps() const { return sleeps_; }

  // The tones so far; a tone still sounding lasts until now.
  std::vector<ToneRecord> Tones() const;
  void SetProgramsAvailable(std::set<std::string> names);  // default: none
  void SetStartTimeOfDay(double secondsSinceMidnight);
  void SetStartDate(std::chrono::sys_days date);  // default: kDosFirstDay

  // FrontEnd
  Microseconds Now() override;
  Wake SleepUntil(Microseconds deadline, bool wakeOnKey) override;
  std::optional<TypedKey> TakeKey() override;
  void Show(const ScreenView& view) override;
  void Speaker(std::uint32_t requestedHz, std::uint16_t divisor) override;
  double StartTimeOfDay() override;
  std::chrono::sys_days StartDate() override;
  bool ProgramExists(std::string_view name) override;

 private:
  struct ScriptedKey {
    Microseconds when;
    TypedKey key;
  };
  MachineSettings settings_;
  Microseconds now_ = 0;
  std::deque<ScriptedKey> script_;
  std::vector<ToneRecord> tones_;
  bool toneSounding_ = false;
  std::set<std::string> programs_;
  double startTimeOfDay_ = 12 * 3600.0;
  std::chrono::sys_days startDate_ = kDosFirstDay;
  int showCount_ = 0;
  std::vector<SleepRecord> sleeps_;
  CursorLook cursor_ = CursorLook::Normal;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace pc::headless
