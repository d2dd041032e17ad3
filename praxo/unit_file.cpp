#include "praxo/unit_file.h"

#include <vector>

#include "pc/dos.h"
#include "praxo/failure.h"
#include "praxo/item_reader.h"
#include "praxo/state.h"
#include "praxo/text_file.h"

namespace praxo {
namespace {

constexpr std::string_view kUnitPrefix = "UNIT";
constexpr std::string_view kUnitSuffix = ".DAT";
constexpr char kQuote = '"';

// How the unit file of the run was stored.
TextFileForm& UnitForm() {
  static TextFileForm form;
  return form;
}

// Whether the unit file holds more than the items of the run: a rewrite
// of 20 items would lose the rest.
bool& UnitHoldsMoreItems() {
  static bool more = false;
  return more;
}

std::string EnglishText(const PracticeItem& item) { return ReverseDirection ? item.answerText : item.promptText; }
std::string SpanishText(const PracticeItem& item) { return ReverseDirection ? item.promptText : item.answerText; }

std::string Quoted(const std::string& text) { return kQuote + text + kQuote; }

// Whether a unit file's CP437 text reads back as exactly these items.
bool ReadsBackAs(std::string_view cp437, const std::vector<PracticeItem>& items) {
  ItemReader reader(cp437);
  for (const PracticeItem& item : items) {
    if (reader.Next() != EnglishText(item) || reader.Next() != SpanishText(item)) return false;
  }
  return reader.Exhausted();
}

std::string UnitFileCp437(const std::vector<PracticeItem>& items, const std::string& lineEnd) {
  std::string text;
  for (const PracticeItem& item : items) {
    text += Quoted(EnglishText(item)) + ',' + Quoted(SpanishText(item)) + lineEnd;
  }
  return text;
}

}  // namespace

std::string UnitFileName() { return std::string(kUnitPrefix) + UnitEntry + std::string(kUnitSuffix); }

void ReadUnit() {
  const TextFile file = ReadTextFile(UnitFileName());
  UnitForm() = file.form;
  PracticeItems.clear();
  ItemReader reader(file.text);
  while (PracticeItems.size() < kUnitItems) {
    std::optional<std::string> english = reader.Next();
    std::optional<std::string> spanish = reader.Next();
    if (!english || !spanish) Fail(FailureKind::NotAccepted);
    if (ReverseDirection) {
      PracticeItems.push_back({std::move(*spanish), std::move(*english)});
    } else {
      PracticeItems.push_back({std::move(*english), std::move(*spanish)});
    }
    if (reader.Exhausted()) break;
  }
  UnitHoldsMoreItems() = !reader.Exhausted();
  Score = 0;
}

void SaveRotatedUnit() {
  if (UnitHoldsMoreItems()) return;
  const std::size_t firstHalf = PracticeItems.size() / 2;
  std::vector<PracticeItem> rotated(PracticeItems.begin() + static_cast<std::ptrdiff_t>(firstHalf),
                                    PracticeItems.end());
  rotated.insert(rotated.end(), PracticeItems.begin(),
                 PracticeItems.begin() + static_cast<std::ptrdiff_t>(firstHalf));

  const TextFileForm& form = UnitForm();
  if (!form.lossless || !ReadsBackAs(UnitFileCp437(rotated, form.lineEnd), rotated)) {
    Fail(FailureKind::NotAccepted);
  }
  // A read-only unit file is refused by the DOS layer and stays as it is.
  if (pc::dos::ReplaceWholeFile(UnitFileName(), EncodeTextFile(UnitFileCp437(rotated, form.lineEnd), form)) !=
      pc::dos::error::None) {
    Fail(FailureKind::NotAccepted);
  }
}

}  // namespace praxo
