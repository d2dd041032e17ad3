// Makes the page's code page 437 font: 256 glyphs of 8x16 pixels, 16 bytes
// each (one a row, the leftmost pixel in the top bit), from a PC screen font
// (PSF version 1 or 2) that has a Unicode table. Each code's glyph is the
// font's glyph for the character pc/code_page.h shows for that code.
//
//   make_font FONT.psf OUTPUT
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/code_page.h"
#include "pc/utf8.h"

namespace {

constexpr int kCodes = 256;
constexpr int kWidth = 8;
constexpr int kHeight = 16;

constexpr std::uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr std::uint8_t kPsf1Has512 = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint16_t kPsf1Separator = 0xFFFF;
constexpr std::uint16_t kPsf1SequenceStart = 0xFFFE;
constexpr std::uint32_t kPsf2Magic = 0x864AB572;
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2SequenceStart = 0xFE;

// Glyph g takes the bytesPerGlyph bytes of glyphs from g * bytesPerGlyph on. Several characters
// may share one glyph, so glyphOf runs from character to glyph.
struct Font {
  int width = 0, height = 0, bytesPerGlyph = 0;
  std::vector<std::uint8_t> glyphs;
  std::map<char32_t, int> glyphOf;  // Unicode character to glyph number
};

// Reads four bytes, lowest first: 72 B5 4A 86 gives 0x864AB572. The caller makes sure that at + 3
// is inside bytes. The top byte is cast before its shift because it could reach the sign bit of an
// int.
std::uint32_t Word32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Needs at least the four header bytes, which ReadFont checks before calling.
std::optional<Font> ReadPsf1(const std::vector<std::uint8_t>& bytes) {
  Font font;
  const std::uint8_t mode = bytes[2];
  font.width = kWidth;
  font.height = font.bytesPerGlyph = bytes[3];
  const int count = (mode & kPsf1Has512) ? 512 : 256;
  // With 256 glyphs of 16 bytes the table starts at 4 + 4096 = 4100, with 512 at 8196.
  const std::size_t tableAt = 4 + static_cast<std::size_t>(count) * font.bytesPerGlyph;
  if (!(mode & kPsf1HasTable) || bytes.size() < tableAt) return std::nullopt;
  font.glyphs.assign(bytes.begin() + 4, bytes.begin() + static_cast<std::ptrdiff_t>(tableAt));
  std::size_t at = tableAt;
  for (int glyph = 0; glyph < count && at + 1 < bytes.size(); ++glyph) {
    bool inSequence = false;
    // The table has one run of 16-bit values per glyph, in glyph order, each closed by a
    // separator. Testing at + 1 keeps a cut-off last value from being read.
    for (; at + 1 < bytes.size(); at += 2) {
      const std::uint16_t value = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
      if (value == kPsf1Separator) break;
      if (value == kPsf1SequenceStart) inSequence = true;
      // Sequences stand for combined characters, so from the first mark to the separator nothing
      // is stored, the mark included. emplace keeps the first glyph when a character turns up
      // again.
      if (!inSequence) font.glyphOf.emplace(value, glyph);
    }
    // Steps over the separator, so that the next glyph's run starts at its own first value.
    at += 2;
  }
  return font;
}

std::optional<Font> ReadPsf2(const std::vector<std::uint8_t>& bytes) {
  constexpr std::size_t kHeaderWords = 8;
  if (bytes.size() < kHeaderWords * 4) return std::nullopt;
  Font font;
  const std::uint32_t headerSize = Word32(bytes, 8);
  const std::uint32_t flags = Word32(bytes, 12);
  const std::uint32_t count = Word32(bytes, 16);
  font.bytesPerGlyph = static_cast<int>(Word32(bytes, 20));
  font.height = static_cast<int>(Word32(bytes, 24));
  font.width = static_cast<int>(Word32(bytes, 28));
  // The glyphs start where the header says it ends, which may be past the eight words read here.
  const std::size_t tableAt = headerSize + static_cast<std::size_t>(count) * font.bytesPerGlyph;
  if (!(flags & kPsf2HasTable) || bytes.size() < tableAt) return std::nullopt;
  font.glyphs.assign(bytes.begin() + headerSize, bytes.begin() + static_cast<std::ptrdiff_t>(tableAt));
  // The table's characters are UTF-8 (its two marks are bytes no UTF-8
  // character begins with); a broken one spoils the font.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::size_t at = tableAt;
  for (std::uint32_t glyph = 0; glyph < count && at < bytes.size(); ++glyph) {
    bool inSequence = false;
    while (at < bytes.size() && bytes[at] != kPsf2Separator) {
      if (bytes[at] == kPsf2SequenceStart) {
        inSequence = true;
        ++at;
        continue;
      }
      // Nothing else in this branch moves at, so the loop relies on DecodeUtf8 to take it past the
      // character. text covers the whole file, so at means the same place in both.
      const std::optional<char32_t> ch = pc::DecodeUtf8(text, at);
      if (!ch) return std::nullopt;
      if (!inSequence) font.glyphOf.emplace(*ch, static_cast<int>(glyph));
    }
    ++at;
  }
  return font;
}

// The size tests come first because the magic numbers are read straight from bytes.
std::optional<Font> ReadFont(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 4 && bytes[0] == kPsf1Magic[0] && bytes[1] == kPsf1Magic[1]) return ReadPsf1(bytes);
  if (bytes.size() >= 4 && Word32(bytes, 0) == kPsf2Magic) return ReadPsf2(bytes);
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_font FONT.psf OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. A file that
  // cannot be opened gives no bytes, and ReadFont then refuses it.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<Font> font = ReadFont(bytes);
  if (!font) {
    std::fprintf(stderr, "make_font: %s is not a PSF font with a Unicode table\n", argv[1]);
    return 1;
  }
  if (font->width != kWidth || font->height != kHeight) {
    std::fprintf(stderr, "make_font: %s has %dx%d glyphs, not %dx%d\n", argv[1], font->width, font->height, kWidth,
                 kHeight);
    return 1;
  }
  std::vector<std::uint8_t> output;
  int missing = 0;
  for (int code = 0; code < kCodes; ++code) {
    const char32_t ch = pc::GlyphOf(static_cast<std::uint8_t>(code));
    const auto glyph = font->glyphOf.find(ch);
    if (glyph == font->glyphOf.end()) {
      std::fprintf(stderr, "make_font: no glyph for code %d (U+%04X)\n", code, static_cast<unsigned>(ch));
      ++missing;
      // Goes on to the next code so that one run reports every missing glyph.
      continue;
    }
    const auto start = font->glyphs.begin() + static_cast<std::ptrdiff_t>(glyph->second) * font->bytesPerGlyph;
    // Glyphs are appended in code order, so code 65 lands at byte 65 * 16 = 1040.
    output.insert(output.end(), start, start + kHeight);
  }
  // Returns before the output is opened, so a font with gaps leaves an existing file as it was.
  if (missing > 0) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(output.data()), static_cast<std::streamsize>(output.size()));
  return out ? 0 : 1;
}
