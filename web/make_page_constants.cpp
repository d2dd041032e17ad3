// Makes the page's copies of values whose home is the C++ code, so that the
// page and the programs never disagree: the speaker's timing and volume,
// the page's key names, the layouts and codes of the page imports, code
// page 437 as Unicode, the longest line entry, PRAXO's function keys.
// Compiled by the same compiler as the programs, so the layouts are theirs.
//
//   make_page_constants PAGE_CONSTANTS.js PAGE_LAYOUT.js
//
// The first is an ES module the page imports; the second a library of
// emscripten's linker that pc/web/page_imports.js reads.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "console/entry.h"
#include "pc/code_page.h"
#include "pc/host/speaker_synth.h"
#include "pc/host/speaker_timeline.h"
#include "pc/screen_memory.h"
#include "pc/web/page_imports.h"
#include "pc/web/page_key.h"
#include "pc/web/page_keys.h"
#include "praxo/start_up.h"

namespace {

constexpr const char* kMadeBy = "// Made by web/make_page_constants.cpp at build time: do not edit.\n";
constexpr int kCodes = 256;

// A JavaScript string literal of UTF-8 text, with \u escapes for what is
// not printable ASCII.
std::string Quoted(std::u32string_view text) {
  std::string quoted = "'";
  for (const char32_t ch : text) {
    constexpr char32_t kFirstPrintable = 0x20, kLastPrintable = 0x7E;
    if (ch >= kFirstPrintable && ch <= kLastPrintable && ch != '\'' && ch != '\\') {
      quoted += static_cast<char>(ch);
    } else {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(ch));
      quoted += escape;
    }
  }
  return quoted + "'";
}

std::u32string UnicodeOf(std::string_view cp437) {
  std::u32string text;
  for (const char byte : cp437) text += pc::UnicodeOfText(static_cast<std::uint8_t>(byte));
  return text;
}

std::string PageConstants() {
  namespace web = pc::web;
  std::ostringstream out;
  out << kMadeBy;
  out << "\n// The speaker (pc/host/speaker_synth.h, speaker_timeline.h).\n"
      << "export const kSpeakerRampSeconds = " << pc::host::kRampSeconds << ";\n"
      << "export const kSpeakerVolume = " << pc::host::kVolume << ";\n"
      << "export const kSpeakerResyncSeconds = "
      << static_cast<double>(pc::host::kResyncAfter) / pc::kMicrosecondsPerSecond << ";\n";
  out << "\n// Why a wait ended, the cursor's looks (pc/web/page_imports.h).\n"
      << "export const kWokeAtDeadline = " << web::kWokeAtDeadline << ";\n"
      << "export const kWokeForKey = " << web::kWokeForKey << ";\n"
      << "export const kWokeForEnd = " << web::kWokeForEnd << ";\n"
      << "export const kCursorHidden = " << web::kCursorHidden << ";\n"
      << "export const kCursorNormal = " << web::kCursorNormal << ";\n"
      << "export const kCursorBlock = " << web::kCursorBlock << ";\n";
  out << "\n// Keys (pc/web/page_key.h, page_keys.cpp).\n"
      << "export const kModifierShift = " << web::kModifierShift << ";\n"
      << "export const kModifierControl = " << web::kModifierControl << ";\n"
      << "export const kModifierAlt = " << web::kModifierAlt << ";\n"
      << "export const kPageKeyNames = [";
  for (const std::string_view name : web::PageKeyNames()) out << "'" << name << "', ";
  out << "];\n";
  out << "\n// The most characters a line entry takes (console/entry.h).\n"
      << "export const kLongestEntry = " << console::kMaxEntryLength << ";\n";
  out << "\n// What PRAXO's function keys F1-F10 type (praxo/start_up.cpp); '' for none.\n"
      << "export const kPraxoFunctionKeys = [";
  for (const std::string& text : praxo::SpanishKeys()) out << Quoted(UnicodeOf(text)) << ", ";
  out << "];\n";
  out << "\n// The character each screen byte shows (pc/code_page.h).\n"
      << "export const kGlyphs = ";
  std::u32string glyphs;
  for (int code = 0; code < kCodes; ++code) glyphs += pc::GlyphOf(static_cast<std::uint8_t>(code));
  out << Quoted(glyphs) << ";\n";
  return out.str();
}

std::string PageLayout() {
  namespace web = pc::web;
  std::ostringstream out;
  out << kMadeBy << "// What pc/web/page_imports.js reads and writes in the module's memory\n"
      << "// (pc/screen_memory.h, pc/web/page_key.h).\n"
      << "mergeInto(LibraryManager.library, {\n"
      << "  $PageLayout: {\n"
      << "    screenBytes: " << pc::kScreenBytes << ",\n"
      << "    keyCodePointAt: " << web::kPageKeyCodePointAt << ",\n"
      << "    keyModifiersAt: " << web::kPageKeyModifiersAt << ",\n"
      << "    keyNameAt: " << web::kPageKeyNameAt << ",\n"
      << "    keyNameSize: " << web::kKeyNameSize << ",\n"
      << "  },\n"
      << "});\n";
  return out.str();
}

bool Write(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "make_page_constants: cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_page_constants PAGE_CONSTANTS.js PAGE_LAYOUT.js\n");
    return 2;
  }
  return Write(argv[1], PageConstants()) && Write(argv[2], PageLayout()) ? 0 : 1;
}
