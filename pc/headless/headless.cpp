/*
 * A FrontEnd that runs on scripted keys and a clock that is just a number. The key methods fill a
 * script sorted by time, SleepUntil jumps the clock to the next due key or the deadline, and
 * TakeKey hands out keys whose time has come. SleepUntil alone moves the clock, so sleeps and
 * tones get repeatable times. The screen readers look straight into the machine's screen memory,
 * while the cursor is the one last passed to Show.
 */
#include "pc/headless/headless.h"

#include <algorithm>

#include "pc/code_page.h"
#include "pc/host/key_codes.h"
#include "pc/screen_memory.h"

namespace pc::headless {
namespace {

// A script's byte arrives as the key a user typing its character gives in
// every front end: through pc/host's key table.
TypedKey KeyForScriptCharacter(std::uint8_t ch) {
  return host::KeyOfCharacter(UnicodeOfText(ch)).value_or(TypedKey{ch, 0, false});
}

std::size_t CellOffset(int row, int col) {
  // Both arguments start at 1, and a cell is two bytes, character then attribute: row 2, column 3
  // gives (80 + 2) * 2 = 164.
  return static_cast<std::size_t>(((row - 1) * kScreenColumns + (col - 1)) * 2);
}

}  // namespace

HeadlessMachine::HeadlessMachine(MachineSettings settings) : settings_(std::move(settings)) {
  InstallMachine(*this, settings_);
}

HeadlessMachine::~HeadlessMachine() { RemoveMachine(*this); }

void HeadlessMachine::TypeAt(Microseconds when, std::string_view cp437) {
  for (char c : cp437) {
    const TypedKey key = KeyForScriptCharacter(static_cast<std::uint8_t>(c));
    PressAt(when, key.scan, key.ch, key.shift);
  }
}

void HeadlessMachine::Type(std::string_view cp437) {
  TypeAt(script_.empty() ? now_ : std::max(now_, script_.back().when), cp437);
}

void HeadlessMachine::Press(std::uint8_t scan, std::uint8_t ch, bool shift) {
  PressAt(script_.empty() ? now_ : std::max(now_, script_.back().when), scan, ch, shift);
}

// SleepUntil and TakeKey look only at the front of the script, so it must stay sorted by time.
void HeadlessMachine::PressAt(Microseconds when, std::uint8_t scan, std::uint8_t ch, bool shift) {
  // Keep the script in time order; keys of the same moment keep their order.
  const auto at = std::upper_bound(script_.begin(), script_.end(), when,
                                   [](Microseconds t, const ScriptedKey& key) { return t < key.when; });
  script_.insert(at, ScriptedKey{when, TypedKey{ch, scan, shift}});
}

std::size_t HeadlessMachine::KeysLeft() const { return script_.size(); }

RunResult HeadlessMachine::Run(const ProgramMain& main, const std::vector<std::string>& args) {
  return RunProgram(*this, settings_, main, args);
}

std::uint8_t HeadlessMachine::Char(int row, int col) const { return ScreenMemory()[CellOffset(row, col)]; }

std::uint8_t HeadlessMachine::Attr(int row, int col) const { return ScreenMemory()[CellOffset(row, col) + 1]; }

std::string HeadlessMachine::Text(int row, int col, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int cell = (row - 1) * kScreenColumns + (col - 1) + i;
    // The text runs on into the next row but stops at the end of the screen: from column 79 of the
    // last row, length 5 gives two characters.
    if (cell >= kScreenRows * kScreenColumns) break;
    text += static_cast<char>(ScreenMemory()[static_cast<std::size_t>(cell) * 2]);
  }
  return text;
}

std::string HeadlessMachine::Row(int row) const { return Text(row, 1, kScreenColumns); }

int HeadlessMachine::CursorRow() const { return cursorRow_ + 1; }
int HeadlessMachine::CursorColumn() const { return cursorColumn_ + 1; }
CursorLook HeadlessMachine::Cursor() const { return cursor_; }
int HeadlessMachine::ShowCount() const { return showCount_; }

std::vector<ToneRecord> HeadlessMachine::Tones() const {
  std::vector<ToneRecord> tones = tones_;
  // The open tone's stored duration stays 0 until Speaker closes it, so its length so far is
  // filled in on the copy.
  if (toneSounding_ && !tones.empty()) tones.back().duration = now_ - tones.back().start;
  return tones;
}

void HeadlessMachine::SetProgramsAvailable(std::set<std::string> names) { programs_ = std::move(names); }
void HeadlessMachine::SetStartTimeOfDay(double secondsSinceMidnight) { startTimeOfDay_ = secondsSinceMidnight; }
void HeadlessMachine::SetStartDate(std::chrono::sys_days date) { startDate_ = date; }

Microseconds HeadlessMachine::Now() { return now_; }

Wake HeadlessMachine::SleepUntil(Microseconds deadline, bool wakeOnKey) {
  sleeps_.push_back({now_, deadline, wakeOnKey});
  if (wakeOnKey && !script_.empty()) {
    // With the clock at 100 and a deadline of 500, a key due at 300 moves it to 300 and gives Key;
    // one due at 700 moves it to 500 and gives Deadline. The outer max keeps an overdue key or a
    // past deadline from turning the clock back.
    now_ = std::max(now_, std::min(deadline, script_.front().when));
    return {script_.front().when <= now_ ? WakeReason::Key : WakeReason::Deadline};
  }
  // Waiting for a key that the script will never give: the test is over.
  if (deadline == kForever) return {WakeReason::EndRequested, kScriptEnded};
  now_ = std::max(now_, deadline);
  return {WakeReason::Deadline};
}

std::optional<TypedKey> HeadlessMachine::TakeKey() {
  if (script_.empty() || script_.front().when > now_) return std::nullopt;
  const TypedKey key = script_.front().key;
  script_.pop_front();
  return key;
}

void HeadlessMachine::Show(const ScreenView& view) {
  ++showCount_;
  cursor_ = view.cursor;
  cursorRow_ = view.cursorRow;
  cursorColumn_ = view.cursorColumn;
}

void HeadlessMachine::Speaker(std::uint32_t requestedHz, std::uint16_t) {
  if (toneSounding_) {
    tones_.back().duration = now_ - tones_.back().start;
    // A tone replaced at the moment it began took no time, so it leaves no record. While
    // toneSounding_ is set, the last record is the open one.
    if (tones_.back().duration == 0) tones_.pop_back();
  }
  toneSounding_ = requestedHz != 0;
  if (toneSounding_) tones_.push_back({requestedHz, now_, 0});
}

double HeadlessMachine::StartTimeOfDay() { return startTimeOfDay_; }

std::chrono::sys_days HeadlessMachine::StartDate() { return startDate_; }

bool HeadlessMachine::ProgramExists(std::string_view name) { return programs_.contains(std::string(name)); }

}  // namespace pc::headless
