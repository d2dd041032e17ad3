// The tree's one UTF-8 decoder and encoder.
#include "pc/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the UTF-8 decoder, the encoder and the byte helpers at the edges of the encoding. A table
// gives byte strings with the result expected, a walk through one text follows the position, and a
// loop sends the code points through the encoder and back. The position is both input and output:
// a success moves it past the character, a failure leaves it alone.
struct DecodeCase {
  const char* name;
  // A std::string rather than a C string, since the bytes may hold a zero: the NUL case is built
  // with a length of 1.
  std::string bytes;
  bool valid;
  char32_t codePoint;  // when valid, taking all the bytes
};

TEST(Utf8, DecodesWholeValidCharactersOnly) {
  const DecodeCase cases[] = {
      {"NUL", std::string(1, '\0'), true, 0},
      {"last one-byte", "\x7F", true, 0x7F},
      {"first two-byte", "\xC2\x80", true, 0x80},
      {"n with tilde", "\xC3\xB1", true, 0xF1},
      {"last two-byte", "\xDF\xBF", true, 0x7FF},
      {"first three-byte", "\xE0\xA0\x80", true, 0x800},
      {"box drawing", "\xE2\x95\x90", true, 0x2550},
      {"last before the surrogates", "\xED\x9F\xBF", true, 0xD7FF},
      {"first after the surrogates", "\xEE\x80\x80", true, 0xE000},
      {"last three-byte", "\xEF\xBF\xBF", true, 0xFFFF},
      {"first four-byte", "\xF0\x90\x80\x80", true, 0x10000},
      {"last code point", "\xF4\x8F\xBF\xBF", true, 0x10FFFF},
      {"lone continuation", "\x80", false, 0},
      {"overlong two-byte C0", "\xC0\x80", false, 0},
      {"overlong two-byte C1", "\xC1\xBF", false, 0},
      {"overlong three-byte", "\xE0\x9F\xBF", false, 0},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false, 0},
      {"first surrogate", "\xED\xA0\x80", false, 0},
      {"last surrogate", "\xED\xBF\xBF", false, 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, 0},
      {"F5 lead", "\xF5\x80\x80\x80", false, 0},
      {"FF", "\xFF", false, 0},
      {"cut after the lead", "\xE2", false, 0},
      {"cut before the last byte", "\xE2\x95", false, 0},
      {"four-byte cut", "\xF0\x90\x80", false, 0},
      {"broken off by ASCII", "\xE2\x41\x90", false, 0},
      {"broken off by a new lead", "\xC3\xC3\xB1", false, 0},
  };
  for (const DecodeCase& c : cases) {
    std::size_t pos = 0;
    const std::optional<char32_t> decoded = pc::DecodeUtf8(c.bytes, pos);
    // Fatal on a wrong verdict, because reading *decoded below is undefined when it is empty.
    ASSERT_EQ(decoded.has_value(), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(*decoded, c.codePoint) << c.name;
      EXPECT_EQ(pos, c.bytes.size()) << c.name << ": moves past the character";
      EXPECT_EQ(pc::Utf8SequenceLength(static_cast<std::uint8_t>(c.bytes[0])), c.bytes.size()) << c.name;
    } else {
      EXPECT_EQ(pos, 0u) << c.name << ": stays where it was";
    }
  }
}

TEST(Utf8, DecodesFromAPositionInsideTheText) {
  const std::string text = "a\xC3\xB1z";
  // Position 1 is the lead byte of ñ. Its two bytes take the position to 3 and z takes it to 4,
  // the size of the text, where decoding gives nothing.
  std::size_t pos = 1;
  EXPECT_EQ(pc::DecodeUtf8(text, pos), std::optional<char32_t>(0xF1));
  EXPECT_EQ(pos, 3u);
  EXPECT_EQ(pc::DecodeUtf8(text, pos), std::optional<char32_t>(U'z'));
  EXPECT_EQ(pos, 4u);
  EXPECT_FALSE(pc::DecodeUtf8(text, pos).has_value()) << "at the end";
  EXPECT_EQ(pos, 4u);
}

TEST(Utf8, LeadBytesThatBeginNoCharacterHaveNoLength) {
  for (const int lead : {0x80, 0xBF, 0xC0, 0xC1, 0xF5, 0xF8, 0xFF}) {
    EXPECT_EQ(pc::Utf8SequenceLength(static_cast<std::uint8_t>(lead)), 0u) << lead;
    // 0x80 and 0xBF are continuation bytes; the leads from 0xC0 up are not, though they begin no
    // character either.
    EXPECT_EQ(pc::IsUtf8Continuation(static_cast<std::uint8_t>(lead)), lead <= 0xBF) << lead;
  }
}

TEST(Utf8, EveryCodePointComesBackFromItsEncoding) {
  for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
    // Jumps over the 2048 values from 0xD800 to 0xDFFF and tests 0xE000 in the same round.
    if (ch == 0xD800) ch = 0xE000;  // surrogates are no characters
    const std::string bytes = pc::EncodeUtf8(ch);
    std::size_t pos = 0;
    const std::optional<char32_t> back = pc::DecodeUtf8(bytes, pos);
    ASSERT_TRUE(back.has_value()) << "U+" << std::hex << static_cast<unsigned>(ch);
    ASSERT_EQ(*back, ch);
    ASSERT_EQ(pos, bytes.size());
    ASSERT_EQ(bytes.size(), pc::Utf8SequenceLength(static_cast<std::uint8_t>(bytes[0])));
  }
}

}  // namespace
