#include "praxo/unit_file.h"

#include <algorithm>

#include "pc/code_page.h"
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
constexpr char kBlank = ' ';
constexpr std::string_view kLineEnds = "\r\n";
// What a UTF-8 file's text holds in place of a character CP437 lacks.
constexpr char kUnshownCharacter = '?';

// Which texts of an item held characters the screen cannot show.
struct UnshownCharacters {
  bool english = false;
  bool spanish = false;
};

// A unit file as a run reads it.
struct UnitAsRead {
  std::string bytes;
  TextFileForm form;
  std::vector<UnitText> items;             // at most 20, as stored
  std::vector<UnshownCharacters> unshown;  // one for each item
  bool readWholly = true;                  // every text of the file is among the items
};

UnitAsRead& Unit() {
  static UnitAsRead unit;
  return unit;
}

// A UTF-8 file's text up to its end mark, without its byte-order mark.
std::string_view StoredText(const TextFile& file) {
  std::string_view text = pc::CutAtEndOfText(file.bytes);
  if (file.form.byteOrderMark) text.remove_prefix(pc::kByteOrderMark.size());
  return text;
}

// Whether the CP437 reading of a stored UTF-8 text put "?" for characters:
// it then holds more of them than the stored text.
bool HasUnshownCharacters(const std::string& read, const std::optional<std::string>& stored) {
  return stored && std::count(read.begin(), read.end(), kUnshownCharacter) >
                       std::count(stored->begin(), stored->end(), kUnshownCharacter);
}

// The items of a unit file, up to 20; nothing when it holds no item or ends
// before the second text of one. The item reader finds the same items in a
// UTF-8 file's stored bytes as in their CP437 reading: its separators are
// ASCII, and no byte of a longer UTF-8 character is ASCII.
std::optional<UnitAsRead> ParseUnit(const TextFile& file) {
  UnitAsRead unit;
  ItemReader reader(file.text);
  std::optional<ItemReader> stored;
  if (file.form.utf8) stored.emplace(StoredText(file));
  while (unit.items.size() < kUnitItems) {
    std::optional<std::string> english = reader.Next();
    std::optional<std::string> spanish = reader.Next();
    if (!english || !spanish) return std::nullopt;
    UnshownCharacters unshown;
    if (stored) {
      unshown.english = HasUnshownCharacters(*english, stored->Next());
      unshown.spanish = HasUnshownCharacters(*spanish, stored->Next());
    }
    unit.items.push_back({std::move(*english), std::move(*spanish)});
    unit.unshown.push_back(unshown);
    if (reader.Exhausted()) break;
  }
  unit.readWholly = reader.Exhausted() && !reader.SkippedText() && !file.textAfterEndMark;
  unit.bytes = file.bytes;
  unit.form = file.form;
  return unit;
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

// The lines of a text that hold more than blanks, without their line ends.
std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(kLineEnds, start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(kBlank) != std::string_view::npos) lines.push_back(line);
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// The file's own lines in the rotated order, each ended by the file's line
// end; nothing unless each line holds one item.
std::optional<std::string> MovedLines(const UnitAsRead& unit, const std::vector<UnitText>& rotated) {
  std::string_view text = pc::CutAtEndOfText(unit.bytes);
  std::string bytes;
  if (unit.form.byteOrderMark) {
    text.remove_prefix(pc::kByteOrderMark.size());
    bytes = pc::kByteOrderMark;
  }
  const std::vector<std::string_view> lines = TextLines(text);
  if (lines.size() != unit.items.size()) return std::nullopt;
  for (const std::size_t from : RotatedOrder(lines.size())) {
    bytes += lines[from];
    bytes += unit.form.lineEnd;
  }
  if (!ReadsBackAs(bytes, rotated)) return std::nullopt;
  return bytes;
}

UnitRewrite Rewrite(const UnitAsRead& unit) {
  using Kind = UnitRewrite::Kind;
  if (!unit.readWholly) return {Kind::KeptAsItIs, {}};
  const std::vector<UnitText> rotated = Rotated(unit.items);
  if (unit.form.lossless) {
    std::optional<std::string> bytes = EncodeUnit(rotated, unit.form);
    if (!bytes) return {Kind::Refused, {}};
    return {Kind::Rotated, std::move(*bytes)};
  }
  std::optional<std::string> moved = MovedLines(unit, rotated);
  if (!moved) return {Kind::KeptAsItIs, {}};
  return {Kind::Rotated, std::move(*moved)};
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
  std::optional<UnitAsRead> unit = ParseUnit(ReadTextFile(UnitFileName()));
  if (!unit) Fail(FailureKind::NotAccepted);
  PracticeItems.clear();
  for (const UnitText& item : unit->items) {
    PracticeItems.push_back(ReverseDirection ? PracticeItem{item.spanish, item.english}
                                             : PracticeItem{item.english, item.spanish});
  }
  Unit() = std::move(*unit);
  Score = 0;
}

bool AnswerHasUnshownCharacters(std::size_t item) {
  const std::vector<UnshownCharacters>& unshown = Unit().unshown;
  if (item >= unshown.size()) return false;
  return ReverseDirection ? unshown[item].english : unshown[item].spanish;
}

UnitRewrite RotatedUnitFile(std::string bytes) {
  const std::optional<UnitAsRead> unit = ParseUnit(DecodeTextFile(std::move(bytes)));
  if (!unit) return {};
  return Rewrite(*unit);
}

void SaveRotatedUnit() {
  const UnitAsRead& unit = Unit();
  const UnitRewrite rewrite = Rewrite(unit);
  if (rewrite.kind == UnitRewrite::Kind::KeptAsItIs) return;
  if (rewrite.kind == UnitRewrite::Kind::Refused) Fail(FailureKind::NotAccepted);
  // A read-only unit file is refused by the DOS layer and stays as it is;
  // so does one that was changed since the run read it.
  if (pc::dos::ReplaceWholeFile(UnitFileName(), rewrite.bytes, unit.bytes) != pc::dos::error::kNone) {
    Fail(FailureKind::NotAccepted);
  }
}

}  // namespace praxo
