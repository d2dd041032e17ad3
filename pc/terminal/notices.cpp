/*
 * Carries notices from one program to the next in an environment variable, newline-separated, and
 * prints them on standard error without repeats.
 */
#include "pc/terminal/notices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace pc::terminal {
namespace {

constexpr const char* kHandedOn = "LEXOR_HANDED_ON_NOTICES";
constexpr char kSeparator = '\n';

}  // namespace

std::vector<std::string> TakeHandedOnNotices() {
  std::vector<std::string> notices;
  const char* value = std::getenv(kHandedOn);
  if (value == nullptr) return notices;
  // Copied before unsetenv, which may invalidate the pointer getenv returned.
  const std::string text = value;
  ::unsetenv(kHandedOn);
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a final newline find gives npos, which min cuts to the text's size; "a\n\nb" yields
    // "a" and "b", the empty piece skipped.
    const std::size_t end = std::min(text.find(kSeparator, at), text.size());
    if (end > at) notices.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return notices;
}

void HandOnNotices(const std::vector<std::string>& notices) {
  if (notices.empty()) return;
  std::string text;
  // A newline within a notice would split it when it is taken back.
  for (const std::string& notice : notices) text += notice + kSeparator;
  ::setenv(kHandedOn, text.c_str(), 1);
}

void PrintNotices(const std::string& program, const std::vector<std::string>& notices) {
  std::vector<std::string> shown;
  for (const std::string& notice : notices) {
    // Repeats are dropped by exact text, keeping the order of first appearance.
    if (std::find(shown.begin(), shown.end(), notice) != shown.end()) continue;
    shown.push_back(notice);
    std::fprintf(stderr, "%s: %s\n", program.c_str(), notice.c_str());
  }
}

}  // namespace pc::terminal
