#pragma once
// The shipped data/ folder as the programs read it. Every test works on a
// copy of the files in its own folder, so data/ itself is never written, and
// reads them with the programs' own readers.
#include <string>
#include <string_view>
#include <vector>

#include "praxo/state.h"
#include "tests/support/screen_test.h"

namespace data_test {

inline constexpr int kUnitCount = 40;
inline constexpr int kUnitsPerSet = 20;
inline constexpr int kSetListCount = kUnitCount / kUnitsPerSet;

std::string UnitFileName(int unit);  // "UNIT7.DAT"
std::string SetListName(int set);    // "set1.lst"
inline constexpr std::string_view kVocabularyFiles[] = {"Spanish.src", "Spanish.phr", "Spanish.eng"};
inline constexpr std::string_view kAcceptedAnswersFile = "ACCEPT.LST";

// Every file the practice and lesson programs read from data/.
std::vector<std::string> ShippedFileNames();

// A CP437 text in quotes, readable in a failure message.
std::string Shown(std::string_view cp437);

// One item of a unit file as the practice program reads it.
struct UnitItem {
  std::string file;
  int number = 0;  // 1-based
  std::string english;
  std::string spanish;
};
// "UNIT7.DAT item 3 "Hello!" / "¡Hola!"", for failure messages.
std::string Where(const UnitItem& item);

// One line of ACCEPT.LST: an answer text of the units, then another answer
// the practice program takes for it.
struct AcceptedAnswer {
  int line = 0;  // 1-based
  std::string stored;
  std::string accepted;
};
// "ACCEPT.LST line 3 "Mucho gusto." / "Encantado."", for failure messages.
std::string Where(const AcceptedAnswer& answer);

// Names each test of a table after its case's `name`.
struct NamedAfterCase {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
    return testCase.param.name;
  }
};

class ShippedDataTest : public test_support::ScreenTest {
 protected:
  ShippedDataTest();  // copies every shipped file into the test's folder

  // The bytes of a file as shipped.
  std::string Bytes(std::string_view name) const { return Files().Read(name); }

  // The items of a unit read by the practice program (praxo::ReadUnit), in
  // the given direction; a failure to read is reported and gives none.
  std::vector<praxo::PracticeItem> ReadUnitItems(int unit, bool reverse = false);
  // Every item of every unit, English to Spanish.
  std::vector<UnitItem> AllUnitItems();
  // Every item of a text file as the practice program's item reader takes
  // them, to the end of the file (a failure to read is reported).
  std::vector<std::string> AllTexts(const std::string& name);
  // The pairs of ACCEPT.LST, read with the same item reader; an odd text at
  // the end is reported.
  std::vector<AcceptedAnswer> AcceptedAnswers();
};

}  // namespace data_test
