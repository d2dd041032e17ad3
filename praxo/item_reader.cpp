/*
 * Moves one position, at_, through a text and cuts it into items. Next finds the start of an item
 * and copies it; SkipToEndOfItem then consumes one comma or line end.
 */
#include "praxo/item_reader.h"

#include <algorithm>

namespace praxo {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kBlank = ' ';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kQuoteOrLineEnd = "\"\r\n";

bool IsLineEnd(char ch) { return ch == kCarriageReturn || ch == kLineFeed; }

}  // namespace

bool ItemReader::Exhausted() const {
  for (std::size_t i = at_; i < text_.size(); ++i) {
    if (text_[i] != kBlank && !IsLineEnd(text_[i])) return false;
  }
  return true;
}

void ItemReader::SkipLineEnd() {
  // In this order the two tests take CR LF as one line end, and a lone CR or LF as well.
  if (at_ < text_.size() && text_[at_] == kCarriageReturn) ++at_;
  if (at_ < text_.size() && text_[at_] == kLineFeed) ++at_;
}

void ItemReader::SkipToEndOfItem() {
  for (; at_ < text_.size() && text_[at_] != kComma && !IsLineEnd(text_[at_]); ++at_) {
    if (text_[at_] != kBlank) skippedText_ = true;
  }
  if (at_ < text_.size() && text_[at_] == kComma) {
    ++at_;
  } else {
    SkipLineEnd();
  }
}

std::optional<std::string> ItemReader::Next() {
  while (at_ < text_.size() && (text_[at_] == kBlank || IsLineEnd(text_[at_]))) ++at_;
  if (at_ >= text_.size()) return std::nullopt;
  itemStart_ = at_;

  if (text_[at_] == kQuote) {
    const std::size_t start = at_ + 1;
    // Without a closing quote or line end the search gives npos, which min turns into the end of
    // the text.
    const std::size_t close = std::min(text_.find_first_of(kQuoteOrLineEnd, start), text_.size());
    std::string item(text_.substr(start, close - start));
    at_ = close;
    if (at_ < text_.size() && text_[at_] == kQuote) ++at_;
    SkipToEndOfItem();
    return item;
  }

  // An unquoted item keeps its trailing blanks, and it may be empty: "a,,b" gives a, an empty text
  // and b.
  const std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] != kComma && !IsLineEnd(text_[at_])) ++at_;
  std::string item(text_.substr(start, at_ - start));
  SkipToEndOfItem();
  return item;
}

}  // namespace praxo
