/*
 * Turns the manifest's text into nested maps and back, and looks things up in them. ParseManifest
 * cuts the text with SplitLines and each line with Words, then stores a form line through AddForm
 * and an order line through ParseLineOrder; FormatManifest goes the other way. Line numbers count
 * from 1 in the text and from 0 in memory, and the two line order functions convert between them.
 * The pieces SplitLines and Words return are views into the caller's text, which must outlive
 * them.
 */
#include "pc/course/manifest.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace pc::course {
namespace {

constexpr std::size_t kHashDigits = 64;
constexpr std::string_view kForm = "form";
constexpr std::string_view kOrder = "order";
// Exclusive: rotations 0 to 999 pass, so the later casts to int lose nothing.
constexpr int kMostRotations = 1000;
// Checked before a range is expanded, so "1-4000000000" is refused instead of filling memory.
constexpr std::size_t kMostLines = 100000;

// A carriage return counts as a blank, so lines ending in CR LF parse like the others.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// The whole text must be digits: "12x", "-1", an empty text and a value too large for size_t all
// give nothing.
std::optional<std::size_t> Number(std::string_view text) {
  std::size_t value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failed != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Capitals are refused because RotationOf compares hashes as exact strings, and Sha256Hex writes
// lower case.
bool IsHash(std::string_view text) {
  return text.size() == kHashDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

void Manifest::AddForm(const std::string& name, int rotation, const std::string& hash) {
  auto& hashes = forms[name];
  // A form reached in two ways (a unit whose halves are alike) counts at
  // its first rotation.
  const auto [at, added] = hashes.emplace(hash, rotation);
  if (!added) at->second = std::min(at->second, rotation);
}

std::optional<int> Manifest::RotationOf(const std::string& name, const std::string& hash) const {
  const auto file = forms.find(name);
  if (file == forms.end()) return std::nullopt;
  const auto form = file->second.find(hash);
  if (form == file->second.end()) return std::nullopt;
  return form->second;
}

// The pointer leads into the map itself, so it must not be used after the manifest is parsed anew
// or destroyed.
const LineOrder* Manifest::OrderOf(const std::string& name, int rotation) const {
  const auto file = orders.find(name);
  if (file == orders.end()) return nullptr;
  const auto order = file->second.find(rotation);
  return order == file->second.end() ? nullptr : &order->second;
}

// Stops at the first bad line; the manifest then still holds what the lines before it gave.
bool ParseManifest(std::string_view text, Manifest& manifest, std::string& error) {
  manifest = {};
  int lineNumber = 0;
  for (const std::string_view line : SplitLines(text)) {
    ++lineNumber;
    const std::vector<std::string_view> words = Words(line.substr(0, line.find_first_of("#\n")));
    if (words.empty()) continue;
    // The word count is tested first: without four words `good` is false, and the conditions below
    // never reach words[3].
    const std::optional<std::size_t> rotation = words.size() == 4 ? Number(words[2]) : std::nullopt;
    bool good = rotation && *rotation < kMostRotations;
    if (good && words[0] == kForm && IsHash(words[3])) {
      manifest.AddForm(std::string(words[1]), static_cast<int>(*rotation), std::string(words[3]));
    } else if (const std::optional<LineOrder> order =
                   good && words[0] == kOrder ? ParseLineOrder(words[3]) : std::nullopt) {
      // A second order line for the same name and rotation replaces the first.
      manifest.orders[std::string(words[1])][static_cast<int>(*rotation)] = *order;
    } else {
      good = false;
    }
    if (!good) {
      error = "line " + std::to_string(lineNumber) + " is not a form or an order line";
      return false;
    }
  }
  return true;
}

std::string FormatManifest(const Manifest& manifest, std::string_view comment) {
  // The set sorts whole lines as text, so for one name rotation 10 comes before rotation 2.
  std::set<std::string> lines;
  for (const auto& [name, hashes] : manifest.forms) {
    for (const auto& [hash, rotation] : hashes) {
      lines.insert(std::string(kForm) + " " + name + " " + std::to_string(rotation) + " " + hash);
    }
  }
  for (const auto& [name, rotations] : manifest.orders) {
    for (const auto& [rotation, order] : rotations) {
      lines.insert(std::string(kOrder) + " " + name + " " + std::to_string(rotation) + " " + FormatLineOrder(order));
    }
  }
  // Taken as it is: the caller supplies the '#' signs and the final line end.
  std::string text(comment);
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

std::optional<std::string> ReorderLines(std::string_view text, const LineOrder& order) {
  const std::vector<std::string_view> lines = SplitLines(text);
  // A last line without a line end is refused, since moved forward it would run into the line
  // after it.
  if (lines.size() != order.size() || (!lines.empty() && !lines.back().ends_with('\n'))) return std::nullopt;
  std::vector<bool> used(lines.size());
  std::string reordered;
  for (const std::size_t index : order) {
    // With the sizes equal, refusing repeats and indexes out of range means every line is used
    // exactly once.
    if (index >= lines.size() || used[index]) return std::nullopt;
    used[index] = true;
    reordered += lines[index];
  }
  return reordered;
}

// Joins each rising run into one range: 4, 5, 6, 0 becomes "5-7,1", while a falling 2, 1, 0 stays
// "3,2,1".
std::string FormatLineOrder(const LineOrder& order) {
  std::string text;
  for (std::size_t at = 0; at < order.size();) {
    std::size_t end = at + 1;
    while (end < order.size() && order[end] == order[end - 1] + 1) ++end;
    if (!text.empty()) text += ',';
    text += std::to_string(order[at] + 1);
    if (end - at > 1) text.append(1, '-').append(std::to_string(order[end - 1] + 1));
    at = end;
  }
  return text;
}

std::optional<LineOrder> ParseLineOrder(std::string_view text) {
  // The loop would read "1," as "1", because nothing is left after the comma; an empty piece
  // elsewhere fails in Number.
  if (text.ends_with(',')) return std::nullopt;
  LineOrder order;
  while (!text.empty()) {
    const std::size_t comma = std::min(text.find(','), text.size());
    const std::string_view range = text.substr(0, comma);
    // The last range has no comma after it, and removing more than the text holds would be
    // undefined.
    text.remove_prefix(std::min(comma + 1, text.size()));
    const std::size_t dash = range.find('-');
    const std::optional<std::size_t> first = Number(range.substr(0, dash));
    const std::optional<std::size_t> last = dash == std::string_view::npos ? first : Number(range.substr(dash + 1));
    // Repeated lines such as "3,3" pass here; ReorderLines is what turns them down.
    if (!first || !last || *first == 0 || *last < *first || *last > kMostLines) {
      return std::nullopt;
    }
    for (std::size_t line = *first; line <= *last; ++line) order.push_back(line - 1);
  }
  if (order.empty()) return std::nullopt;
  return order;
}

}  // namespace pc::course
