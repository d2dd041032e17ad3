#pragma once
// UTF-8 text laid out in the columns of a terminal, and its plain-ASCII
// form for a terminal that is not UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace progress {

// Columns the text takes (one a character: the view's texts are Latin
// letters, punctuation and block characters).
std::size_t Columns(std::string_view utf8);

// The text cut to `width` columns (ending in `ellipsis` when it was cut)
// and padded with blanks on the right or on the left.
std::string PadRight(std::string_view utf8, std::size_t width, std::string_view ellipsis = "");
std::string PadLeft(std::string_view utf8, std::size_t width);

// The text with every control character (C0, DEL and C1: what a terminal
// would take as a command) shown as ?, so that a log's text cannot drive
// the terminal it is printed on.
std::string PrintableOf(std::string_view utf8);

// ASCII for a UTF-8 text: accented letters without their accent (á a, ñ n,
// ü u), ¿ and ¡ as ? and !, any other character and any control character
// as ?.
std::string AsciiOf(std::string_view utf8);

}  // namespace progress
