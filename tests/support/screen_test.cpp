/*
 * Gives tests a scratch folder and a machine without a real display, and checks what a program
 * left on its screen. The fixture owns both: the machine's default settings name the folder as its
 * directory, so files a test writes there are the ones the program finds. Rows and columns count
 * from 1. Screen texts are code page 437 and are turned into UTF-8 for comparison, so that failure
 * messages can be read.
 */
#include "tests/support/screen_test.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "pc/code_page.h"
#include "pc/screen_memory.h"

namespace test_support {

std::filesystem::path SourceDirectory() {
  // The environment variable wins. Otherwise the root is found from this file's own path as it was
  // compiled: three steps up from tests/support/screen_test.cpp.
  if (const char* dir = std::getenv("LEXOR_SOURCE_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lexor-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the six X characters, so it needs the string's own
  // buffer, and the path is taken only afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code remove_all reports a failure there and does not throw, as an exception
  // leaving a destructor would end the whole test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryDirectory::Write(std::string_view name, std::string_view bytes) const {
  // Binary mode keeps line ends and control bytes as given. An existing file is replaced whole.
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TemporaryDirectory::Read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  // A file that is not there reads as an empty text; Exists tells the two apart.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TemporaryDirectory::Exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }

std::set<std::string> TemporaryDirectory::Names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
  return names;
}

void TemporaryDirectory::CopyShipped(std::string_view name) const {
  std::filesystem::copy_file(SourceDirectory() / "data" / name, path_ / name,
                             std::filesystem::copy_options::overwrite_existing);
}

std::string Utf8(std::string_view cp437) { return pc::Cp437ToUtf8(cp437); }

ScreenTest::ScreenTest() { machine_ = std::make_unique<pc::headless::HeadlessMachine>(DefaultSettings()); }

pc::MachineSettings ScreenTest::DefaultSettings() const {
  pc::MachineSettings settings;
  settings.directory = files_.Path().string();
  return settings;
}

void ScreenTest::UseMachine(pc::MachineSettings settings) {
  // The old machine is destroyed before the new one is built. With the assignment alone, both
  // would exist for a moment.
  machine_.reset();
  machine_ = std::make_unique<pc::headless::HeadlessMachine>(std::move(settings));
}

void ScreenTest::ExpectText(int row, int col, std::string_view cp437, const std::string& note) {
  // One byte is one screen cell in code page 437, so the text's size is also the number of cells
  // to read. A UTF-8 text would give too many.
  const std::string actual = machine_->Text(row, col, static_cast<int>(cp437.size()));
  EXPECT_EQ(Utf8(actual), Utf8(cp437)) << "at row " << row << ", column " << col << " " << note << "\nrow: ["
                                       << Utf8(machine_->Row(row)) << "]";
}

void ScreenTest::ExpectAttr(int row, int col, std::uint8_t attr, int count, const std::string& note) {
  for (int i = 0; i < count; ++i) {
    // Counts cells through the screen, so a stretch may run over a row's end. With 80 columns, 4
    // cells from row 1, column 79 are columns 79 and 80, then columns 1 and 2 of row 2.
    const int cell = (row - 1) * pc::kScreenColumns + (col - 1) + i;
    const int r = cell / pc::kScreenColumns + 1;
    const int c = cell % pc::kScreenColumns + 1;
    // Compared as int, because a failure would print an 8-bit value as a character.
    EXPECT_EQ(static_cast<int>(machine_->Attr(r, c)), static_cast<int>(attr))
        << "attribute at row " << r << ", column " << c << " " << note;
  }
}

std::string ScreenTest::ScreenDump() const {
  std::ostringstream out;
  for (int row = 1; row <= pc::kScreenRows; ++row) out << Utf8(machine_->Row(row)) << "\n";
  return out.str();
}

}  // namespace test_support
