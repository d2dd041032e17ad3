/*
 * Drives the PC's status ports, cursor, keyboard, speaker and clock through pc:: calls and
 * compares the results with what the headless machine recorded or shows. The fixture supplies a
 * machine, and a test that needs another adapter changes the default settings and hands them to
 * UseMachine. Time is the machine's own, counted in microseconds by pc::Now and moved on by
 * delays, status reads and waits for a key, so exact times can be expected. Keys are scripted
 * through Machine() first and then read back with the calls a program would make.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pc/clock.h"
#include "pc/keyboard.h"
#include "pc/ports.h"
#include "pc/screen_memory.h"
#include "pc/speaker.h"
#include "pc/video.h"
#include "tests/support/screen_test.h"

namespace {

using test_support::ScreenTest;

class Devices : public ScreenTest {};

// The retrace wait a program makes: polls the status port.
void WaitForRetrace(std::uint16_t port) {
  // Each status read moves on to the next change of the bits, so these loops sleep.
  while (pc::InPort(port) & pc::kStatusVerticalRetrace) {
  }
  // Any retrace under way has ended by now, so this loop stops at the start of the next one.
  // Without the first loop, a call made during a retrace would return at once and several calls
  // could fall in the same frame.
  while (!(pc::InPort(port) & pc::kStatusVerticalRetrace)) {
  }
}

TEST_F(Devices, SixtyRetraceWaitsTakeOneSecond) {
  pc::Delay(5);  // start somewhere inside a frame
  const pc::Microseconds start = pc::Now();
  for (int i = 0; i < 60; ++i) WaitForRetrace(0x3DA);
  const pc::Microseconds elapsed = pc::Now() - start;
  // The delay used up 5000 us of the first frame, so the sixtieth retrace, at 1,000,000 us, comes
  // 995,000 us after the start.
  EXPECT_NEAR(static_cast<double>(elapsed), 1e6 - 5000, 2.0);
  const double frames = static_cast<double>(pc::Now()) * 60 / 1e6;
  EXPECT_NEAR(frames, std::round(frames), 0.001) << "a retrace begins on a 1/60 s boundary";
}

// The status reads between two retraces run ahead of the clock; the machine
// sleeps once, to the retrace, instead of a millisecond at a time.
TEST_F(Devices, ARetraceWaitSleepsOnceToTheNextRetrace) {
  pc::Delay(5);
  for (int frame = 0; frame < 3; ++frame) {
    // The delay above may have left sleeps of its own, so only the growth of the list is compared.
    // The ASSERT below also makes sure there is a last record to look at.
    const std::size_t before = Machine().Sleeps().size();
    const pc::Microseconds start = pc::Now();
    WaitForRetrace(0x3DA);
    ASSERT_EQ(Machine().Sleeps().size(), before + 1) << "frame " << frame;
    const pc::headless::SleepRecord& sleep = Machine().Sleeps().back();
    EXPECT_EQ(sleep.start, start);
    EXPECT_EQ(sleep.deadline, pc::Now());
    const double frames = static_cast<double>(pc::Now()) * 60 / 1e6;
    EXPECT_NEAR(frames, std::round(frames), 0.001) << "at the retrace";
  }
}

TEST_F(Devices, StatusPortShowsHorizontalBlanksDuringTheFrame) {
  // The vertical blank takes 45 lines of about 31.75 us, some 1.4 ms, so 3 ms is past it, and the
  // millisecond measured ends long before the frame does at 16.7 ms.
  pc::Delay(3);  // inside the visible part of a frame
  int changes = 0;
  std::uint8_t last = pc::InPort(0x3DA);
  const pc::Microseconds start = pc::Now();
  while (pc::Now() - start < 1000) {
    const std::uint8_t now = pc::InPort(0x3DA);
    // The exclusive or keeps the bits that differ between two reads, so both the start and the end
    // of a blank count as one change.
    if ((now ^ last) & pc::kStatusDisplayDisabled) ++changes;
    last = now;
  }
  // 15.7 kHz lines: about 31 lines in a millisecond, two changes each.
  EXPECT_NEAR(changes, 63, 3);
}

TEST_F(Devices, MonochromeAdapterHasItsOwnPorts) {
  pc::MachineSettings settings = DefaultSettings();
  settings.adapter = pc::Adapter::Monochrome;
  UseMachine(settings);
  EXPECT_EQ(pc::Bios().videoMode, 7);
  EXPECT_EQ(pc::Bios().crtcBase, 0x3B4);
  EXPECT_EQ(pc::EgaInformation(0xFF), 0xFF);
  EXPECT_EQ(pc::InPort(0x3DA), 0xFF);  // no colour adapter answers
  // The wait has to use this adapter's port: 0x3DA reads 0xFF here, with the retrace bit set, and
  // the first loop of WaitForRetrace would not end.
  WaitForRetrace(0x3BA);
}

TEST_F(Devices, EgaAnswersOnlyOnVga) {
  // 0xFF is both the value passed in and the value that comes back when no such adapter answers,
  // so any other result is a real answer.
  EXPECT_NE(pc::EgaInformation(0xFF), 0xFF);
  pc::MachineSettings settings = DefaultSettings();
  settings.adapter = pc::Adapter::Colour;
  UseMachine(settings);
  EXPECT_EQ(pc::EgaInformation(0xFF), 0xFF);
  EXPECT_EQ(pc::Bios().videoMode, 3);
}

// The values written to the two cursor registers, and the look the machine should then show.
struct CursorCase {
  std::uint8_t start, end;
  pc::CursorLook look;
};

TEST_F(Devices, CrtControllerRegistersGiveTheCursorsLook) {
  // Bit 5 of the start register turns the cursor off, which hides it for 0x20 and for 255. A start
  // of 0 alone does not make a block: 0 to 14 does, 0 to 7 is still normal.
  const CursorCase cases[] = {
      {11, 12, pc::CursorLook::Normal}, {6, 7, pc::CursorLook::Normal},  {0, 14, pc::CursorLook::Block},
      {255, 255, pc::CursorLook::Hidden}, {0x20, 0, pc::CursorLook::Hidden}, {0, 7, pc::CursorLook::Normal},
  };
  for (const auto& c : cases) {
    // The first port selects a register and the second writes to it, so each value must follow its
    // own selection.
    pc::OutPort(0x3D4, pc::kCrtcCursorStart);
    pc::OutPort(0x3D5, c.start);
    pc::OutPort(0x3D4, pc::kCrtcCursorEnd);
    pc::OutPort(0x3D5, c.end);
    pc::Delay(1);  // shows the screen
    EXPECT_EQ(Machine().Cursor(), c.look) << int(c.start) << "," << int(c.end);
  }
  // Positions set here count from 0, while the machine reports them from 1: row 11, column 59
  // becomes 12 and 60.
  pc::SetCursorPosition(11, 59);
  pc::Delay(1);
  EXPECT_EQ(Machine().CursorRow(), 12);
  EXPECT_EQ(Machine().CursorColumn(), 60);
}

TEST_F(Devices, WindowClearAndTeletype) {
  // The window takes rows and columns from 0 and includes both corners; the checks count from 1.
  // Columns 2 to 4 are therefore cells 3 to 5, and cell 6 must keep its old attribute.
  pc::ClearWindow(1, 2, 2, 4, 0x1F);
  ExpectAttr(2, 3, 0x1F, 3);
  ExpectAttr(3, 3, 0x1F, 3);
  ExpectAttr(2, 6, 0x07);
  // This is the last cell but one of the bottom row. The scroll after 'B' lifts both letters to
  // row 24, counted from 1, and leaves the cursor at the start of the empty bottom row.
  pc::SetCursorPosition(24, 78);
  pc::TeletypeOutput('A');
  pc::TeletypeOutput('B');  // wraps past the last cell and scrolls
  ExpectText(24, 79, "A");
  ExpectText(24, 80, "B");
  EXPECT_EQ(pc::ReadCursor().row, 24);
  EXPECT_EQ(pc::ReadCursor().column, 0);
}

TEST_F(Devices, KeysComeInOrderWithShiftForCapitals) {
  Machine().Type("aB\r");
  Machine().Press(pc::scan::F2);
  EXPECT_EQ(pc::ReadKey(), (pc::KeyPress{'a', 30}));
  // The shift state belongs to the key read last, not to those still waiting, so it is checked
  // between the reads.
  EXPECT_EQ(pc::ShiftState(), 0);
  EXPECT_EQ(pc::ReadKey(), (pc::KeyPress{'B', 48}));
  EXPECT_NE(pc::ShiftState() & (pc::kShiftLeft | pc::kShiftRight), 0);
  EXPECT_EQ(pc::ReadKey(), (pc::KeyPress{'\r', pc::scan::Enter}));
  EXPECT_TRUE(pc::KeyWaiting());
  EXPECT_EQ(pc::ReadKey().scan, pc::scan::F2);
  EXPECT_FALSE(pc::KeyWaiting());
}

// A scripted byte arrives as the key a user typing its character gives in
// the terminal and the page: Shift only for a capital letter (a terminal
// cannot tell that Shift made "!"), control characters as their keys.
struct ScriptedKeyCase {
  const char* name;
  // Unsigned, because some cases lie above 127; the byte becomes a char only when it is typed.
  std::uint8_t typed;
  pc::KeyPress key;
  bool shift;
};

TEST_F(Devices, ScriptedBytesArriveAsTheKeysOfEveryFrontEnd) {
  // Characters above 127 carry scan code 0. Enter and line feed share a scan code and differ only
  // in the character, while 0x7F changes its character to 8.
  const ScriptedKeyCase cases[] = {
      {"letter", 'a', {'a', 30}, false},
      {"capital", 'B', {'B', 48}, true},
      {"shifted digit-row symbol", '!', {'!', 2}, false},
      {"shifted symbol", '~', {'~', 41}, false},
      {"Enter", '\r', {'\r', pc::scan::Enter}, false},
      {"line feed: Ctrl+Enter", '\n', {'\n', pc::scan::Enter}, false},
      {"Esc", 27, {27, pc::scan::Esc}, false},
      {"backspace", 8, {8, pc::scan::Backspace}, false},
      {"delete: backspace", 0x7F, {8, pc::scan::Backspace}, false},
      {"Ctrl+A", 1, {1, 30}, false},
      {"small n with tilde", 0xA4, {0xA4, 0}, false},
      {"capital N with tilde", 0xA5, {0xA5, 0}, true},
      {"capital E with acute", 0x90, {0x90, 0}, true},
  };
  for (const ScriptedKeyCase& c : cases) {
    Machine().Type(std::string(1, static_cast<char>(c.typed)));
    EXPECT_EQ(pc::ReadKey(), c.key) << c.name;
    EXPECT_EQ(pc::ShiftState() != 0, c.shift) << c.name;
  }
}

TEST_F(Devices, ReadKeyWaitsForAKeyThatComesLater) {
  Machine().TypeAt(2'000'000, "x");
  // Asking for a key does not move the clock; ReadKey does, exactly to the moment the key arrives.
  EXPECT_FALSE(pc::KeyWaiting());
  EXPECT_EQ(pc::ReadKey().ch, 'x');
  EXPECT_EQ(pc::Now(), 2'000'000);
}

TEST_F(Devices, TheWaitingKeyIsToldAndStaysInTheBuffer) {
  EXPECT_EQ(pc::WaitingKey(), std::nullopt);
  Machine().Type("7");
  Machine().Press(pc::scan::Up);
  EXPECT_EQ(pc::WaitingKey(), (pc::KeyPress{'7', 8}));
  EXPECT_EQ(pc::WaitingKey(), (pc::KeyPress{'7', 8}));
  EXPECT_EQ(pc::ReadKey(), (pc::KeyPress{'7', 8}));
  // A key without a character has 0 in its place, so programs must tell it by its scan code.
  EXPECT_EQ(pc::WaitingKey(), (pc::KeyPress{0, pc::scan::Up}));
  EXPECT_EQ(pc::ReadKey().scan, pc::scan::Up);
  EXPECT_EQ(pc::WaitingKey(), std::nullopt);
}

TEST_F(Devices, KeysBeyondTheTypeAheadAreNotLost) {
  // Twenty keys, more than the fifteen that a BIOS keyboard buffer holds.
  Machine().Type("abcdefghijklmnopqrst");
  std::string taken;
  while (pc::KeyWaiting()) taken += static_cast<char>(pc::ReadKey().ch);
  EXPECT_EQ(taken, "abcdefghijklmnopqrst");
}

TEST_F(Devices, SpeakerRecordsTonesAndDelaysKeepTime) {
  pc::Sound(880);
  pc::Delay(60);
  // A new tone ends the one before it, so the first lasts 60 ms and the second starts at 60,000
  // us. The silent delay later counts for the clock but adds no tone.
  pc::Sound(440);
  pc::Delay(60);
  pc::NoSound();
  pc::Delay(1000);
  const auto tones = Machine().Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 880u);
  EXPECT_EQ(tones[0].duration, 60'000);
  EXPECT_EQ(tones[1].start, 60'000);
  EXPECT_EQ(pc::Now(), 1'120'000);
  // Divisors are cut off, not rounded: 1193182 / 440 is 2711.8 and gives 2711.
  EXPECT_EQ(pc::TimerDivisor(440), 2711);
  EXPECT_EQ(pc::TimerDivisor(32767), 36);
}

TEST_F(Devices, TimeOfDayFollowsTheClock) {
  // This is 13:01:01.5, so the half second of delay lands exactly on 13:01:02. The tick count
  // expected below is 853193.6 with its fraction dropped.
  Machine().SetStartTimeOfDay(3600.0 * 13 + 61.5);
  pc::Delay(500);
  const pc::TimeOfDay time = pc::CurrentTime();
  EXPECT_EQ(time.hour, 13);
  EXPECT_EQ(time.minute, 1);
  EXPECT_EQ(time.second, 2);
  // 13:01:02 is 46862 s after midnight, at 1193182 / 65536 ticks a second.
  EXPECT_EQ(pc::TimerTicks(), 853193u);
}

}  // namespace
