#pragma once
// The unit file of a practice run: "UNIT" + the unit entry + ".DAT", items
// of two texts each, the English text first and the Spanish text second.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "praxo/text_file.h"

namespace praxo {

std::string UnitFileName();

// Reads up to 20 items of the unit file into PracticeItems, in the
// direction of the run, and sets Score to 0. A missing file fails as not
// found; a file without any item, or one that ends before the second text of
// an item, as not accepted.
void ReadUnit();

// Whether the answer text of an item of the run (0-based, as in
// PracticeItems) held characters the screen cannot show: each of them is
// read as "?".
bool AnswerHasUnshownCharacters(std::size_t item);

// SaveRotatedUnit: writes the unit file read by ReadUnit back in the
// rotated order (praxo/rotation.h), as RotatedUnitFile gives it. The new
// file replaces the old one in one step, so any failure leaves the old file
// whole; it then fails as not accepted. It also fails, writing nothing, when
// the file is read-only, when it was changed since it was read, or when it
// cannot be written back (RotatedUnitFile).
void SaveRotatedUnit();

// One item as a unit file stores it.
struct UnitText {
  std::string english;
  std::string spanish;
};

// What a complete run leaves in place of a unit file.
struct UnitRewrite {
  enum class Kind {
    // `bytes` hold the rotated file. A file whose CP437 reading gives back
    // its bytes is written in the program's layout (EncodeUnit) and in its
    // own form. Any other (a UTF-8 file with characters the screen cannot
    // show, or with letters stored as a base letter and a combining mark)
    // has its own lines moved into the rotated order, their bytes unchanged.
    Rotated,
    // The file stays as it is and the run goes on to its score: the run did
    // not read every text of it (more items than the 20 of a run, text after
    // a closing quote or after a DOS end mark), or it is a file of the second
    // kind whose lines do not hold one item each.
    KeptAsItIs,
    // The file cannot be written back (a text with a double quote, or a
    // CP437 text that would read back as UTF-8), or it holds no whole item.
    Refused,
  };
  Kind kind = Kind::Refused;
  std::string bytes;
};
// What a complete run writes for a unit file's bytes, as read by ReadUnit
// (units 20 and 40 keep their order: that is the caller's choice).
UnitRewrite RotatedUnitFile(std::string bytes);

// The bytes of a unit file in the program's layout ("English","Spanish" and
// the line end, item by item) and in the given form; nothing when those
// bytes, read as a unit file is read, would not give back exactly these
// items.
std::optional<std::string> EncodeUnit(const std::vector<UnitText>& items, const TextFileForm& form);

}  // namespace praxo
