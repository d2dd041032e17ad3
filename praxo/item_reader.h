#pragma once
// Reads the items of a set list or a unit file, one after the other.
//
// Blanks and line ends before an item are skipped. An item that begins with
// a double quote runs to the next double quote (commas and blanks inside are
// kept, the quotes are not), or to the end of its line when the quote is not
// closed there: a text never holds a line end. Whatever follows a closing
// quote up to the next comma or line end is passed over. Any other item runs
// to the next comma or line end. The comma or line end that ends an item is
// consumed. A line end is CR LF, CR or LF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace praxo {

class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  // Whether nothing but blanks and line ends is left.
  bool Exhausted() const;
  // The next item; nothing when the text is exhausted.
  std::optional<std::string> Next();
  // Whether anything but blanks was passed over after a closing quote: the
  // items read do not hold all of the text.
  bool SkippedText() const { return skippedText_; }
  // Where in the text the last item read begins (its quote, if quoted).
  std::size_t ItemStart() const { return itemStart_; }

 private:
  void SkipLineEnd();
  void SkipToEndOfItem();

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t itemStart_ = 0;
  bool skippedText_ = false;
};

}  // namespace praxo
