#include "praxo/run_notices.h"

#include <algorithm>

#include "console/console.h"

namespace praxo {
namespace {

// As ErrorReturn: its row and column, and its prompt.
constexpr int kNoticeRow = 10;
constexpr int kNoticeColumn = 27;
constexpr int kLastTextRow = 24;
constexpr std::string_view kContinue = "                          Press ENTER to Continue  ";

}  // namespace

std::vector<std::string> RunNotices(const AcceptList& accepted) {
  std::vector<std::string> notices;
  if (accepted.fault) notices.push_back(FaultNotice(*accepted.fault));
  return notices;
}

void ShowRunNotices(const std::vector<std::string>& notices) {
  if (notices.empty()) return;
  console::ClearScreen();
  // Every notice and the prompt under them on the screen.
  const int lines = static_cast<int>(notices.size()) + 1;
  int row = std::clamp(kLastTextRow + 1 - lines, 1, kNoticeRow);
  for (const std::string& notice : notices) {
    console::MoveCursor(row++, kNoticeColumn);
    console::PrintLine(notice);
  }
  console::TextEntry(kContinue);
}

}  // namespace praxo
