#pragma once
// Reading the progress log: the whole file at once, line by line in one
// pass. A last line without its line end was cut short (the program was
// stopped while it wrote it) and is left out; so is any other line that is
// not a whole record. Neither is a reason to refuse the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "progress/run_record.h"

namespace progress {

struct Log {
  std::vector<RunRecord> runs;   // in the order of the file
  std::size_t linesLeftOut = 0;  // lines other than the header that are no record
  bool lastLineCut = false;      // the file ended inside a line
};

Log ParseLog(std::string_view bytes);

// The path of a file in a folder: the file of that name, or one whose name
// differs only in case (DOS names have none). Empty when there is none.
std::string FindFile(const std::string& folder, std::string_view name);

// A file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace progress
