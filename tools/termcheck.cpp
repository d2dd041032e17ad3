// termcheck: shows whether a terminal draws the emulated PC right.
//
// The 256 characters of code page 437 as a 16 x 16 table, every foreground
// on every background both steady and blinking, and for each key pressed its
// character code and scan code, with a short tone. Esc twice in a row ends.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.h"
#include "pc/keyboard.h"
#include "pc/screen_memory.h"
#include "pc/speaker.h"
#include "pc/terminal/terminal.h"
#include "pc/video.h"

namespace {

constexpr std::uint8_t kTitleAttr = 0x1F;   // bright white on blue
constexpr std::uint8_t kLabelAttr = 0x0E;   // yellow on black
constexpr std::uint8_t kGlyphAttr = 0x07;   // light grey on black
constexpr std::uint8_t kKeyAttr = 0x0F;     // bright white on black
constexpr std::uint8_t kOldKeyAttr = 0x08;  // dark grey on black
constexpr std::uint8_t kHintAttr = 0x30;    // black on cyan
constexpr std::uint8_t kBlinkBit = 0x80;

constexpr int kTitleRow = 0;
constexpr int kHeaderRow = 2;
constexpr int kTableRow = 3;  // first of the 16 rows of both tables
constexpr int kTableSize = 16;
constexpr int kLegendRow = kTableRow + kTableSize;
constexpr int kKeyRow = 21;  // the last key, the older ones below it
constexpr int kKeysShown = 3;
constexpr int kKeyTextColumn = 10;
constexpr int kHintRow = pc::kScreenRows - 1;  // the last row

constexpr int kGlyphColumn = 3;  // glyphs every second column from here
constexpr int kColourLabelColumn = 37;  // "fg", with the foreground digits one right of it
constexpr int kColourColumn = 40;  // a block of 5 columns for each background
constexpr int kColourBlockWidth = 5;
constexpr int kBackgrounds = 8;

constexpr unsigned kToneHz = 880;
constexpr unsigned kToneMilliseconds = 40;
constexpr std::uint8_t kHiddenCursorStart = 0x20;

void Put(int row, int column, std::string_view cp437, std::uint8_t attr) {
  pc::ScreenBuffer& screen = pc::ScreenMemory();
  for (const char ch : cp437) {
    if (column >= pc::kScreenColumns) return;
    const int offset = (row * pc::kScreenColumns + column) * 2;
    screen[offset] = static_cast<std::uint8_t>(ch);
    screen[offset + 1] = attr;
    ++column;
  }
}

void PutCell(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  Put(row, column, std::string_view(reinterpret_cast<const char*>(&ch), 1), attr);
}

void ClearRow(int row, std::uint8_t attr) { Put(row, 0, std::string(pc::kScreenColumns, ' '), attr); }

char HexDigit(int value) { return "0123456789ABCDEF"[value & 0x0F]; }

void DrawGlyphTable() {
  for (int low = 0; low < kTableSize; ++low) PutCell(kHeaderRow, kGlyphColumn + 2 * low, HexDigit(low), kLabelAttr);
  for (int high = 0; high < kTableSize; ++high) {
    const int row = kTableRow + high;
    const char label[] = {HexDigit(high), '_', '\0'};
    Put(row, 0, label, kLabelAttr);
    for (int low = 0; low < kTableSize; ++low) {
      PutCell(row, kGlyphColumn + 2 * low, static_cast<std::uint8_t>(high * kTableSize + low), kGlyphAttr);
    }
  }
}

// Each block shows foreground and background as two hex digits, steady and
// then blinking: "F1F1" is bright white on blue.
void DrawColourTable() {
  Put(kHeaderRow, kColourLabelColumn, "fg", kLabelAttr);
  for (int background = 0; background < kBackgrounds; ++background) {
    const char label[] = {'b', 'g', '=', HexDigit(background), '\0'};
    Put(kHeaderRow, kColourColumn + background * kColourBlockWidth, label, kLabelAttr);
  }
  for (int foreground = 0; foreground < kTableSize; ++foreground) {
    const int row = kTableRow + foreground;
    PutCell(row, kColourLabelColumn + 1, HexDigit(foreground), kLabelAttr);
    for (int background = 0; background < kBackgrounds; ++background) {
      const auto attr = static_cast<std::uint8_t>(background << 4 | foreground);
      const char digits[] = {HexDigit(foreground), HexDigit(background), '\0'};
      const int column = kColourColumn + background * kColourBlockWidth;
      Put(row, column, digits, attr);
      Put(row, column + 2, digits, attr | kBlinkBit);
    }
  }
  Put(kLegendRow, kColourColumn, "each block: fg bg steady, then blinking", kGlyphAttr);
}

std::string_view NameOfScan(std::uint8_t scan) {
  switch (scan) {
    case pc::scan::Esc: return "Esc";
    case pc::scan::Backspace: return "Backspace";
    case pc::scan::Tab: return "Tab";
    case pc::scan::Enter: return "Enter";
    case pc::scan::Space: return "Space";
    case pc::scan::F1: return "F1";
    case pc::scan::F2: return "F2";
    case pc::scan::F3: return "F3";
    case pc::scan::F4: return "F4";
    case pc::scan::F5: return "F5";
    case pc::scan::F6: return "F6";
    case pc::scan::F7: return "F7";
    case pc::scan::F8: return "F8";
    case pc::scan::F9: return "F9";
    case pc::scan::F10: return "F10";
    case pc::scan::Home: return "Home";
    case pc::scan::Up: return "Up";
    case pc::scan::PgUp: return "PgUp";
    case pc::scan::Left: return "Left";
    case pc::scan::Right: return "Right";
    case pc::scan::End: return "End";
    case pc::scan::Down: return "Down";
    case pc::scan::PgDn: return "PgDn";
    case pc::scan::Ins: return "Ins";
    case pc::scan::Del: return "Del";
    case pc::scan::CtrlLeft: return "Ctrl+Left";
    case pc::scan::CtrlRight: return "Ctrl+Right";
    case pc::scan::CtrlEnd: return "Ctrl+End";
    default: return "";
  }
}

// One line about a key, in CP437: "ch 224 E0  scan  72 48  shift no  Up".
std::string DescribeKey(pc::KeyPress key, bool shift) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "ch %3u %02X  scan %3u %02X  shift %-3s  ", key.ch, key.ch, key.scan,
                key.scan, shift ? "yes" : "no");
  std::string line = numbers;
  const std::string_view name = NameOfScan(key.scan);
  if (key.ch == 0 && key.scan == pc::scan::Tab) {
    line += "Shift+Tab";
  } else if (!name.empty() && (key.ch < ' ' || key.ch == 224 || key.scan == pc::scan::Space)) {
    line += name;
    if (key.ch == 224) line += " (grey)";
  } else if (key.ch >= ' ') {
    line += '\'';
    line += static_cast<char>(key.ch);
    line += '\'';
  } else if (key.ch > 0) {
    line += "Ctrl+";
    line += static_cast<char>('A' + key.ch - 1);
  }
  return line;
}

void DrawStatic() {
  for (int row = 0; row < pc::kScreenRows; ++row) ClearRow(row, kGlyphAttr);
  ClearRow(kTitleRow, kTitleAttr);
  Put(kTitleRow, 1, "termcheck \xC4 code page 437, colours and keys as this terminal shows them", kTitleAttr);
  DrawGlyphTable();
  DrawColourTable();
  Put(kKeyRow, 0, "Last key:", kLabelAttr);
  ClearRow(kHintRow, kHintAttr);
  Put(kHintRow, 1, "Press any key to see its codes.  Esc twice in a row ends.", kHintAttr);
}

int Check(const std::vector<std::string>&) {
  pc::SetCursorType(kHiddenCursorStart, 0);
  DrawStatic();
  std::string shown[kKeysShown];
  bool lastWasEsc = false;
  while (true) {
    const pc::KeyPress key = pc::ReadKey();
    const bool shift = (pc::ShiftState() & (pc::kShiftLeft | pc::kShiftRight)) != 0;
    for (int i = kKeysShown - 1; i > 0; --i) shown[i] = shown[i - 1];
    shown[0] = DescribeKey(key, shift);
    for (int i = 0; i < kKeysShown; ++i) {
      Put(kKeyRow + i, kKeyTextColumn, std::string(pc::kScreenColumns - kKeyTextColumn, ' '), kGlyphAttr);
      Put(kKeyRow + i, kKeyTextColumn, shown[i], i == 0 ? kKeyAttr : kOldKeyAttr);
    }
    pc::Sound(kToneHz);
    pc::Delay(kToneMilliseconds);
    pc::NoSound();
    if (key.scan == pc::scan::Esc && lastWasEsc) return 0;
    lastWasEsc = key.scan == pc::scan::Esc;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv,
                           {"termcheck", "termcheck: shows how this terminal draws and types the emulated PC", ""},
                           Check);
}
