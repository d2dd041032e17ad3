#include "infopgs/infopgs.h"

#include <string>

#include "console/console.h"
#include "infopgs/pages.h"
#include "pc/dos.h"

namespace infopgs {
namespace {

constexpr std::string_view kPracticeProgram = "praxo";
constexpr std::string_view kLoading = "Loading Program";
constexpr std::string_view kPracticeMissing = "The practice program PRAXO was not found beside INFOPGS.\r\n";
// The exit status then, as a shell's for a program it cannot find.
constexpr int kPracticeMissingExit = 127;

void PrintLines(std::span<const std::string_view> lines) {
  for (std::string_view line : lines) console::PrintLine(line);
}

void ShowPage(std::span<const std::string_view> lines, std::string_view prompt) {
  console::ClearScreen();
  console::PrintEmptyLine();
  PrintLines(lines);
  console::PrintEmptyLine();
  console::TextEntry(prompt);
}

}  // namespace

int InfopgsMain(const std::vector<std::string>&) {
  console::Start();
  ShowPage(UsagePage(), kPage1Prompt);

  console::ClearScreen();
  console::PrintEmptyLine();
  PrintLines(DiskPage());
  console::PrintEmptyLine();
  PrintLines(CopyingNotice());
  console::PrintEmptyLine();
  console::PrintLine(kStartFromDos);
  console::PrintEmptyLine();
  console::TextEntry(kPage2Prompt);

  console::ClearScreen();
  PrintLines(OrderForm());
  console::TextEntry(kPage3Prompt);

  console::PrintLine(kLoading);
  pc::dos::StartProgram(kPracticeProgram);
  // Still here: the practice program is not there. The report stays on the
  // user's terminal after the program has ended.
  pc::dos::WriteConsole(kPracticeMissing);
  return kPracticeMissingExit;
}

}  // namespace infopgs
