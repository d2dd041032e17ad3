// dos_rewrite: one whole-file replacement of the DOS services, for the tests
// that run it as another user (through setpriv):
//
//   dos_rewrite FOLDER STATE-FOLDER NAME NEW-BYTES-FILE [EXPECTED-BYTES-FILE]
//
// replaces NAME in FOLDER with the bytes of NEW-BYTES-FILE (only while it
// holds those of EXPECTED-BYTES-FILE, when given) and prints the DOS result.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "pc/dos.h"
#include "pc/headless/headless.h"

namespace {

constexpr int kUsageExit = 2;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: dos_rewrite FOLDER STATE-FOLDER NAME NEW-BYTES-FILE [EXPECTED-BYTES-FILE]\n");
    return kUsageExit;
  }
  pc::MachineSettings settings;
  settings.directory = argv[1];
  settings.stateFolder = argv[2];
  pc::headless::HeadlessMachine machine(settings);
  const std::string contents = ReadFile(argv[4]);
  std::optional<std::string> expected;
  if (argc == 6) expected = ReadFile(argv[5]);
  const std::uint16_t result = expected ? pc::dos::ReplaceWholeFile(argv[3], contents, std::string_view(*expected))
                                        : pc::dos::ReplaceWholeFile(argv[3], contents);
  std::printf("%u\n", result);
  return 0;
}
