/*
 * Checks the CP437 code page both as pictures on the screen and as characters in text. Single
 * codes are compared with literal glyphs and with the C library's iconv table, then taken from
 * byte to Unicode and back. Whole strings go through the decoding of text files, the cut at Ctrl-Z
 * and the piecewise UTF-8 detector, whose answer is measured against that of the whole-file
 * decoder. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string_view>

#include "pc/code_page.h"

namespace {

struct GlyphCase {
  std::uint8_t code;
  char32_t glyph;
};

TEST(CodePage, GlyphsOfTheWholeTable) {
  const GlyphCase cases[] = {
      {0x00, U' '},    {0x01, U'\u263A'}, {0x0D, U'\u266A'}, {0x1F, U'\u25BC'}, {0x41, U'A'},
      {0x7F, U'\u2302'}, {0x81, U'\u00FC'}, {0xA0, U'\u00E1'}, {0xA4, U'\u00F1'}, {0xA8, U'\u00BF'},
      {0xAD, U'\u00A1'}, {0xB1, U'\u2592'}, {0xC4, U'\u2500'}, {0xCD, U'\u2550'}, {0xDB, U'\u2588'},
      {0xFA, U'\u00B7'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::GlyphOf(c.code), c.glyph) << "code " << int(c.code);
}

// The character glibc's IBM437 table gives for a code, or nothing.
std::optional<char32_t> SystemIbm437(iconv_t table, std::uint8_t code) {
  char in = static_cast<char>(code);
  // iconv writes UTF-32LE straight into this variable, so its value is the character only on a
  // little-endian machine.
  char32_t out = 0;
  char* inAt = &in;
  auto* outAt = reinterpret_cast<char*>(&out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  // A code without a character makes iconv return -1. Output space left over means that fewer than
  // four bytes were written, so `out` would not hold a whole character.
  if (iconv(table, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 0) {
    return std::nullopt;
  }
  return out;
}

// Every printable code against the C library's own table (glibc's IBM437
// agrees with the PC's characters for all of them); the lower codes, which
// that table reads as control codes, against the PC's pictures.
TEST(CodePage, EveryCodeShowsThePcsCharacter) {
  // iconv_open takes the target first and the source second. Naming the byte order keeps glibc
  // from writing a byte-order mark, which would fill the four bytes meant for the character.
  const iconv_t table = iconv_open("UTF-32LE", "IBM437");
  // The skip leaves the whole test, so the pictures further down are not compared either on such a
  // system.
  if (table == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "this C library has no IBM437 table";
  for (int code = 0x20; code <= 0xFF; ++code) {
    // The table reads 0x7F as the delete control code, while the screen shows a house, so it is
    // checked with the pictures below.
    if (code == 0x7F) continue;
    const auto byte = static_cast<std::uint8_t>(code);
    const std::optional<char32_t> expected = SystemIbm437(table, byte);
    ASSERT_TRUE(expected.has_value()) << "code " << code;
    EXPECT_EQ(static_cast<std::uint32_t>(pc::GlyphOf(byte)), static_cast<std::uint32_t>(*expected)) << "code " << code;
    EXPECT_EQ(static_cast<std::uint32_t>(pc::UnicodeOfText(byte)), static_cast<std::uint32_t>(*expected))
        << "code " << code;
  }
  iconv_close(table);

  // 0x00 shows as a blank; 0x01 to 0x1F, then 0x7F.
  constexpr std::u32string_view kPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂";
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    // The string has 33 characters: indexes 0 to 31 are the codes themselves, and the last, index
    // 32, stands for 0x7F.
    const auto code = static_cast<std::uint8_t>(i < 0x20 ? i : 0x7F);
    EXPECT_EQ(static_cast<std::uint32_t>(pc::GlyphOf(code)), static_cast<std::uint32_t>(kPictures[i]))
        << "code " << int{code};
    // The two lookups part here: 0x0D is a note on the screen but stays a carriage return in text.
    EXPECT_EQ(pc::UnicodeOfText(code), static_cast<char32_t>(code)) << "code " << int{code} << " in text is itself";
  }
}

TEST(CodePage, EveryUpperHalfCodeComesBackFromItsCharacter) {
  for (int code = 0x80; code <= 0xFF; ++code) {
    // The round trip works only while no two upper codes share a character.
    const auto back = pc::Cp437FromUnicode(pc::UnicodeOfText(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code);
  }
  EXPECT_EQ(pc::Cp437FromUnicode(U'\r'), 13);
  EXPECT_FALSE(pc::Cp437FromUnicode(U'\u20AC').has_value());  // no euro sign in CP437
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string cp437;
  bool utf8;
};

TEST(CodePage, TextFilesAreUtf8OnlyWhenValidAndNonAscii) {
  // Some literals are split because a hex escape takes in every hex digit after it: without the
  // split, the "a" of "as" would become part of \xA1. Plain ASCII reports false, since its bytes
  // are the same either way.
  const DecodeCase cases[] = {
      {"plain ASCII stays", "hola\r\n", "hola\r\n", false},
      {"CP437 bytes stay", "d\xA1" "as", "d\xA1" "as", false},
      {"UTF-8 accents decode", "d\xC3\xAD" "as \xC2\xBF" "Qu\xC3\xA9?", "d\xA1" "as \xA8Qu\x82?", true},
      {"byte-order mark is dropped", "\xEF\xBB\xBFhola", "hola", true},
      {"broken UTF-8 is CP437", "\xC3(", "\xC3(", false},
      {"missing character becomes ?", "\xE2\x82\xAC" "5", "?5", true},
      {"letter and combining mark compose", "di\xCC\x81" "a pin\xCC\x83" "a", "d\xA1" "a pi\xA4" "a", true},
      // A letter and its marks are one letter: without a CP437 form, one "?".
      {"a composed letter CP437 lacks", "\xC3\x81rbol A\xCC\x81rbol", "?rbol ?rbol", true},
      {"a letter with two marks", "e\xCC\x81\xCC\x81" "s", "?s", true},
      {"a mark after a quote stays apart", "\"\xCC\x81" "a\",\xCC\x81", "\"?a\",?", true},
  };
  for (const auto& c : cases) {
    const pc::DecodedText decoded = pc::DecodeTextFile(c.bytes);
    EXPECT_EQ(decoded.cp437, c.cp437) << c.name;
    EXPECT_EQ(decoded.wasUtf8, c.utf8) << c.name;
  }
  EXPECT_EQ(pc::Cp437ToUtf8("\xA4\xA0"), "\xC3\xB1\xC3\xA1");
}

TEST(CodePage, TextEndsAtTheFirstCtrlZ) {
  // The mark itself goes too. In the last case the 0xFF behind it would make the whole string
  // invalid UTF-8, so the cut has to come before decoding.
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"no Ctrl-Z", "uno\r\ndos", "uno\r\ndos"},
      {"Ctrl-Z at the end", "uno\r\n\x1A", "uno\r\n"},
      {"the first of several", "uno\x1A" "dos\x1A", "uno"},
      {"only Ctrl-Z", "\x1A", ""},
      {"empty", "", ""},
      {"after UTF-8, before stray bytes", "Qu\xC3\xA9\x1A\xFF", "Qu\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::CutAtEndOfText(c.bytes), c.text) << c.name;
}

// A file read a piece at a time is UTF-8 exactly when it is so whole,
// wherever the pieces split it, also inside a character.
TEST(CodePage, Utf8DetectorDecidesAsTheWholeFileDoes) {
  // Besides whole characters, these hold sequences that break off at the end, an encoded surrogate
  // (ED A0 80), an overlong form (C0 80) and a character interrupted by the start of another.
  const std::string files[] = {
      "hola", "d\xA1" "as", "d\xC3\xAD" "as", "\xEF\xBB\xBFhola", "\xC3(", "ab\xC3", "\xE2\x82\xAC" "5",
      "\xF0\x9F\x98\x80!", "\xF0\x9F\x98", "\xED\xA0\x80", "\xC0\x80", "x\xE2\x82", "\xE2\x82\xE2\x82\xAC",
  };
  for (const std::string& file : files) {
    const bool whole = pc::DecodeTextFile(file).wasUtf8;
    // The two cuts run over all positions, equal ones included, so empty pieces are fed as well.
    // The four bytes of "hola" give 15 ways to split.
    for (std::size_t first = 0; first <= file.size(); ++first) {
      for (std::size_t second = first; second <= file.size(); ++second) {
        pc::Utf8Detector detector;
        detector.Feed(std::string_view(file).substr(0, first));
        detector.Feed(std::string_view(file).substr(first, second - first));
        detector.Feed(std::string_view(file).substr(second));
        EXPECT_EQ(detector.IsUtf8(), whole) << pc::Cp437ToUtf8(file) << " split at " << first << ", " << second;
      }
    }
  }
}

}  // namespace
