// termcheck: shows whether a terminal draws the emulated PC right.
//
// The 256 characters of code page 437 as a 16 x 16 table, every foreground
// on every background both steady and blinking, and for each key pressed its
// character code and scan code, with a short tone. Esc twice in a row ends.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.h"
#include "pc/host/key_codes.h"
#include "pc/keyboard.h"
#include "pc/screen_memory.h"
#include "pc/speaker.h"
#include "pc/terminal/terminal.h"
#include "pc/video.h"

namespace {

constexpr std::uint8_t kTitleAttr = 0x1F;  // bright white on blue
constexpr std::uint8_t kLabelAttr = 0x0E;  // yellow on black
constexpr std::uint8_t kGlyphAttr = 0x07;  // light grey on black
// The last key bright, the older ones normal: both seen on a monochrome
// display too, where dark grey on black would show nothing.
constexpr std::uint8_t kKeyAttr = 0x0F;     // bright white on black
constexpr std::uint8_t kOldKeyAttr = 0x07;  // light grey on black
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

constexpr int kGlyphColumn = 3;         // glyphs every second column from here
constexpr int kColourLabelColumn = 37;  // "fg", with the foreground digits one right of it
constexpr int kColourColumn = 40;       // a block of 5 columns for each background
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

// The keys without a character of their own, by name.
struct NamedKeyName {
  pc::host::NamedKey key;
  std::string_view name;
};
constexpr NamedKeyName kNamedKeys[] = {
    {pc::host::NamedKey::Up, "Up"},
    {pc::host::NamedKey::Down, "Down"},
    {pc::host::NamedKey::Right, "Right"},
    {pc::host::NamedKey::Left, "Left"},
    {pc::host::NamedKey::Home, "Home"},
    {pc::host::NamedKey::End, "End"},
    {pc::host::NamedKey::Ins, "Ins"},
    {pc::host::NamedKey::Del, "Del"},
    {pc::host::NamedKey::PgUp, "PgUp"},
    {pc::host::NamedKey::PgDn, "PgDn"},
    {pc::host::NamedKey::F1, "F1"},
    {pc::host::NamedKey::F2, "F2"},
    {pc::host::NamedKey::F3, "F3"},
    {pc::host::NamedKey::F4, "F4"},
    {pc::host::NamedKey::F5, "F5"},
    {pc::host::NamedKey::F6, "F6"},
    {pc::host::NamedKey::F7, "F7"},
    {pc::host::NamedKey::F8, "F8"},
    {pc::host::NamedKey::F9, "F9"},
    {pc::host::NamedKey::F10, "F10"},
    {pc::host::NamedKey::F11, "F11"},
    {pc::host::NamedKey::F12, "F12"},
    {pc::host::NamedKey::Tab, "Tab"},
    {pc::host::NamedKey::Enter, "Enter"},
    {pc::host::NamedKey::KeypadEnter, "keypad Enter"},
    {pc::host::NamedKey::Esc, "Esc"},
    {pc::host::NamedKey::Backspace, "Backspace"},
};

struct ModifierName {
  pc::host::Modifiers held;
  std::string_view prefix;
};
constexpr ModifierName kModifiers[] = {
    {{}, ""}, {{.shift = true}, "Shift+"}, {{.ctrl = true}, "Ctrl+"}, {{.alt = true}, "Alt+"}};

// The typewriter keys that give a key of their own with Alt.
constexpr std::string_view kAltKeys = "abcdefghijklmnopqrstuvwxyz1234567890-=[];'`\\,./";

constexpr std::uint8_t kGreyKeyChar = 224;
constexpr std::uint8_t kLastCtrlLetter = 26;

// The name of a key as the PC reports it: a named key with the modifier
// held, Alt with a typewriter key, Ctrl with a letter or another key, or the
// character itself in quotes. Empty for codes no key gives.
std::string NameOfKey(pc::KeyPress key) {
  for (const NamedKeyName& named : kNamedKeys) {
    for (const ModifierName& modifier : kModifiers) {
      const pc::TypedKey typed = pc::host::KeyOfNamedKey(named.key, modifier.held);
      if (typed.ch == key.ch && typed.scan == key.scan) {
        return std::string(modifier.prefix) + std::string(named.name) + (key.ch == kGreyKeyChar ? " (grey)" : "");
      }
    }
  }
  if (key.ch == 0) {
    for (const char c : kAltKeys) {
      const std::optional<pc::TypedKey> typed = pc::host::KeyOfAltCharacter(static_cast<unsigned char>(c));
      if (typed && typed->scan == key.scan) return std::string("Alt+") + static_cast<char>(std::toupper(c));
    }
  }
  if (key.scan == pc::scan::Space) return "Space";
  if (key.ch >= 1 && key.ch <= kLastCtrlLetter) return std::string("Ctrl+") + static_cast<char>('A' + key.ch - 1);
  if (key.ch < ' ') {
    for (const char c : std::string_view("@\\]^_")) {
      const std::optional<pc::TypedKey> typed = pc::host::KeyOfCharacter(static_cast<char32_t>(c - '@'));
      if (typed && typed->ch == key.ch && typed->scan == key.scan) return std::string("Ctrl+") + c;
    }
    return "";
  }
  return std::string("'") + static_cast<char>(key.ch) + "'";
}

// One line about a key, in CP437: "ch 224 E0  scan  72 48  shift no   Up (grey)".
std::string DescribeKey(pc::KeyPress key, bool shift) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "ch %3u %02X  scan %3u %02X  shift %-3s  ", key.ch, key.ch, key.scan, key.scan,
                shift ? "yes" : "no");
  return numbers + NameOfKey(key);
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
                           {"termcheck",
                            "termcheck: shows how this terminal draws and types the emulated PC",
                            "",
                            {},
                            "accepted as the other programs take it; termcheck reads and writes no files"},
                           Check);
}
