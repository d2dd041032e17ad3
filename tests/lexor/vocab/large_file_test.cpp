// Language files far larger than the heap: the loader holds no more than
// the entries the heap allows, whatever the size of the files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "lexor/vocab/vocabulary.h"
#include "tests/lexor/vocab/store_fixture.h"

namespace lexor {

namespace {

constexpr std::size_t kHeapBytes = 4 * 1024 * 1024;
constexpr std::size_t kFileBytes = 8 * 1024 * 1024;
constexpr std::size_t kKibibyte = 1024;

// Writes a file of numbered short lines, a piece at a time, so that the test
// itself never holds the file.
void WriteLargeFile(const std::filesystem::path& path, const std::string& stem) {
  std::ofstream out(path, std::ios::binary);
  std::string piece;
  std::size_t written = 0;
  for (int line = 0; written < kFileBytes; ++line) {
    piece += stem + std::to_string(line) + "\r\n";
    if (piece.size() > 64 * kKibibyte) {
      out << piece;
      written += piece.size();
      piece.clear();
    }
  }
}

// A line of /proc/self/status in bytes ("VmHWM", "VmRSS"), or 0.
std::size_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with(field + ":")) continue;
    std::istringstream value(line.substr(field.size() + 1));
    std::size_t kibibytes = 0;
    value >> kibibytes;
    return kibibytes * kKibibyte;
  }
  return 0;
}

// Sets the peak resident size back to the present one.
bool ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}

class LargeFileTest : public vocab_test::StoreTest {};

TEST_F(LargeFileTest, PeakMemoryStaysWithinTwiceTheHeap) {
  pc::MachineSettings settings = DefaultSettings();
  settings.heapBytes = kHeapBytes;
  UseMachine(settings);
  LanguageName = "Spanish";
  WriteLargeFile(Files().Path() / "Spanish.src", "palabra");
  WriteLargeFile(Files().Path() / "Spanish.phr", "pregunta");
  WriteLargeFile(Files().Path() / "Spanish.eng", "word");
  if (!ResetPeakMemory() || StatusBytes("VmHWM") == 0) GTEST_SKIP() << "the peak resident size cannot be measured";
  const std::size_t before = StatusBytes("VmRSS");

  bool asked = false;
  EXPECT_EQ(LoadVocabulary([&asked] { asked = true; }), LoadOutcome::OutOfMemory);
  EXPECT_TRUE(asked);
  EXPECT_EQ(SectionCount[kWordsSection], static_cast<int>(kHeapBytes / kEntryHeapBytes));
  EXPECT_EQ(FirstEntry()->englishText.str(), "word0");

  const std::size_t peak = StatusBytes("VmHWM");
  EXPECT_LT(peak - before, 2 * kHeapBytes) << "peak " << peak << " bytes, " << before << " before the load";
}

}  // namespace

}  // namespace lexor
