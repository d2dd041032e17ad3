#pragma once
// Test support: a headless machine per test, cell assertions that print the
// row they looked at, and a temporary directory for files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "pc/headless/headless.h"

namespace test_support {

// A folder of its own for one test, removed afterwards.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file (bytes as given).
  void Write(std::string_view name, std::string_view bytes) const;
  // Reads a file back ("" when it is missing).
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The names of everything in the folder (links and folders included).
  std::set<std::string> Names() const;
  // Copies a file of the shipped data/ folder into this one.
  void CopyShipped(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// The source tree (for data/ files), from the environment CTest sets, or
// from this file's place in the tree.
std::filesystem::path SourceDirectory();

// CP437 text for readable test expectations: "\xA0" is á, and so on.
std::string Utf8(std::string_view cp437);

// A test on the headless machine. The machine works in a temporary
// directory of its own; UseMachine replaces it (another adapter, a small heap).
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();

  pc::headless::HeadlessMachine& Machine() { return *machine_; }
  const TemporaryDirectory& Files() const { return files_; }
  pc::MachineSettings DefaultSettings() const;
  void UseMachine(pc::MachineSettings settings);

  // Characters from (row, col) rightwards, 1-based, CP437.
  void ExpectText(int row, int col, std::string_view cp437, const std::string& note = "");
  // The attribute of `count` cells from (row, col).
  void ExpectAttr(int row, int col, std::uint8_t attr, int count = 1, const std::string& note = "");
  // Whole screen as 25 lines of UTF-8, for failure messages.
  std::string ScreenDump() const;

 private:
  TemporaryDirectory files_;
  std::unique_ptr<pc::headless::HeadlessMachine> machine_;
};

}  // namespace test_support
