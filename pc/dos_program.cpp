#include <algorithm>
#include <cstdio>
#include <string>

#include "pc/dos.h"
#include "pc/machine_state.h"
#include "pc/video.h"

namespace pc::dos {
namespace {

// A code address for the run-time error line: the segment stands for the
// source file, the offset for the line, so the same stop always reads the
// same and a developer can find it.
std::string CodeAddress(const char* file, int line) {
  std::uint32_t hash = 0;
  constexpr std::uint32_t kHashFactor = 31;
  for (const char* c = file; *c != '\0'; ++c) hash = hash * kHashFactor + static_cast<unsigned char>(*c);
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", hash & 0xFFFFU, static_cast<unsigned>(line) & 0xFFFFU);
  return text;
}

}  // namespace

void Terminate(int exitCode) { throw ProgramEnd{exitCode, "", ""}; }

void RunError(std::uint16_t code, const char* file, int line) {
  throw ProgramEnd{code, "Runtime error " + std::to_string(code) + " at " + CodeAddress(file, line) + ".\r\n", ""};
}

void AddExitHook(std::function<void()> hook) { detail::State().exitHooks.push_back(std::move(hook)); }

void WriteConsole(std::string_view cp437) {
  for (char c : cp437) TeletypeOutput(static_cast<std::uint8_t>(c));
  detail::State().consoleTranscript.append(cp437);
}

void LeaveNotice(std::string_view text) {
  std::vector<std::string>& notices = detail::State().notices;
  if (std::find(notices.begin(), notices.end(), text) == notices.end()) notices.emplace_back(text);
}

std::uint16_t StartProgram(std::string_view name) {
  if (!IsPlainFileName(name)) return error::kPathNotFound;
  if (!detail::State().frontEnd->ProgramExists(name)) return error::kFileNotFound;
  throw ProgramEnd{0, "", std::string(name)};
}

}  // namespace pc::dos
