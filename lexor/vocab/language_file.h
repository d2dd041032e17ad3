#pragma once
// Reading the language files as a DOS program reads a text file: opened,
// read a buffer at a time, one text per line, closed. Only the line being
// read is held, whatever the size of the file. A line "*" separates the
// words (section 1) from the phrases (section 2).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexor/screen/short_string.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"

namespace lexor {

// Stops the program with the run-time error (2 for a missing file) unless
// the file can be opened for reading.
void CheckLanguageFile(std::string_view name);

// One language file, open for reading. Its characters are everything before
// the first Ctrl-Z, decoded to CP437 when they are valid UTF-8 holding
// non-ASCII characters (a byte-order mark dropped), else the bytes as they
// stand. A line ends at CR, at CR LF, or at LF alone; the end of the file
// ends the last line. A line longer than 255 characters is cut to its first
// 255 and the rest of it is skipped. Every I/O error stops the program with
// the run-time error.
class LanguageFile {
 public:
  explicit LanguageFile(std::string_view name);
  // Closes a file still open (the program ending while it reads).
  ~LanguageFile();
  LanguageFile(const LanguageFile&) = delete;
  LanguageFile& operator=(const LanguageFile&) = delete;

  // The next text and its section; false at the end of the file. The first
  // line that is exactly "*" ends the words; the line after it is always a
  // text, even "*" or, at the end, an empty one. A later "*" line is a text
  // like any other.
  bool NextLine(int& section, Text& line);
  void Close();

 private:
  static constexpr std::size_t kBufferBytes = 4096;

  // Whether every character of the file has been read; reads on as needed.
  bool AtEnd();
  // The next line; an empty one at the end of the file.
  Text ReadLine();
  // Reads the next buffer; false at the end of the file.
  bool Fill();
  // Reads the whole file once to learn its encoding, then returns to its start.
  void FindEncoding();

  pc::dos::Handle handle_ = 0;
  bool open_ = false;
  bool utf8_ = false;
  bool ended_ = false;  // the end of the file or a Ctrl-Z was met
  int section_ = kWordsSection;
  std::array<char, kBufferBytes> buffer_{};
  std::size_t filled_ = 0;
  std::size_t position_ = 0;
  std::string raw_;  // the bytes of the line being read, as many as can matter
};

// A file's texts, section by section.
using SectionLines = PerSection<std::vector<Text>>;

// Every text of a file at once, for checks of a course's files; the loader
// itself takes one line at a time.
SectionLines ReadLanguageFile(std::string_view name);

}  // namespace lexor
