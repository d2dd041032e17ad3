#pragma once
// The manifest shipped with the course (.shipped-versions in its folder):
// every version of each course file that has ever been shipped, as content
// hashes, in each rotation that practice runs can leave it in; and, for the
// current version, how its lines stand in each rotation. A learner's file
// found in it is a shipped version the learner never changed.
//
// Its lines (text, '#' starts a comment):
//   form NAME ROTATION SHA256   a shipped version of NAME after ROTATION
//                               rotations (0: as shipped)
//   order NAME ROTATION LINES   the current version's lines after ROTATION
//                               rotations, as 1-based line numbers and
//                               ranges ("11-20,1-10")
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::course {

inline constexpr const char* kManifestName = ".shipped-versions";

using LineOrder = std::vector<std::size_t>;  // 0-based indexes of the lines, in their new order

struct Manifest {
  // name -> hash -> rotation
  std::map<std::string, std::map<std::string, int>> forms;
  // name -> rotation -> line order of the current version
  std::map<std::string, std::map<int, LineOrder>> orders;

  void AddForm(const std::string& name, int rotation, const std::string& hash);
  // The rotation a shipped version of `name` with this hash was in, if any.
  std::optional<int> RotationOf(const std::string& name, const std::string& hash) const;
  const LineOrder* OrderOf(const std::string& name, int rotation) const;
};

// False, with the line and what is wrong with it, for a malformed manifest.
bool ParseManifest(std::string_view text, Manifest& manifest, std::string& error);
// The manifest's lines, sorted, after the comment lines given.
std::string FormatManifest(const Manifest& manifest, std::string_view comment);

// A text's lines, each with its line end (the last one without, when the
// text does not end in one).
std::vector<std::string_view> SplitLines(std::string_view text);
// The text with its lines in the given order; nothing when the order does
// not fit the number of lines.
std::optional<std::string> ReorderLines(std::string_view text, const LineOrder& order);
// "11-20,1-10" for the order 10..19, 0..9, and back.
std::string FormatLineOrder(const LineOrder& order);
std::optional<LineOrder> ParseLineOrder(std::string_view text);

}  // namespace pc::course
