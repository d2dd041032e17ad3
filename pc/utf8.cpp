#include "pc/utf8.h"

namespace pc {
namespace {

// The first bytes of the characters of each length (RFC 3629).
struct LeadRange {
  std::uint8_t first;
  std::uint8_t last;
  std::size_t length;
};
constexpr LeadRange kLeadRanges[] = {{0x00, 0x7F, 1}, {0xC2, 0xDF, 2}, {0xE0, 0xEF, 3}, {0xF0, 0xF4, 4}};

// By length: the bits of the first byte that carry the value, and the
// smallest value that needs that many bytes (a smaller one is overlong).
constexpr std::uint8_t kLeadValueBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
// A continuation byte is 10xxxxxx; the x are six bits of the value.
constexpr std::uint8_t kContinuationMask = 0xC0;
constexpr std::uint8_t kContinuationTag = 0x80;
constexpr std::uint8_t kContinuationValueBits = 0x3F;
constexpr int kBitsPerContinuation = 6;

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The first byte of a character of each length above 1: its tag bits.
constexpr std::uint8_t kLeadTags[] = {0, 0, 0xC0, 0xE0, 0xF0};

}  // namespace

std::size_t Utf8SequenceLength(std::uint8_t lead) {
  for (const LeadRange& range : kLeadRanges) {
    if (lead >= range.first && lead <= range.last) return range.length;
  }
  return 0;
}

bool IsUtf8Continuation(std::uint8_t byte) { return (byte & kContinuationMask) == kContinuationTag; }

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  const std::size_t length = Utf8SequenceLength(lead);
  if (length == 0 || text.size() - pos < length) return std::nullopt;
  char32_t value = lead & kLeadValueBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[pos + i]);
    if (!IsUtf8Continuation(next)) return std::nullopt;
    value = (value << kBitsPerContinuation) | (next & kContinuationValueBits);
  }
  const bool surrogate = value >= kFirstSurrogate && value <= kLastSurrogate;
  if (value < kSmallestOfLength[length] || surrogate || value > kLastCodePoint) return std::nullopt;
  pos += length;
  return value;
}

std::string EncodeUtf8(char32_t ch) {
  std::size_t length = 1;
  while (length < kLongestUtf8Sequence && ch >= kSmallestOfLength[length + 1]) ++length;
  if (length == 1) return std::string(1, static_cast<char>(ch));
  std::string out(length, '\0');
  for (std::size_t i = length - 1; i > 0; --i) {
    out[i] = static_cast<char>(kContinuationTag | (ch & kContinuationValueBits));
    ch >>= kBitsPerContinuation;
  }
  out[0] = static_cast<char>(kLeadTags[length] | ch);
  return out;
}

}  // namespace pc
