/*
 * Turns the bytes of ACCEPT.LST into pairs of texts and tells whether a typed text is accepted for
 * a stored one. ReadAcceptList gathers the bytes and hands them to ParseAcceptList, which takes
 * items two at a time from an ItemReader and gets their line numbers from a LineCounter. The first
 * fault found drops the pairs gathered so far, so a list never holds both answers and a fault.
 * FaultNotice words that fault for the screen.
 */
#include "praxo/accept_list.h"

#include <array>
#include <cstdint>

#include "pc/dos.h"
#include "praxo/item_reader.h"
#include "praxo/text_file.h"

namespace praxo {
namespace {

using Kind = AcceptListFault::Kind;

// Bytes asked of DOS at a time.
constexpr std::size_t kReadPiece = 4096;

constexpr std::string_view kNotUsed = "Accepted Answers Not Used: ";
constexpr std::string_view kLine = " Line ";
constexpr std::string_view kTooLarge = " Over 1 MB";
constexpr std::string_view kUnreadable = " Unreadable";

// Line numbers of places in a text, asked in increasing order: a line end
// is CR LF, CR or LF.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}

  // The scan goes on from where the last call stopped, so the text is walked once for all calls.
  // An offset before that place would give the later line.
  int LineAt(std::size_t offset) {
    for (; at_ < offset && at_ < text_.size(); ++at_) {
      const bool crBeforeLf = text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n';
      if ((text_[at_] == '\r' && !crBeforeLf) || text_[at_] == '\n') ++line_;
    }
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

AcceptList Faulty(Kind kind, int line = 0) {
  AcceptList list;
  list.fault = AcceptListFault{kind, line};
  return list;
}

}  // namespace

bool AcceptList::Accepts(std::string_view stored, std::string_view typed) const {
  for (const AcceptedAnswer& answer : answers) {
    if (answer.stored == stored && answer.accepted == typed) return true;
  }
  return false;
}

// The views point into `answers`: they hold only while this list lives and its vector is not
// changed.
std::vector<std::string_view> AcceptList::AcceptedFor(std::string_view stored) const {
  std::vector<std::string_view> accepted;
  for (const AcceptedAnswer& answer : answers) {
    if (answer.stored == stored) accepted.push_back(answer.accepted);
  }
  return accepted;
}

AcceptList ParseAcceptList(std::string bytes) {
  // The counter and the reader keep views of this text, so `file` has to outlive both.
  const TextFile file = DecodeTextFile(std::move(bytes));
  LineCounter lines(file.text);
  ItemReader reader(file.text);
  AcceptList list;
  while (std::optional<std::string> stored = reader.Next()) {
    // Taken before the second Next, which moves ItemStart on to the accepted answer.
    const int storedLine = lines.LineAt(reader.ItemStart());
    // The reader never clears this flag, so it is tested after each item to tie the fault to the
    // right line.
    if (reader.SkippedText()) return Faulty(Kind::TextAfterQuote, storedLine);
    std::optional<std::string> accepted = reader.Next();
    if (!accepted) return Faulty(Kind::StoredTextAlone, storedLine);
    if (reader.SkippedText()) return Faulty(Kind::TextAfterQuote, lines.LineAt(reader.ItemStart()));
    list.answers.push_back({std::move(*stored), std::move(*accepted), storedLine});
  }
  // Tested last, so a fault within the pairs is the one reported.
  if (file.textAfterEndMark) return Faulty(Kind::TextAfterEndMark, lines.LineAt(file.text.size()));
  return list;
}

AcceptList ReadAcceptList() {
  namespace dos = pc::dos;
  dos::Handle handle = 0;
  const std::uint16_t opened = dos::Open(kAcceptListName, dos::OpenMode::Read, handle);
  if (opened == dos::error::kFileNotFound) return {};
  if (opened != dos::error::kNone) return Faulty(Kind::Unreadable);

  // Never more than one piece past the limit, whatever the file's size.
  std::string bytes;
  std::array<char, kReadPiece> piece{};
  std::uint16_t error = dos::error::kNone;
  // A file of exactly 1,048,576 bytes, read in 256 full pieces, passes this test once more: only
  // the next read, which gets nothing, tells it from a longer one.
  while (bytes.size() <= kAcceptListLimit) {
    std::size_t got = 0;
    error = dos::Read(handle, piece.data(), piece.size(), got);
    if (error != dos::error::kNone || got == 0) break;
    bytes.append(piece.data(), got);
  }
  dos::Close(handle);
  // Judged after Close, so the handle is given back on every way out, and before the size, so part
  // of a file is never parsed.
  if (error != dos::error::kNone) return Faulty(Kind::Unreadable);
  if (bytes.size() > kAcceptListLimit) return Faulty(Kind::TooLarge);
  return ParseAcceptList(std::move(bytes));
}

std::string FaultNotice(const AcceptListFault& fault) {
  std::string notice = std::string(kNotUsed) + std::string(kAcceptListName);
  switch (fault.kind) {
    case Kind::TooLarge: return notice + std::string(kTooLarge);
    case Kind::Unreadable: return notice + std::string(kUnreadable);
    case Kind::StoredTextAlone:
    case Kind::TextAfterQuote:
    case Kind::TextAfterEndMark: break;
  }
  return notice + std::string(kLine) + std::to_string(fault.line);
}

}  // namespace praxo
