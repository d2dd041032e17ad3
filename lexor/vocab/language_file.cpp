#include "lexor/vocab/language_file.h"

#include <algorithm>

#include "pc/code_page.h"

namespace lexor {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kLineStops[] = {kCarriageReturn, kLineFeed, pc::kEndOfText};
constexpr std::string_view kLineEndsAndEndOfFile(kLineStops, std::size(kLineStops));
constexpr std::string_view kSeparator = "*";
// The bytes of a line that can reach its first 255 characters: in UTF-8 a
// character takes at most 4 bytes and a combining mark after it 2 more, and
// one more character decides whether the last one is followed by a mark.
constexpr std::size_t kMostBytesPerCharacter = 6;
constexpr std::size_t kKeptLineBytes = (Text::capacity() + 1) * kMostBytesPerCharacter;

void StopOnError(std::uint16_t error) {
  if (error != pc::dos::error::kNone) pc::dos::RunError(error);
}

}  // namespace

void CheckLanguageFile(std::string_view name) {
  pc::dos::Handle handle = 0;
  StopOnError(pc::dos::Open(name, pc::dos::OpenMode::Read, handle));
  StopOnError(pc::dos::Close(handle));
}

LanguageFile::LanguageFile(std::string_view name) {
  StopOnError(pc::dos::Open(name, pc::dos::OpenMode::Read, handle_));
  open_ = true;
  FindEncoding();
}

LanguageFile::~LanguageFile() {
  if (open_) static_cast<void>(pc::dos::Close(handle_));
}

void LanguageFile::Close() {
  open_ = false;
  StopOnError(pc::dos::Close(handle_));
}

void LanguageFile::FindEncoding() {
  // The bytes before the first Ctrl-Z decide; Ctrl-Z cannot occur inside a
  // UTF-8 sequence, so the bytes can be cut there before they are decoded.
  pc::Utf8Detector detector;
  while (!detector.Invalid() && Fill()) {
    const std::string_view piece(buffer_.data(), filled_);
    const std::size_t end = piece.find(pc::kEndOfText);
    detector.Feed(piece.substr(0, end));
    if (end != std::string_view::npos) break;
  }
  utf8_ = detector.IsUtf8();
  StopOnError(pc::dos::Seek(handle_, 0));
  ended_ = false;
  filled_ = position_ = 0;
  if (utf8_ && Fill() && std::string_view(buffer_.data(), filled_).starts_with(pc::kByteOrderMark)) {
    position_ = pc::kByteOrderMark.size();
  }
}

bool LanguageFile::Fill() {
  if (ended_) return false;
  std::size_t got = 0;
  StopOnError(pc::dos::Read(handle_, buffer_.data(), buffer_.size(), got));
  filled_ = got;
  position_ = 0;
  if (got == 0) ended_ = true;
  return got > 0;
}

bool LanguageFile::AtEnd() {
  if (ended_) return true;
  if (position_ == filled_ && !Fill()) return true;
  if (buffer_[position_] == pc::kEndOfText) ended_ = true;
  return ended_;
}

Text LanguageFile::ReadLine() {
  raw_.clear();
  while (!AtEnd()) {
    const std::string_view rest(buffer_.data() + position_, filled_ - position_);
    const std::size_t stop = std::min(rest.find_first_of(kLineEndsAndEndOfFile), rest.size());
    raw_.append(rest.substr(0, std::min(stop, kKeptLineBytes - raw_.size())));
    position_ += stop;
    if (stop == rest.size()) continue;  // the line goes on in the next buffer
    const char end = buffer_[position_];
    if (end == pc::kEndOfText) break;
    ++position_;
    if (end == kCarriageReturn && !AtEnd() && buffer_[position_] == kLineFeed) ++position_;
    break;
  }
  return utf8_ ? Text(pc::Utf8ToCp437(raw_)) : Text(raw_);
}

bool LanguageFile::NextLine(int& section, Text& line) {
  if (AtEnd()) return false;
  line = ReadLine();
  if (section_ == kWordsSection && line.view() == kSeparator) {
    section_ = kPhrasesSection;
    line = ReadLine();
  }
  section = section_;
  return true;
}

SectionLines ReadLanguageFile(std::string_view name) {
  SectionLines sections;
  LanguageFile file(name);
  int section = kWordsSection;
  Text line;
  while (file.NextLine(section, line)) sections[section].push_back(line);
  file.Close();
  return sections;
}

}  // namespace lexor
