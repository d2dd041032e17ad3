#pragma once
// The text files of the practice program (set lists and unit files), read
// as CP437 whatever they were stored in, and written back the same way.
#include <string>
#include <string_view>

namespace praxo {

// How a file was stored, so that it can be written back alike.
struct TextFileForm {
  bool utf8 = false;            // stored in UTF-8 (else CP437)
  bool byteOrderMark = false;   // a UTF-8 byte-order mark before the text
  std::string lineEnd = "\r\n"; // a UTF-8 file's first line end; CP437 files use CR LF
  // The CP437 text written back in this form gives the stored bytes: false
  // for a UTF-8 file with a character CP437 lacks, or with a letter stored
  // as a base letter and a combining mark.
  bool lossless = true;
};

struct TextFile {
  std::string bytes;  // the file as it is stored
  std::string text;   // CP437, up to a DOS end mark (Ctrl-Z)
  TextFileForm form;
  bool textAfterEndMark = false;  // more than blanks and line ends after the end mark
};

// A file name built from an entry must be a plain name in the current
// directory; any other name fails as not accepted and opens nothing.
void RequirePlainName(std::string_view name);

// Reads a whole text file. A missing file fails as not found, every other
// error as not accepted.
TextFile ReadTextFile(const std::string& name);
// A text file's bytes as ReadTextFile takes them.
TextFile DecodeTextFile(std::string bytes);

// CP437 text as a file's bytes in the given form.
std::string EncodeTextFile(std::string_view cp437, const TextFileForm& form);

}  // namespace praxo
