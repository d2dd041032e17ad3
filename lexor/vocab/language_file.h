#pragma once
// Reading the language files: one text per line, and a line "*" between the
// words (section 1) and the phrases (section 2).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexor/screen/short_string.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

// A file's text lines, section by section.
using SectionLines = PerSection<std::vector<Text>>;

// The characters of a file as the loader reads them: everything before the
// first Ctrl-Z, decoded to CP437 when it is valid UTF-8 holding non-ASCII
// characters (a byte-order mark dropped), else the bytes as they stand.
std::string LanguageFileText(std::string_view bytes);

// Lines of a text: a line ends at CR, at CR LF, or at LF alone; the end of
// the text ends the last line. A line longer than 255 characters is cut to
// its first 255 and the rest of it is skipped.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return position_ >= text_.size(); }
  // The next line; an empty one at the end of the text.
  Text ReadLine();

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The lines of a text in their two sections. The first line that is exactly
// "*" ends the words; the line after it is always a text, even "*" or, at
// the end, an empty one. A later "*" line is a text like any other.
SectionLines SplitSections(std::string_view text);

// Reads a language file whole and splits it. An I/O error (2 for a missing
// file) stops the program with the run-time error.
SectionLines ReadLanguageFile(std::string_view name);

}  // namespace lexor
