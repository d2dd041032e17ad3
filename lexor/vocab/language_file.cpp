#include "lexor/vocab/language_file.h"

#include "pc/code_page.h"
#include "pc/dos.h"

namespace lexor {

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kSeparator = "*";

}  // namespace

std::string LanguageFileText(std::string_view bytes) {
  // Ctrl-Z cannot occur inside a UTF-8 sequence, so the raw bytes can be cut
  // before the encoding is decided.
  const std::size_t end = bytes.find(kEndOfFile);
  if (end != std::string_view::npos) bytes = bytes.substr(0, end);
  return pc::DecodeTextFile(bytes).cp437;
}

Text LineReader::ReadLine() {
  if (AtEnd()) return {};
  std::size_t end = text_.find_first_of(kLineEnds, position_);
  if (end == std::string_view::npos) end = text_.size();
  const Text line(text_.substr(position_, end - position_));  // cut to 255 characters
  position_ = end;
  if (position_ < text_.size()) {
    const bool carriageReturn = text_[position_] == kCarriageReturn;
    ++position_;
    if (carriageReturn && position_ < text_.size() && text_[position_] == kLineFeed) ++position_;
  }
  return line;
}

SectionLines SplitSections(std::string_view text) {
  SectionLines sections;
  int section = kWordsSection;
  LineReader reader(text);
  while (!reader.AtEnd()) {
    Text line = reader.ReadLine();
    if (section == kWordsSection && line.view() == kSeparator) {
      section = kPhrasesSection;
      line = reader.ReadLine();
    }
    sections[section].push_back(line);
  }
  return sections;
}

SectionLines ReadLanguageFile(std::string_view name) {
  std::string bytes;
  if (const std::uint16_t error = pc::dos::ReadWholeFile(name, bytes); error != pc::dos::error::None) {
    pc::dos::RunError(error);
  }
  return SplitSections(LanguageFileText(bytes));
}

}  // namespace lexor
