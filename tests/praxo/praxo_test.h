#pragma once
// A practice-program test: the program on the headless machine with its
// files in the test's own folder, and the key scripts that lead to its
// screens.
#include <string>
#include <string_view>
#include <vector>

#include "praxo/praxo.h"
#include "tests/support/screen_test.h"

namespace praxo_test {

struct UnitItem {
  std::string english;
  std::string spanish;
};

// Items "english 1"/"spanish 1" to "english n"/"spanish n".
std::vector<UnitItem> NumberedItems(int count);

// A unit file in the layout the program writes: "English","Spanish" CR LF.
std::string UnitFileBytes(const std::vector<UnitItem>& items);

// Set list entries "Unit 1" to "Unit n", one a line.
std::string SetListBytes(int count);

class PraxoTest : public test_support::ScreenTest {
 protected:
  pc::RunResult RunPraxo() { return Machine().Run(praxo::PraxoMain); }
  // A fresh machine (same folder, files kept) and an empty key script.
  void Restart();

  // Types a line and Enter.
  void Line(std::string_view cp437);
  // Speed factor 0: the menu follows.
  void ToMenu();
  // From the start to the unit prompt of a set (its notes page passed).
  void ToUnitPrompt(std::string_view set = "1");
  // From the start into the first item of a unit.
  void StartUnit(std::string_view unit, bool reverse = false, std::string_view set = "1");

  void ExpectRow(int row, std::string_view cp437, const std::string& note = "");
  void ExpectBlankRows(int first, int last, const std::string& note = "");
};

}  // namespace praxo_test
