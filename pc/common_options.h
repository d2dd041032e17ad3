#pragma once
// The machine's own options, common to the package's programs, taken from
// the command line as GNU programs take theirs:
//   --mute  --mono  --heap=BYTES  --data DIR  -h, --help  --version
// An option that takes an argument has it joined (--data=DIR) or as the
// next argument (--data DIR); "--" ends the options; every other argument is
// the program's, in order. An option not in the list is an error, as is a
// missing or malformed argument.
//
// To add an option: a field below and a rule in common_options.cpp; the
// parser and --help both read the rules.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/heap.h"

namespace pc {

struct CommonOptions {
  bool mute = false;
  bool mono = false;
  bool help = false;
  bool version = false;
  std::size_t heapBytes = kDefaultHeapBytes;
  std::string dataFolder;                // --data DIR: the folder to work in; empty: not given
  std::vector<std::string> programArgs;  // what is left for the program
  // What is wrong with the command line, worded as GNU programs word it
  // ("unrecognized option '--bogus'"); empty when nothing is.
  std::string error;
};

// One option: its names, its argument, its line in --help and what it sets.
struct OptionRule {
  std::string_view name;      // "--heap"
  char letter = 0;            // the short form, as 'h' for -h; 0: none
  std::string_view argument;  // the argument's name in --help ("BYTES"); empty: it takes none
  std::string_view shown;     // its left column in --help: "--heap=BYTES", "-h, --help"
  std::string help;           // its line in --help
  // Sets the option in `options`; returns what is wrong with `argument`
  // (empty for an option without one), or "" when nothing is.
  std::string (*take)(CommonOptions& options, std::string_view argument);
};

// Every option, in the order --help lists them.
std::span<const OptionRule> CommonOptionRules();

// Takes the options out of argv (after argv[0]); stops at the first error.
CommonOptions ParseCommonOptions(int argc, const char* const* argv);

}  // namespace pc
