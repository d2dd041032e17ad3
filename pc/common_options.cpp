/*
 * Parses the command line against one table of rules. ParseCommonOptions sorts the arguments into
 * program arguments, long options and letters; the two option parsers look up a rule and call its
 * take function, which stores the value in CommonOptions. Errors travel back as text, an empty
 * string meaning success, and the first one ends parsing. Arguments is shared by reference, so a
 * word taken as an option's value is not read again as an argument of its own.
 */
#include "pc/common_options.h"

#include <charconv>
#include <optional>

namespace pc {
namespace {

constexpr std::string_view kLongPrefix = "--";
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kStandardInput = "-";  // an argument, as for every GNU program

std::string TakeHeap(CommonOptions& options, std::string_view number) {
  std::size_t bytes = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), bytes);
  // The whole text must be a number: for 64k the conversion stops at k, short of the end, and is
  // refused. A number too large for size_t sets error.
  if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
    return "--heap takes a number of bytes, as in --heap=65536";
  }
  options.heapBytes = bytes;
  return "";
}

std::string TakeDataFolder(CommonOptions& options, std::string_view folder) {
  if (folder.empty()) return "--data takes a folder, as in --data ~/spanish";
  options.dataFolder = folder;
  return "";
}

std::string TakeMute(CommonOptions& options, std::string_view) {
  options.mute = true;
  return "";
}

std::string TakeMono(CommonOptions& options, std::string_view) {
  options.mono = true;
  return "";
}

std::string TakeHelp(CommonOptions& options, std::string_view) {
  options.help = true;
  return "";
}

std::string TakeVersion(CommonOptions& options, std::string_view) {
  options.version = true;
  return "";
}

// The third field decides how an option is parsed: empty means that it takes no argument, and
// other text means that one is required.
std::vector<OptionRule> MakeRules() {
  return {
      {"--mute", 0, "", "--mute", "no sound", TakeMute},
      {"--mono", 0, "", "--mono",
       "a monochrome display (also when NO_COLOR is set, or on a terminal of fewer than 8 colours)", TakeMono},
      {"--heap", 0, "BYTES", "--heap=BYTES",
       "the size of the program's heap (default " + std::to_string(kDefaultHeapBytes) + ")", TakeHeap},
      {"--data", 0, "DIR", "--data DIR", "work in the folder DIR (filled with the course if new or empty)",
       TakeDataFolder},
      {"--help", 'h', "", "-h, --help", "this text", TakeHelp},
      {"--version", 0, "", "--version", "the program's name and version, its folder and whether it has sound",
       TakeVersion},
  };
}

const OptionRule* RuleNamed(std::string_view name) {
  for (const OptionRule& rule : CommonOptionRules()) {
    if (rule.name == name) return &rule;
  }
  return nullptr;
}

const OptionRule* RuleOfLetter(char letter) {
  for (const OptionRule& rule : CommonOptionRules()) {
    // Letter 0 marks an option without a short form.
    if (rule.letter != 0 && rule.letter == letter) return &rule;
  }
  return nullptr;
}

// The arguments still to come, for an option whose argument is the next one.
class Arguments {
 public:
  Arguments(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}
  bool More() const { return next_ < argc_; }
  std::string_view Next() { return argv_[next_++]; }

 private:
  int argc_;
  const char* const* argv_;
  int next_ = 1;
};

// "--name" or "--name=value".
std::string TakeLong(CommonOptions& options, std::string_view arg, Arguments& rest) {
  const std::size_t equals = arg.find('=');
  // Without an equals sign, substr takes the whole word. For --heap=65536, equals is 6, the name
  // is --heap and the argument 65536.
  const std::string_view name = arg.substr(0, equals);
  const OptionRule* rule = RuleNamed(name);
  if (rule == nullptr) return "unrecognized option '" + std::string(arg) + "'";
  std::optional<std::string_view> argument;
  if (equals != std::string_view::npos) argument = arg.substr(equals + 1);
  if (rule->argument.empty()) {
    if (argument) return "option '" + std::string(name) + "' doesn't allow an argument";
    return rule->take(options, {});
  }
  // An empty value, as in --data=, counts as given and goes to the rule, which can refuse it.
  // Without an equals sign the next word is taken whatever it looks like, even one beginning with
  // a dash.
  if (!argument) {
    if (!rest.More()) return "option '" + std::string(name) + "' requires an argument";
    argument = rest.Next();
  }
  return rule->take(options, *argument);
}

// "-h", or several letters in one ("-hx"); a letter that takes an argument
// has the rest of the word, or the next argument.
std::string TakeLetters(CommonOptions& options, std::string_view arg, Arguments& rest) {
  for (std::size_t at = 1; at < arg.size(); ++at) {
    const char letter = arg[at];
    const OptionRule* rule = RuleOfLetter(letter);
    if (rule == nullptr) return std::string("invalid option -- '") + letter + "'";
    if (rule->argument.empty()) {
      if (std::string error = rule->take(options, {}); !error.empty()) return error;
      continue;
    }
    // The rest of the word is the argument, so no more letters are read from it.
    if (at + 1 < arg.size()) return rule->take(options, arg.substr(at + 1));
    if (!rest.More()) return std::string("option requires an argument -- '") + letter + "'";
    return rule->take(options, rest.Next());
  }
  return "";
}

}  // namespace

std::span<const OptionRule> CommonOptionRules() {
  // Built at the first call and kept until the program ends, so the span and the rule pointers
  // taken from it stay valid.
  static const std::vector<OptionRule> rules = MakeRules();
  return rules;
}

CommonOptions ParseCommonOptions(int argc, const char* const* argv) {
  CommonOptions options;
  Arguments rest(argc, argv);
  bool optionsEnded = false;
  while (rest.More() && options.error.empty()) {
    const std::string_view arg = rest.Next();
    // The order of these tests matters: a lone dash must be caught before the letters, and --
    // before the long options, whose prefix it shares. Once optionsEnded is set, even a second --
    // is a program argument.
    if (optionsEnded || arg == kStandardInput || !arg.starts_with('-')) {
      options.programArgs.emplace_back(arg);
    } else if (arg == kEndOfOptions) {
      optionsEnded = true;
    } else if (arg.starts_with(kLongPrefix)) {
      options.error = TakeLong(options, arg, rest);
    } else {
      options.error = TakeLetters(options, arg, rest);
    }
  }
  return options;
}

}  // namespace pc
