// Makes LEXOR's title picture file (LEXOR.SCN) from its readable source: a
// picture in text art and a colour map (see tools/lexor_title_screen.txt).
//
//   make_title_screen SOURCE OUTPUT          writes OUTPUT
//   make_title_screen --check SOURCE FILE    exit 0 when FILE is what SOURCE makes
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pc/code_page.h"
#include "pc/screen_memory.h"

namespace {

constexpr int kRows = pc::kScreenRows;
constexpr int kColumns = pc::kScreenColumns;
// The header is skipped by the program; it names the file for a person who
// looks into it, and 0x1A ends a DOS "type" of it there.
constexpr std::string_view kHeader{"LEXSCN\x1A", 7};
constexpr char kBar = '|';

// The two grids describe the same cells and are joined by row and column in TitleScreenFile. A
// colour is found by its key's ASCII code; an empty slot is a key not defined.
struct TitleSource {
  std::array<std::optional<std::uint8_t>, 128> colours{};
  std::vector<std::string> picture;    // CP437, 80 bytes a row
  std::vector<std::string> colourMap;  // colour keys, 80 a row
};

[[noreturn]] void Fail(int lineNumber, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

// Base 0 lets the prefix choose the radix: 0x1F, 31 and 037 all give 31. Empty text makes stoul
// throw, and "-1" wraps to a huge value that the range check refuses.
std::uint8_t ParseAttribute(const std::string& text, int lineNumber) {
  std::size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    Fail(lineNumber, "not an attribute: " + text);
  }
  // stoul stops at the first character it cannot use, so the length comparison is what refuses
  // "0x1Fz".
  if (used != text.size() || value > 0xFF) Fail(lineNumber, "not an attribute: " + text);
  return static_cast<std::uint8_t>(value);
}

// "colour KEY ATTRIBUTE description..."
void ParseColour(const std::string& line, int lineNumber, TitleSource& source) {
  std::istringstream words(line);
  std::string keyword, key, attribute;
  // Words after the third are never read, which leaves room for the description. A missing
  // attribute stays empty and fails in ParseAttribute.
  words >> keyword >> key >> attribute;
  // The size test comes first because key may be empty. The cast keeps bytes from 0x80 up from
  // turning into negative indexes where char is signed.
  if (key.size() != 1 || static_cast<unsigned char>(key[0]) >= source.colours.size() || key[0] == kBar ||
      key[0] == ' ') {
    Fail(lineNumber, "a colour key is one printable ASCII character other than a bar");
  }
  auto& slot = source.colours[static_cast<unsigned char>(key[0])];
  if (slot) Fail(lineNumber, "colour " + key + " is defined twice");
  slot = ParseAttribute(attribute, lineNumber);
}

// The text between the two bars of a grid row.
std::string_view GridRow(std::string_view line, int lineNumber) {
  // A lone bar is both front and back; without the size test the length below would wrap around.
  if (line.size() < 2 || line.front() != kBar || line.back() != kBar) {
    Fail(lineNumber, "a picture or colour row starts and ends with a bar");
  }
  // The result points into the caller's line, which the next getline overwrites, so PictureRow and
  // ColourRow return copies.
  return line.substr(1, line.size() - 2);
}

std::string PictureRow(std::string_view utf8, int lineNumber) {
  std::string cp437 = pc::Utf8ToCp437(utf8);
  // A character the PC cannot show would come back as something else.
  if (pc::Cp437ToUtf8(cp437) != utf8) Fail(lineNumber, "a character that code page 437 lacks");
  // Columns are counted after conversion, when each character is one byte; á takes two in UTF-8.
  if (cp437.size() != kColumns) {
    Fail(lineNumber, "the row has " + std::to_string(cp437.size()) + " characters, not 80");
  }
  return cp437;
}

// Whether the keys are defined is left to TitleScreenFile, since a colour line may also come after
// the map.
std::string ColourRow(std::string_view keys, int lineNumber) {
  if (keys.size() != kColumns) {
    Fail(lineNumber, "the row has " + std::to_string(keys.size()) + " colour keys, not 80");
  }
  return std::string(keys);
}

// Colour lines are taken in every section; a grid row goes to whichever section was opened last.
TitleSource ParseSource(std::istream& in) {
  enum class Section { Colours, Picture, ColourMap };
  TitleSource source;
  Section section = Section::Colours;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The blank test also covers the empty line, for which front() would be undefined. A grid row
    // may hold '#', as its own first character is a bar.
    if (line.find_first_not_of(' ') == std::string::npos || line.front() == '#') continue;
    if (line == "picture") {
      section = Section::Picture;
    } else if (line == "colours") {
      section = Section::ColourMap;
    } else if (line.starts_with("colour ")) {
      // The space in the prefix keeps a colour definition apart from the "colours" heading.
      ParseColour(line, lineNumber, source);
    } else if (section == Section::Picture) {
      source.picture.push_back(PictureRow(GridRow(line, lineNumber), lineNumber));
    } else if (section == Section::ColourMap) {
      source.colourMap.push_back(ColourRow(GridRow(line, lineNumber), lineNumber));
    } else {
      Fail(lineNumber, "expected a colour, \"picture\" or \"colours\"");
    }
  }
  // These two checks, with the width checks on each row, let TitleScreenFile index both grids
  // without testing bounds.
  if (source.picture.size() != kRows) throw std::runtime_error("the picture must have 25 rows");
  if (source.colourMap.size() != kRows) throw std::runtime_error("the colour map must have 25 rows");
  return source;
}

// After the 7 header bytes each cell is a character and then its attribute, row by row. Row 1,
// column 0 (from 0) starts at 7 + 80 * 2 = 167, and the whole file is 7 + 25 * 80 * 2 = 4007
// bytes.
std::string TitleScreenFile(const TitleSource& source) {
  std::string file(kHeader);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const char key = source.colourMap[row][col];
      const auto index = static_cast<unsigned char>(key);
      // ColourRow accepts any byte, so the index is tested before the lookup.
      if (index >= source.colours.size() || !source.colours[index]) {
        throw std::runtime_error("colour map row " + std::to_string(row + 1) + ", column " +
                                 std::to_string(col + 1) + ": no colour " + std::string(1, key));
      }
      file += source.picture[row][col];
      file += static_cast<char>(*source.colours[index]);
    }
  }
  return file;
}

std::string MakeFromSource(const std::filesystem::path& sourcePath) {
  std::ifstream in(sourcePath, std::ios::binary);
  // Thrown outside the try block, so the path is not added twice.
  if (!in) throw std::runtime_error("cannot read " + sourcePath.string());
  try {
    return TitleScreenFile(ParseSource(in));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(sourcePath.string() + ": " + error.what());
  }
}

// A file that cannot be opened gives nullopt, distinct from an empty one.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Writes beside the target and renames, so a failed run leaves the old file.
void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::filesystem::path partial = path;
  // Appends to the file name, so the partial file is in the target's folder and the rename stays
  // on one file system.
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the last buffered bytes, so a full disk may only show here; the stream is
    // tested after it and before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

int Check(const std::filesystem::path& sourcePath, const std::filesystem::path& filePath) {
  const std::string expected = MakeFromSource(sourcePath);
  const auto actual = ReadFile(filePath);
  // A missing file compares unequal to any string, so it gets the same message as a differing one.
  if (actual == expected) return 0;
  std::cerr << filePath.string() << " is not what " << sourcePath.string()
            << " makes; rebuild it with the lexor_title_screen target\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "--check") return Check(args[1], args[2]);
    if (args.size() == 2) {
      // The source is parsed and converted completely before WriteFile starts, so a mistake in it
      // leaves OUTPUT untouched.
      WriteFile(args[1], MakeFromSource(args[0]));
      return 0;
    }
  } catch (const std::exception& error) {
    std::cerr << "make_title_screen: " << error.what() << '\n';
    return 1;
  }
  std::cerr << "usage: make_title_screen SOURCE OUTPUT\n"
               "       make_title_screen --check SOURCE FILE\n";
  // Wrong usage exits with 2, apart from the 1 of a mismatch or an error.
  return 2;
}
