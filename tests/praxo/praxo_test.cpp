/*
 * Builds unit and set files as byte strings and turns short calls into the key script that the
 * program reads once it runs. The helpers only queue keys, so a test queues its whole path first
 * and calls RunPraxo last. StartUnit begins with ToUnitPrompt, and that with ToMenu, so a script
 * takes just one of them as its start.
 */
#include "tests/praxo/praxo_test.h"

namespace praxo_test {

std::vector<UnitItem> NumberedItems(int count) {
  std::vector<UnitItem> items;
  for (int i = 1; i <= count; ++i) items.push_back({"english " + std::to_string(i), "spanish " + std::to_string(i)});
  return items;
}

std::string UnitFileBytes(const std::vector<UnitItem>& items) {
  std::string bytes;
  for (const UnitItem& item : items) bytes += "\"" + item.english + "\",\"" + item.spanish + "\"\r\n";
  return bytes;
}

std::string SetListBytes(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "Unit " + std::to_string(i) + "\r\n";
  return bytes;
}

void PraxoTest::Restart() { UseMachine(DefaultSettings()); }

void PraxoTest::Line(std::string_view cp437) {
  Machine().Type(cp437);
  Machine().Type("\r");
}

void PraxoTest::ToMenu() { Line("0"); }

void PraxoTest::ToUnitPrompt(std::string_view set) {
  ToMenu();
  Line("4");
  Line(set);
  Line("");
}

void PraxoTest::StartUnit(std::string_view unit, bool reverse, std::string_view set) {
  ToUnitPrompt(set);
  Line(unit);
  Line(reverse ? "R" : "");
}

void PraxoTest::ExpectRow(int row, std::string_view cp437, const std::string& note) {
  std::string padded(cp437);
  // Blanks fill the row to full width, so stray text right of the expected words fails too.
  padded.resize(pc::kScreenColumns, ' ');
  ExpectText(row, 1, padded, note);
}

void PraxoTest::ExpectBlankRows(int first, int last, const std::string& note) {
  for (int row = first; row <= last; ++row) ExpectRow(row, "", note);
}

}  // namespace praxo_test
