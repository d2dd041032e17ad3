#include "praxo/unit_file.h"

#include "pc/dos.h"
#include "praxo/failure.h"
#include "praxo/item_reader.h"
#include "praxo/rotation.h"
#include "praxo/state.h"

namespace praxo {
namespace {

constexpr std::string_view kUnitPrefix = "UNIT";
constexpr std::string_view kUnitSuffix = ".DAT";
constexpr char kQuote = '"';

// The unit file as the run read it.
struct UnitAsRead {
  std::string bytes;
  TextFileForm form;
  bool keepAsItIs = false;  // the run did not read all of its text
};

UnitAsRead& Unit() {
  static UnitAsRead unit;
  return unit;
}

UnitText StoredText(const PracticeItem& item) {
  return ReverseDirection ? UnitText{item.answerText, item.promptText} : UnitText{item.promptText, item.answerText};
}

std::string Quoted(const std::string& text) { return kQuote + text + kQuote; }

// Whether a unit file's bytes read back as exactly these items and nothing else.
bool ReadsBackAs(std::string bytes, const std::vector<UnitText>& items) {
  const TextFile file = DecodeTextFile(std::move(bytes));
  ItemReader reader(file.text);
  for (const UnitText& item : items) {
    if (reader.Next() != item.english || reader.Next() != item.spanish) return false;
  }
  return reader.Exhausted() && !reader.SkippedText() && !file.textAfterEndMark;
}

}  // namespace

std::string UnitFileName() { return std::string(kUnitPrefix) + UnitEntry + std::string(kUnitSuffix); }

std::optional<std::string> EncodeUnit(const std::vector<UnitText>& items, const TextFileForm& form) {
  std::string text;
  for (const UnitText& item : items) text += Quoted(item.english) + ',' + Quoted(item.spanish) + form.lineEnd;
  std::string bytes = EncodeTextFile(text, form);
  if (!ReadsBackAs(bytes, items)) return std::nullopt;
  return bytes;
}

void ReadUnit() {
  const TextFile file = ReadTextFile(UnitFileName());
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
  Unit() = {file.bytes, file.form, !reader.Exhausted() || reader.SkippedText() || file.textAfterEndMark};
  Score = 0;
}

void SaveRotatedUnit() {
  const UnitAsRead& unit = Unit();
  if (unit.keepAsItIs) return;
  std::vector<UnitText> rotated;
  for (const PracticeItem& item : Rotated(PracticeItems)) rotated.push_back(StoredText(item));
  const std::optional<std::string> bytes = EncodeUnit(rotated, unit.form);
  if (!unit.form.lossless || !bytes) Fail(FailureKind::NotAccepted);
  // A read-only unit file is refused by the DOS layer and stays as it is;
  // so does one that was changed since the run read it.
  if (pc::dos::ReplaceWholeFile(UnitFileName(), *bytes, unit.bytes) != pc::dos::error::kNone) {
    Fail(FailureKind::NotAccepted);
  }
}

}  // namespace praxo
