#include "pc/code_page.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "pc/utf8.h"

namespace pc {
namespace {

// What the PC shows for each byte of screen memory. 0x00 shows as a blank;
// the control range and 0x7F have the PC's pictures.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 0x20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 0x28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 0x30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 0x38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 0x40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 0x48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 0x50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 0x58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 0x60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 0x68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 0x70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 0x78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// From this code on, text and screen glyphs agree; below it, text bypasses the table.
constexpr std::uint8_t kFirstUpperHalf = 0x80;

// Letters written as a base letter and a combining mark (as macOS stores
// file names and some editors write text), for every accented letter that
// CP437 has.
struct Composition {
  char32_t base;
  char32_t mark;
  char32_t letter;
};
// Needed because a combining mark has no CP437 byte of its own: without this table "e" plus 0x0301
// would come out as "e?" instead of one accented letter.
constexpr Composition kCompositions[] = {
    {U'C', 0x0327, 0x00C7},  // Ç
    {U'u', 0x0308, 0x00FC},  // ü
    {U'e', 0x0301, 0x00E9},  // é
    {U'a', 0x0302, 0x00E2},  // â
    {U'a', 0x0308, 0x00E4},  // ä
    {U'a', 0x0300, 0x00E0},  // à
    {U'a', 0x030A, 0x00E5},  // å
    {U'c', 0x0327, 0x00E7},  // ç
    {U'e', 0x0302, 0x00EA},  // ê
    {U'e', 0x0308, 0x00EB},  // ë
    {U'e', 0x0300, 0x00E8},  // è
    {U'i', 0x0308, 0x00EF},  // ï
    {U'i', 0x0302, 0x00EE},  // î
    {U'i', 0x0300, 0x00EC},  // ì
    {U'A', 0x0308, 0x00C4},  // Ä
    {U'A', 0x030A, 0x00C5},  // Å
    {U'E', 0x0301, 0x00C9},  // É
    {U'o', 0x0302, 0x00F4},  // ô
    {U'o', 0x0308, 0x00F6},  // ö
    {U'o', 0x0300, 0x00F2},  // ò
    {U'u', 0x0302, 0x00FB},  // û
    {U'u', 0x0300, 0x00F9},  // ù
    {U'y', 0x0308, 0x00FF},  // ÿ
    {U'O', 0x0308, 0x00D6},  // Ö
    {U'U', 0x0308, 0x00DC},  // Ü
    {U'a', 0x0301, 0x00E1},  // á
    {U'i', 0x0301, 0x00ED},  // í
    {U'o', 0x0301, 0x00F3},  // ó
    {U'u', 0x0301, 0x00FA},  // ú
    {U'n', 0x0303, 0x00F1},  // ñ
    {U'N', 0x0303, 0x00D1},  // Ñ
};

std::optional<char32_t> Composed(char32_t base, char32_t mark) {
  for (const Composition& c : kCompositions) {
    if (c.base == base && c.mark == mark) return c.letter;
  }
  return std::nullopt;
}
constexpr char32_t kReplacement = U'?';

// The combining diacritical marks, U+0300 to U+036F.
bool IsCombiningMark(char32_t ch) { return ch >= 0x0300 && ch <= 0x036F; }

// A letter followed by combining marks is one letter, read as its composed
// form: the CP437 letter when there is one (e and U+0301 give é), else the
// replacement, as the composed letter itself would give (A and U+0301 are
// one "?", as Á is). An ASCII character that is not a letter (a quote, a
// comma, a blank) takes no mark, so the marks after it are read on their
// own. Moves `pos` past the marks taken.
char32_t WithCombiningMarks(char32_t base, std::string_view utf8, std::size_t& pos) {
  const bool takesMarks = base >= kFirstUpperHalf || std::isalpha(static_cast<unsigned char>(base));
  char32_t letter = base;
  bool marked = false;
  std::size_t after = pos;
  while (takesMarks) {
    const std::optional<char32_t> mark = DecodeUtf8(utf8, after);
    if (!mark || !IsCombiningMark(*mark)) break;
    const std::optional<char32_t> withMark = marked ? std::nullopt : Composed(base, *mark);
    letter = withMark ? *withMark : kReplacement;
    marked = true;
    pos = after;
  }
  return letter;
}

}  // namespace

char32_t GlyphOf(std::uint8_t code) { return kGlyphs[code]; }

char32_t UnicodeOfText(std::uint8_t code) {
  // Byte 0x0A must stay a line feed here; the table would turn it into the picture 0x25D9.
  return code < kFirstUpperHalf ? static_cast<char32_t>(code) : kGlyphs[code];
}

std::optional<std::uint8_t> Cp437FromUnicode(char32_t ch) {
  if (ch < kFirstUpperHalf) return static_cast<std::uint8_t>(ch);
  // The search skips the lower half, so a picture such as 0x263A gives nothing rather than control
  // code 0x01.
  for (std::size_t code = kFirstUpperHalf; code < kGlyphs.size(); ++code) {
    if (kGlyphs[code] == ch) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) out += EncodeUtf8(UnicodeOfText(static_cast<std::uint8_t>(c)));
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::optional<char32_t> ch = DecodeUtf8(utf8, pos);
    if (!ch) {
      ++pos;
      out += static_cast<char>(kReplacement);
      continue;
    }
    const auto code = Cp437FromUnicode(WithCombiningMarks(*ch, utf8, pos));
    out += static_cast<char>(code ? *code : kReplacement);
  }
  return out;
}

std::string_view CutAtEndOfText(std::string_view bytes) { return bytes.substr(0, bytes.find(kEndOfText)); }

DecodedText DecodeTextFile(std::string_view bytes) {
  DecodedText result;
  std::string_view body = bytes;
  const bool bom = body.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (bom) body.remove_prefix(kByteOrderMark.size());
  // A byte-order mark is itself non-ASCII UTF-8.
  Utf8Detector detector;
  detector.Feed(bytes);
  if (detector.IsUtf8()) {
    result.cp437 = Utf8ToCp437(body);
    result.wasUtf8 = true;
    result.hadByteOrderMark = bom;
  } else {
    result.cp437 = std::string(bytes);
  }
  return result;
}

void Utf8Detector::Feed(std::string_view bytes) {
  if (invalid_) return;
  std::size_t pos = 0;
  if (!pending_.empty()) {
    // Complete the character begun in the last piece.
    const std::size_t missing = Utf8SequenceLength(static_cast<std::uint8_t>(pending_[0])) - pending_.size();
    const std::size_t taken = std::min(missing, bytes.size());
    pending_.append(bytes.substr(0, taken));
    if (taken < missing) return;
    std::size_t inPending = 0;
    if (!DecodeUtf8(pending_, inPending)) {
      invalid_ = true;
      return;
    }
    nonAscii_ = true;
    pending_.clear();
    pos = taken;
  }
  while (pos < bytes.size()) {
    const std::size_t start = pos;
    if (const std::optional<char32_t> ch = DecodeUtf8(bytes, pos)) {
      if (*ch >= kFirstUpperHalf) nonAscii_ = true;
      continue;
    }
    // A character cut at the end of the piece waits for the next one; its
    // bytes so far must be a valid beginning.
    const std::string_view rest = bytes.substr(start);
    const std::size_t length = Utf8SequenceLength(static_cast<std::uint8_t>(rest[0]));
    const bool continues = std::all_of(rest.begin() + 1, rest.end(),
                                       [](char b) { return IsUtf8Continuation(static_cast<std::uint8_t>(b)); });
    if (length > rest.size() && rest.size() < kLongestUtf8Sequence && continues) {
      pending_ = rest;
    } else {
      invalid_ = true;
    }
    return;
  }
}

}  // namespace pc
