/*
 * Keeps one table of the texts that F1 to F10 type and draws it as labels in the key row.
 * AssignFunctionKeys replaces the table and redraws at once, so the row and the text
 * FunctionKeyText returns for a key agree. An empty text means an unassigned key.
 */
#include "console/function_keys.h"

#include <algorithm>

#include "console/text_area.h"
#include "pc/keyboard.h"

namespace console {
namespace {

constexpr int kSlotWidth = kColumns / kFunctionKeyCount;  // 8 columns a key
constexpr std::uint8_t kKeyTextAttr = 0x70;              // black on light grey

FunctionKeyTable& Assigned() {
  static FunctionKeyTable keys;
  return keys;
}

void DrawKeyRow() {
  const FunctionKeyTable& keys = Assigned();
  for (int column = 1; column <= kColumns; ++column) WriteCell(kKeyRow, column, ' ');
  const bool anyAssigned = std::any_of(keys.begin(), keys.end(), [](const auto& text) { return !text.empty(); });
  ShowKeyRow(anyAssigned);
  if (!anyAssigned) return;

  for (int key = 0; key < kFunctionKeyCount; ++key) {
    const int slotStart = 1 + key * kSlotWidth;
    const int slotEnd = slotStart + kSlotWidth - 1;
    int column = slotStart;
    WriteCell(kKeyRow, column++, 'F');
    for (const char ch : std::to_string(key + 1)) WriteCell(kKeyRow, column++, static_cast<std::uint8_t>(ch));
    ++column;  // a blank between the name and the text
    for (const char ch : keys[key]) {
      // The name and blank leave 5 columns for F1 to F9 and 4 for F10; longer texts are cut on the
      // screen only.
      if (column > slotEnd) break;
      WriteCell(kKeyRow, column++, static_cast<std::uint8_t>(ch), kKeyTextAttr);
    }
  }
}

}  // namespace

void AssignFunctionKeys(const FunctionKeyTable& keys) {
  Assigned() = keys;
  DrawKeyRow();
}

const std::string* FunctionKeyText(std::uint8_t scan) {
  if (scan < pc::scan::F1 || scan > pc::scan::F10) return nullptr;
  const std::string& text = Assigned()[scan - pc::scan::F1];
  return text.empty() ? nullptr : &text;
}

}  // namespace console
