/*
 * Puts a copy of the shipped data in the test's folder and hands it to the tests as plain lists of
 * items, texts and pairs. The fixture's constructor copies each listed file and resets the
 * practice program's state, so the readers start from a known point. Units are read through that
 * program's globals: the unit and direction go in, and the items come back in a global list that
 * is copied out. Set lists and accepted answers go through the item reader instead. A
 * praxo::Failure thrown while reading becomes a test failure, and the caller still gets a list it
 * can loop over.
 */
#include "tests/data/shipped_data.h"
#include "tests/support/concat.h"

#include "praxo/failure.h"
#include "praxo/item_reader.h"
#include "praxo/text_file.h"
#include "praxo/unit_file.h"

namespace data_test {
namespace {

std::string FailureText(const praxo::Failure& failure) {
  return failure.kind == praxo::FailureKind::FileNotFound ? "not found" : "not accepted";
}

}  // namespace

std::string UnitFileName(int unit) { return "UNIT" + std::to_string(unit) + ".DAT"; }
std::string SetListName(int set) { return "set" + std::to_string(set) + ".lst"; }

// The constructor copies just these names, so a data file missing from this list does not reach
// the test's folder by that way.
std::vector<std::string> ShippedFileNames() {
  std::vector<std::string> names;
  for (int unit = 1; unit <= kUnitCount; ++unit) names.push_back(UnitFileName(unit));
  for (int set = 1; set <= kSetListCount; ++set) names.push_back(SetListName(set));
  for (const std::string_view name : kVocabularyFiles) names.emplace_back(name);
  names.emplace_back(kAcceptedAnswersFile);
  return names;
}

std::string Shown(std::string_view cp437) { return test_support::Concat("\"", test_support::Utf8(cp437), "\""); }

std::string Where(const UnitItem& item) {
  return item.file + " item " + std::to_string(item.number) + " " + Shown(item.english) + " / " + Shown(item.spanish);
}

std::string Where(const AcceptedAnswer& answer) {
  return test_support::Concat(kAcceptedAnswersFile, " line ", std::to_string(answer.line), " ", Shown(answer.stored),
                              " / ", Shown(answer.accepted));
}

ShippedDataTest::ShippedDataTest() {
  for (const std::string& name : ShippedFileNames()) Files().CopyShipped(name);
  praxo::ResetState();
}

// ReadUnit takes no arguments: the unit, as typed text, and the direction must stand in the
// globals before the call. They stay set afterwards.
std::vector<praxo::PracticeItem> ShippedDataTest::ReadUnitItems(int unit, bool reverse) {
  praxo::UnitEntry = std::to_string(unit);
  praxo::ReverseDirection = reverse;
  try {
    praxo::ReadUnit();
  } catch (const praxo::Failure& failure) {
    ADD_FAILURE() << UnitFileName(unit) << " is not read: " << FailureText(failure);
    // An empty list, so that whatever PracticeItems holds after a failure is not taken for this
    // unit's items.
    return {};
  }
  return praxo::PracticeItems;
}

std::vector<UnitItem> ShippedDataTest::AllUnitItems() {
  std::vector<UnitItem> all;
  for (int unit = 1; unit <= kUnitCount; ++unit) {
    int number = 0;
    for (praxo::PracticeItem& item : ReadUnitItems(unit)) {
      // The prompt is the English text because ReadUnitItems is called with its default direction.
      // The texts are moved out of the returned copy, which leaves praxo::PracticeItems whole.
      all.push_back({UnitFileName(unit), ++number, std::move(item.promptText), std::move(item.answerText)});
    }
  }
  return all;
}

std::vector<std::string> ShippedDataTest::AllTexts(const std::string& name) {
  std::vector<std::string> texts;
  try {
    const praxo::TextFile file = praxo::ReadTextFile(name);
    praxo::ItemReader reader(file.text);
    while (std::optional<std::string> text = reader.Next()) texts.push_back(std::move(*text));
  } catch (const praxo::Failure& failure) {
    // Texts taken before the failure are kept, so the list may be shorter than the file.
    ADD_FAILURE() << name << " is not read: " << FailureText(failure);
  }
  return texts;
}

std::vector<AcceptedAnswer> ShippedDataTest::AcceptedAnswers() {
  const std::vector<std::string> texts = AllTexts(std::string(kAcceptedAnswersFile));
  if (texts.size() % 2 != 0)
    ADD_FAILURE() << kAcceptedAnswersFile << " ends in a text without its pair: " << Shown(texts.back());
  std::vector<AcceptedAnswer> answers;
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
    answers.push_back({static_cast<int>(answers.size()) + 1, texts[i], texts[i + 1]});
  }
  return answers;
}

}  // namespace data_test
