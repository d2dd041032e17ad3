#pragma once
// A practice-program test: the program on the headless machine with its
// files in the test's own folder, and the key scripts that lead to its
// screens.
#include <cstdint>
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
  pc::RunResult RunPraxo() { return Machine().Run(PraxoMain); }
  // A fresh machine (same folder, files kept) and an empty key script.
  void Restart();

  // Keys one after the other, each a moment after the one before, from
  // after the title's pause on (the BIOS keeps only 15 keys typed ahead).
  void Type(std::string_view cp437);
  void Press(std::uint8_t scan);
  // Types a line and Enter.
  void Line(std::string_view cp437);
  // Speed factor 0: the menu follows.
  void ToMenu();
  // From the start to the unit prompt of a set (its notes page passed).
  void ToUnitPrompt(std::string_view set = "1");
  // From the start into the first item of a unit.
  void StartUnit(std::string_view unit, bool reverse = false, std::string_view set = "1");
  // Answers the items of a run in order; a mismatch also takes the Enter
  // after the right answer is shown.
  void Answer(const std::vector<std::string>& answers, const std::vector<std::string>& expected);

  void ExpectRow(int row, std::string_view cp437, const std::string& note = "");
  void ExpectBlankRows(int first, int last, const std::string& note = "");

 private:
  pc::Microseconds nextKey_ = kScriptStart;
  static constexpr pc::Microseconds kScriptStart = 3 * pc::kMicrosecondsPerSecond;
  static constexpr pc::Microseconds kKeyGap = pc::kMicrosecondsPerMillisecond;
};

}  // namespace praxo_test
