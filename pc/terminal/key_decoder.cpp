#include "pc/terminal/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "pc/host/key_codes.h"
#include "pc/terminal/key_sequences.h"
#include "pc/utf8.h"

namespace pc::terminal {
namespace {

using host::NamedKey;

constexpr unsigned char kEsc = 0x1b;
constexpr unsigned char kBell = 0x07;
constexpr unsigned char kCancel = 0x18;  // CAN and SUB break a string off
constexpr unsigned char kSubstitute = 0x1a;
constexpr unsigned char kStringTerminator = '\\';  // after Esc
constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr unsigned char kFirstLatin1Character = 0xA0;  // 0x80-0x9F are control codes
constexpr char kUnknownCharacter = '?';

// The bytes after Esc that begin a terminal's string: OSC, DCS, SOS, PM, APC.
bool IsStringIntroducer(unsigned char byte) {
  return byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_';
}

}  // namespace

namespace {

// ESCDELAY's time, when it is set to a number.
std::optional<Microseconds> EscdelayTime(const char* escdelay) {
  if (escdelay == nullptr) return std::nullopt;
  const char* end = escdelay + std::strlen(escdelay);
  int milliseconds = 0;
  const auto [stop, error] = std::from_chars(escdelay, end, milliseconds);
  if (error != std::errc{} || stop != end || stop == escdelay || milliseconds < 0) return std::nullopt;
  return std::max(kEscapeTimeout, milliseconds * kMicrosecondsPerMillisecond);
}

}  // namespace

Microseconds EscapeTimeoutFor(const char* escdelay) { return EscdelayTime(escdelay).value_or(kEscapeTimeout); }

Microseconds SequenceTimeoutFor(const char* escdelay) { return EscdelayTime(escdelay).value_or(kSequenceTimeout); }

void KeyDecoder::Push(std::string_view bytes, Microseconds now) {
  Expire(now);
  for (const char byte : bytes) PushByte(static_cast<unsigned char>(byte), now);
}

void KeyDecoder::Expire(Microseconds now) {
  if (pending_ == Pending::None || now < Deadline()) return;
  const std::string bytes = bytes_;
  const Pending kind = pending_;
  const bool stringEscape = stringEscape_;
  Finish();
  switch (kind) {
    case Pending::None: return;
    case Pending::Escape: Emit(host::KeyOfNamedKey(NamedKey::Esc)); return;
    case Pending::Introducer: EmitEscaped(static_cast<unsigned char>(bytes[1]), now); return;
    case Pending::Sequence: {
      TypedKey key;
      if (MatchTerminalKey(bytes, key) == Match::ExactAndPrefix) {
        Emit(key);
      } else if (bytes.size() == 2) {  // Esc [ or Esc O alone: Alt with [ or O
        EmitEscaped(static_cast<unsigned char>(bytes[1]), now);
      }
      // Otherwise the rest never came: nothing a key sends, dropped.
      return;
    }
    case Pending::String:
      // A string broken off by an Esc that nothing followed: that was the key.
      if (stringEscape) Emit(host::KeyOfNamedKey(NamedKey::Esc));
      return;
    case Pending::Utf8: EmitBroken(bytes); return;
  }
}

Microseconds KeyDecoder::Deadline() const {
  switch (pending_) {
    case Pending::None: return kForever;
    case Pending::Escape:
    case Pending::Introducer: return lastByte_ + options_.escapeTimeout;
    case Pending::String: return lastByte_ + (stringEscape_ ? options_.escapeTimeout : options_.sequenceTimeout);
    case Pending::Sequence:
    case Pending::Utf8: return lastByte_ + options_.sequenceTimeout;
  }
  return kForever;
}

std::optional<TypedKey> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const TypedKey key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::PushByte(unsigned char byte, Microseconds now) {
  switch (pending_) {
    case Pending::None: Start(byte, now); return;
    case Pending::Escape: AfterEscape(byte, now); return;
    case Pending::Introducer:  // more follows at once: a string
      bytes_.clear();
      Wait(Pending::String, now);
      InString(byte, now);
      return;
    case Pending::Sequence: InSequence(byte, now); return;
    case Pending::String: InString(byte, now); return;
    case Pending::Utf8: InUtf8(byte, now); return;
  }
}

void KeyDecoder::Start(unsigned char byte, Microseconds now) {
  if (byte == kEsc) {
    bytes_.assign(1, static_cast<char>(byte));
    Wait(Pending::Escape, now);
  } else if (byte < kFirstNonAscii) {
    // DEL is the Del key where the terminal's entry says so (its Backspace
    // sends ^H); elsewhere it is Backspace.
    TypedKey key;
    if (byte == kDelete && MatchTerminalKey(std::string(1, static_cast<char>(byte)), key) == Match::Exact) {
      Emit(key);
    } else {
      EmitCharacter(byte);
    }
  } else if (Utf8SequenceLength(byte) > 0) {
    bytes_.assign(1, static_cast<char>(byte));
    Wait(Pending::Utf8, now);
  } else {
    EmitBroken(std::string(1, static_cast<char>(byte)));
  }
}

bool KeyDecoder::SettledByTerminalKeys(Microseconds now) {
  TypedKey key;
  switch (MatchTerminalKey(bytes_, key)) {
    case Match::Exact:
      Finish();
      Emit(key);
      return true;
    case Match::Prefix:
    case Match::ExactAndPrefix: Wait(Pending::Sequence, now); return true;
    case Match::None: return false;
  }
  return false;
}

void KeyDecoder::AfterEscape(unsigned char byte, Microseconds now) {
  bytes_.push_back(static_cast<char>(byte));
  if (SettledByTerminalKeys(now)) return;
  if (byte == '[' || byte == 'O') {
    Wait(Pending::Sequence, now);
  } else if (IsStringIntroducer(byte)) {
    Wait(Pending::Introducer, now);
  } else {
    Finish();
    EmitEscaped(byte, now);
  }
}

void KeyDecoder::InSequence(unsigned char byte, Microseconds now) {
  if (tooLong_) {
    ReadPastLongSequence(byte, now);
    return;
  }
  bytes_.push_back(static_cast<char>(byte));
  if (SettledByTerminalKeys(now)) return;
  switch (ClassifySequence(bytes_)) {
    case SequenceState::Incomplete:
      Wait(Pending::Sequence, now);
      // Longer than any report: no key, and kept no longer.
      if (bytes_.size() >= kLongestReport) tooLong_ = true;
      return;
    case SequenceState::Complete: {
      const std::optional<TypedKey> sequenceKey = KeyOfSequence(bytes_);
      Finish();
      if (sequenceKey) Emit(*sequenceKey);
      return;
    }
    case SequenceState::NotASequence: {
      // The start of a terminfo key that went another way: Esc and its
      // byte after all, then the rest as typed.
      const std::string rest = bytes_.substr(2);
      const auto second = static_cast<unsigned char>(bytes_[1]);
      Finish();
      EmitEscaped(second, now);
      for (const char c : rest) PushByte(static_cast<unsigned char>(c), now);
      return;
    }
    case SequenceState::Malformed:
      // A printable byte belonged to the broken sequence; anything else
      // (a new Esc, a control key, UTF-8) starts anew.
      Finish();
      if (byte < kFirstPrintable || byte >= kDelete) Start(byte, now);
      return;
  }
}

void KeyDecoder::ReadPastLongSequence(unsigned char byte, Microseconds now) {
  switch (ClassifySequenceByte(static_cast<char>(byte))) {
    case SequenceByte::More: lastByte_ = now; return;
    case SequenceByte::Final: Finish(); return;
    case SequenceByte::Foreign:
      // As for a malformed sequence: a printable byte was the sequence's,
      // anything else starts anew.
      Finish();
      if (byte < kFirstPrintable || byte >= kDelete) Start(byte, now);
      return;
  }
}

void KeyDecoder::InString(unsigned char byte, Microseconds now) {
  lastByte_ = now;
  if (stringEscape_) {
    Finish();
    if (byte == kStringTerminator) return;
    // An Esc within a string ends it and begins anew.
    bytes_.assign(1, static_cast<char>(kEsc));
    Wait(Pending::Escape, now);
    AfterEscape(byte, now);
    return;
  }
  if (byte == kBell || byte == kCancel || byte == kSubstitute) {
    Finish();
  } else if (byte == kEsc) {
    stringEscape_ = true;
  }
  // Every other byte is the string's own.
}

void KeyDecoder::InUtf8(unsigned char byte, Microseconds now) {
  if (!IsUtf8Continuation(byte)) {  // broken off
    const std::string broken = bytes_;
    Finish();
    EmitBroken(broken);
    Start(byte, now);
    return;
  }
  bytes_.push_back(static_cast<char>(byte));
  lastByte_ = now;
  if (bytes_.size() < Utf8SequenceLength(static_cast<unsigned char>(bytes_[0]))) return;
  const std::string whole = bytes_;
  Finish();
  std::size_t decoded = 0;
  if (const std::optional<char32_t> codePoint = DecodeUtf8(whole, decoded)) {
    EmitCharacter(*codePoint);
  } else {
    EmitBroken(whole);
  }
}

void KeyDecoder::Wait(Pending kind, Microseconds now) {
  pending_ = kind;
  lastByte_ = now;
}

void KeyDecoder::Finish() {
  pending_ = Pending::None;
  bytes_.clear();
  stringEscape_ = false;
  tooLong_ = false;
}

void KeyDecoder::EmitEscaped(unsigned char byte, Microseconds now) {
  if (const auto key = KeyOfSequence(std::string{static_cast<char>(kEsc), static_cast<char>(byte)})) {
    Emit(*key);
  } else if (byte == '\r') {
    Emit(host::KeyOfNamedKey(NamedKey::Enter, {.alt = true}));
  } else if (byte == kDelete || byte == '\b') {
    Emit(host::KeyOfNamedKey(NamedKey::Backspace, {.alt = true}));
  } else if (const auto altKey = host::KeyOfAltCharacter(byte)) {
    Emit(*altKey);
  } else {
    // Esc, then a key of its own: Esc twice, a control key, a UTF-8 letter.
    Emit(host::KeyOfNamedKey(NamedKey::Esc));
    Start(byte, now);
  }
}

void KeyDecoder::EmitCharacter(char32_t character) {
  if (const auto key = host::KeyOfCharacter(character)) Emit(*key);
}

void KeyDecoder::EmitBroken(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    std::optional<TypedKey> key;
    if (byte >= kFirstLatin1Character) key = host::KeyOfCharacter(byte);
    if (!key) key = host::KeyOfCharacter(kUnknownCharacter);
    Emit(*key);
  }
}

void KeyDecoder::Emit(const TypedKey& key) {
  if (!discarding_) keys_.push_back(key);
}

KeyDecoder::Match KeyDecoder::MatchTerminalKey(std::string_view bytes, TypedKey& key) const {
  bool exact = false, prefix = false;
  for (const TerminalKey& terminalKey : options_.terminalKeys) {
    if (terminalKey.bytes == bytes) {
      exact = true;
      key = host::KeyOfNamedKey(terminalKey.key, terminalKey.held);
    } else if (terminalKey.bytes.size() > bytes.size() && terminalKey.bytes.starts_with(bytes)) {
      prefix = true;
    }
  }
  if (exact) return prefix ? Match::ExactAndPrefix : Match::Exact;
  return prefix ? Match::Prefix : Match::None;
}

}  // namespace pc::terminal
