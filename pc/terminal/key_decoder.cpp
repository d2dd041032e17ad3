#include "pc/terminal/key_decoder.h"

#include <cstdint>

#include "pc/host/key_codes.h"
#include "pc/terminal/key_sequences.h"

namespace pc::terminal {
namespace {

constexpr unsigned char kEsc = 0x1b;
constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kFirstNonAscii = 0x80;

// UTF-8: the length of a character from its first byte, 0 for a byte that
// cannot start one (continuation bytes, overlong C0/C1 leads, F5 and up).
int Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes a whole character; nothing for overlong forms and surrogates.
std::optional<char32_t> DecodeUtf8(std::string_view bytes) {
  constexpr char32_t kLeadMasks[] = {0, 0, 0x1F, 0x0F, 0x07};
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto length = bytes.size();
  char32_t value = static_cast<unsigned char>(bytes[0]) & kLeadMasks[length];
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < kSmallest[length] || surrogate || value > 0x10FFFF) return std::nullopt;
  return value;
}

}  // namespace

void KeyDecoder::Push(std::string_view bytes, Microseconds now) {
  Expire(now);
  for (const char byte : bytes) PushByte(static_cast<unsigned char>(byte), now);
}

void KeyDecoder::Expire(Microseconds now) {
  if (pending_.empty() || now < Deadline()) return;
  const std::string unfinished = std::move(pending_);
  pending_.clear();
  if (static_cast<unsigned char>(unfinished[0]) != kEsc) return;  // a broken UTF-8 character
  keys_.push_back(host::KeyOfNamedKey(host::NamedKey::Esc));
  // What followed the Esc was typed on its own ("\e[" is Esc, then '[').
  for (std::size_t i = 1; i < unfinished.size(); ++i) PushByte(static_cast<unsigned char>(unfinished[i]), now);
}

Microseconds KeyDecoder::Deadline() const {
  return pending_.empty() ? kForever : pendingSince_ + kEscapeTimeout;
}

std::optional<TypedKey> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const TypedKey key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::PushByte(unsigned char byte, Microseconds now) {
  if (pending_.empty()) {
    StartPending(byte, now);
  } else if (static_cast<unsigned char>(pending_[0]) == kEsc) {
    PushEscapeByte(byte, now);
  } else {
    PushUtf8Byte(byte, now);
  }
}

void KeyDecoder::StartPending(unsigned char byte, Microseconds now) {
  if (byte == kEsc || (byte >= kFirstNonAscii && Utf8Length(byte) > 0)) {
    pending_.assign(1, static_cast<char>(byte));
    pendingSince_ = now;
  } else if (byte < kFirstNonAscii) {
    EmitCharacter(byte);
  }
  // Any other byte cannot begin a character: dropped.
}

void KeyDecoder::PushEscapeByte(unsigned char byte, Microseconds now) {
  pending_.push_back(static_cast<char>(byte));
  switch (ClassifySequence(pending_)) {
    case SequenceState::Incomplete:
      return;
    case SequenceState::Complete:
      if (const auto key = KeyOfSequence(pending_)) keys_.push_back(*key);
      pending_.clear();
      return;
    case SequenceState::NotASequence:
      pending_.clear();
      keys_.push_back(host::KeyOfNamedKey(host::NamedKey::Esc));
      StartPending(byte, now);
      return;
    case SequenceState::Malformed:
      // A printable byte belonged to the broken sequence; anything else
      // (a new Esc, a control key, UTF-8) starts anew.
      pending_.clear();
      if (byte < kFirstPrintable || byte >= kDelete) StartPending(byte, now);
      return;
  }
}

void KeyDecoder::PushUtf8Byte(unsigned char byte, Microseconds now) {
  if (!IsContinuation(byte)) {  // broken off: the character is dropped
    pending_.clear();
    StartPending(byte, now);
    return;
  }
  pending_.push_back(static_cast<char>(byte));
  if (static_cast<int>(pending_.size()) < Utf8Length(static_cast<unsigned char>(pending_[0]))) return;
  const std::optional<char32_t> codePoint = DecodeUtf8(pending_);
  pending_.clear();
  if (codePoint) EmitCharacter(*codePoint);
}

void KeyDecoder::EmitCharacter(char32_t character) {
  if (const auto key = host::KeyOfCharacter(character)) keys_.push_back(*key);
}

}  // namespace pc::terminal
