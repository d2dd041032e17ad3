// SHA-256 against the standard's examples and against coreutils' sha256sum
// for every length around the block and padding boundaries.
#include "pc/course/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/screen_test.h"

namespace pc::course {
namespace {

// The lengths matter as much as the bytes: 56 bytes plus the 0x80 marker and the 8-byte length no
// longer fit one 64-byte block, so the padding spills into a second.
TEST(Sha256, TheStandardsExamples) {
  const struct {
    std::string bytes;
    const char* hash;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.bytes), c.hash) << c.bytes.size() << " bytes";
}

TEST(Sha256, EveryLengthAroundTheBlocksAgreesWithSha256sum) {
  const test_support::TemporaryDirectory folder;
  std::string bytes;
  for (int length = 0; length <= 200; ++length) {
    folder.Write("bytes", bytes);
    const std::string command = "sha256sum " + (folder.Path() / "bytes").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // One byte more than the 64 hex digits, zeroed, so the digits read below end as a C string;
    // the file name that sha256sum prints after them is left unread.
    char expected[65] = {};
    ASSERT_EQ(std::fread(expected, 1, 64, pipe), 64u);
    ::pclose(pipe);
    EXPECT_EQ(Sha256Hex(bytes), expected) << length << " bytes";
    // Appending after the check keeps the string exactly `length` bytes long in each round. The
    // values start 11, 48, 85.
    bytes += static_cast<char>(length * 37 + 11);
  }
}

}  // namespace
}  // namespace pc::course
