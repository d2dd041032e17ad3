#include "lexor/vocab/letter_index.h"

namespace lexor {

namespace {

struct MarkedLetter {
  std::uint8_t code;
  char base;
};

// Every letter of code page 437 that is a base letter with a mark.
constexpr MarkedLetter kMarkedLetters[] = {
    {0x80, 'C'},  // Ç
    {0x81, 'U'},  // ü
    {0x82, 'E'},  // é
    {0x83, 'A'},  // â
    {0x84, 'A'},  // ä
    {0x85, 'A'},  // à
    {0x86, 'A'},  // å
    {0x87, 'C'},  // ç
    {0x88, 'E'},  // ê
    {0x89, 'E'},  // ë
    {0x8A, 'E'},  // è
    {0x8B, 'I'},  // ï
    {0x8C, 'I'},  // î
    {0x8D, 'I'},  // ì
    {0x8E, 'A'},  // Ä
    {0x8F, 'A'},  // Å
    {0x90, 'E'},  // É
    {0x93, 'O'},  // ô
    {0x94, 'O'},  // ö
    {0x95, 'O'},  // ò
    {0x96, 'U'},  // û
    {0x97, 'U'},  // ù
    {0x98, 'Y'},  // ÿ
    {0x99, 'O'},  // Ö
    {0x9A, 'U'},  // Ü
    {0xA0, 'A'},  // á
    {0xA1, 'I'},  // í
    {0xA2, 'O'},  // ó
    {0xA3, 'U'},  // ú
    {0xA4, 'N'},  // ñ
    {0xA5, 'N'},  // Ñ
};

}  // namespace

std::optional<std::size_t> LetterSlot(std::uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a';
  for (const MarkedLetter& letter : kMarkedLetters) {
    if (letter.code == ch) return static_cast<std::size_t>(letter.base - 'A');
  }
  return std::nullopt;
}

}  // namespace lexor
