/*
 * Builds a table from unit numbers to titles out of a folder's set lists, and looks titles up in
 * it. Lists are added in the order of their numbers and the lookup stops at the first match, so an
 * earlier list wins over a later one. Numbers are compared as values, not text, so "3" and "03"
 * find the same title.
 */
#include "progress/set_titles.h"

#include <algorithm>
#include <cstdlib>

#include "pc/code_page.h"
#include "progress/log_file.h"

namespace progress {
namespace {

constexpr int kFirstSet = 1;
constexpr int kLastSet = 5;
constexpr const char* kDigits = "0123456789";
constexpr const char* kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A unit's number as PRAXO takes it: the number at the start of the entry.
bool UnitNumber(std::string_view text, double& number) {
  const std::string copy(Trimmed(text));
  // Demanding a digit first keeps out what strtod would accept, such as "-3", ".5" or "inf".
  if (copy.empty() || copy.find_first_of(kDigits) != 0) return false;
  char* end = nullptr;
  number = std::strtod(copy.c_str(), &end);
  return end != copy.c_str();
}

// The entries of a set list as PRAXO reads them: separated by commas or
// line ends; one in double quotes runs to the next quote (or the end of its
// line) and may hold commas.
std::vector<std::string_view> Entries(std::string_view text) {
  std::vector<std::string_view> entries;
  std::size_t at = 0;
  const auto endOfItem = [&text](std::size_t from) { return std::min(text.find_first_of(",\r\n", from), text.size()); };
  // The start may lie one past the end after the last entry; the search then finds nothing and the
  // loop ends.
  while ((at = text.find_first_not_of(" \r\n", at)) != std::string_view::npos) {
    if (text[at] == '"') {
      const std::size_t close = std::min(text.find_first_of("\"\r\n", at + 1), text.size());
      entries.push_back(text.substr(at + 1, close - at - 1));
      // Text between the closing quote and the next comma or line end is dropped.
      at = endOfItem(close) + 1;
    } else {
      const std::size_t end = endOfItem(at);
      entries.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  return entries;
}

}  // namespace

UnitTitles UnitTitles::OfFolder(const std::string& folder) {
  UnitTitles titles;
  for (int set = kFirstSet; set <= kLastSet; ++set) {
    const std::string path = FindFile(folder, "set" + std::to_string(set) + ".lst");
    std::string bytes;
    // A list that is absent or cannot be read is passed over, and the others still count.
    if (!path.empty() && ReadWholeFile(path, bytes)) titles.AddSetList(bytes);
  }
  return titles;
}

void UnitTitles::AddSetList(std::string_view bytes) {
  const std::string text = pc::DecodeTextFile(pc::CutAtEndOfText(bytes)).cp437;
  for (const std::string_view entry : Entries(text)) {
    const std::size_t digits = entry.find_first_of(kDigits);
    if (digits == std::string_view::npos) continue;
    const std::size_t after = entry.find_first_not_of(kDigits, digits);
    double number = 0;
    UnitNumber(entry.substr(digits, after == std::string_view::npos ? std::string_view::npos : after - digits), number);
    const std::string_view rest = after == std::string_view::npos ? std::string_view{} : entry.substr(after);
    // An entry with nothing after its number, such as "Unit 3", is its own title.
    const std::string_view title = Trimmed(rest).empty() ? Trimmed(entry) : Trimmed(rest);
    entries_.push_back({number, pc::Cp437ToUtf8(title)});
  }
}

std::string UnitTitles::TitleOf(std::string_view unit) const {
  double number = 0;
  if (!UnitNumber(unit, number)) return "";
  for (const Entry& entry : entries_) {
    // Exact comparison works because both numbers come from strtod through UnitNumber.
    if (entry.number == number) return entry.title;
  }
  return "";
}

}  // namespace progress
