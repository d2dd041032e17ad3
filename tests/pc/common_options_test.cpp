// The machine's own options as GNU programs take theirs: known ones taken
// out, the program's arguments left in order, anything else an error
// worded as getopt words it.
#include "pc/common_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The defaults describe a command line without options, so a case names only what differs.
// Designated initializers must follow the order of these fields, which is why `programArgs` comes
// before `error` in the cases.
struct Expected {
  bool mute = false;
  bool mono = false;
  bool help = false;
  bool version = false;
  std::size_t heapBytes = pc::kDefaultHeapBytes;
  std::string dataFolder = {};
  std::vector<std::string> programArgs = {};
  std::string error = {};
};

struct Case {
  std::vector<const char*> args;  // after argv[0]
  Expected expected;
};

TEST(CommonOptions, TakenOutOrNamedAsWrong) {
  // Names must match in full: "--hel" is not taken for "--help", nor "--database" for "--data".
  // Reading stops at the first error but keeps what came before it: in "NT --bogus --mute" the
  // argument NT is kept and mute stays false, and "-hx" sets help before it fails on x.
  const Case cases[] = {
      {{"--mute", "NT", "--mono", "--heap=2048", "x"},
       {.mute = true, .mono = true, .heapBytes = 2048, .programArgs = {"NT", "x"}}},
      {{"--heap", "4096"}, {.heapBytes = 4096}},
      {{"--heap=lots"}, {.error = "--heap takes a number of bytes, as in --heap=65536"}},
      {{"--heap="}, {.error = "--heap takes a number of bytes, as in --heap=65536"}},
      {{"--data", "/srv/course", "NT"}, {.dataFolder = "/srv/course", .programArgs = {"NT"}}},
      {{"NT", "--data=spanish"}, {.dataFolder = "spanish", .programArgs = {"NT"}}},
      {{"--data"}, {.error = "option '--data' requires an argument"}},
      {{"--data="}, {.error = "--data takes a folder, as in --data ~/spanish"}},
      {{"--help"}, {.help = true}},
      {{"-h"}, {.help = true}},
      {{"--version", "--mute"}, {.mute = true, .version = true}},
      // Unknown options are not the program's arguments.
      {{"--bogus"}, {.error = "unrecognized option '--bogus'"}},
      {{"--bogus=1"}, {.error = "unrecognized option '--bogus=1'"}},
      {{"--database"}, {.error = "unrecognized option '--database'"}},
      {{"--hel"}, {.error = "unrecognized option '--hel'"}},
      {{"NT", "--bogus", "--mute"}, {.programArgs = {"NT"}, .error = "unrecognized option '--bogus'"}},
      {{"-x"}, {.error = "invalid option -- 'x'"}},
      {{"-hx"}, {.help = true, .error = "invalid option -- 'x'"}},
      {{"-help"}, {.help = true, .error = "invalid option -- 'e'"}},
      {{"--mute=yes"}, {.error = "option '--mute' doesn't allow an argument"}},
      // "--" ends the options; "-" is an argument.
      {{"--mute", "--", "--mono", "-h"}, {.mute = true, .programArgs = {"--mono", "-h"}}},
      {{"-"}, {.programArgs = {"-"}}},
  };
  for (const Case& c : cases) {
    // The parser gets a program name first, as from main, but no null pointer after the last
    // argument. It must go by the count: for "--data" alone that is 2, and there is no third entry
    // to read as the folder.
    std::vector<const char*> argv{"lexor"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string line;
    for (const char* arg : c.args) line += std::string(" ") + arg;
    SCOPED_TRACE("lexor" + line);
    const pc::CommonOptions options = pc::ParseCommonOptions(static_cast<int>(argv.size()), argv.data());
    // All fields are compared in every case, so one that lists only an error also requires that
    // nothing else was changed.
    EXPECT_EQ(options.error, c.expected.error);
    EXPECT_EQ(options.mute, c.expected.mute);
    EXPECT_EQ(options.mono, c.expected.mono);
    EXPECT_EQ(options.help, c.expected.help);
    EXPECT_EQ(options.version, c.expected.version);
    EXPECT_EQ(options.heapBytes, c.expected.heapBytes);
    EXPECT_EQ(options.dataFolder, c.expected.dataFolder);
    EXPECT_EQ(options.programArgs, c.expected.programArgs);
  }
}

}  // namespace
