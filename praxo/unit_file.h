#pragma once
// The unit file of a practice run: "UNIT" + the unit entry + ".DAT", items
// of two texts each, the English text first and the Spanish text second.

#include <optional>
#include <string>
#include <vector>

#include "praxo/text_file.h"

namespace praxo {

std::string UnitFileName();

// Reads up to 20 items of the unit file into PracticeItems, in the
// direction of the run, and sets Score to 0. A missing file fails as not
// found; a file without any item, or one that ends before the second text of
// an item, as not accepted.
void ReadUnit();

// SaveRotatedUnit: writes the unit file back in the rotated order
// (praxo/rotation.h), in the form it was read in. The new file replaces the old one in one step, so any failure
// leaves the old file whole; it then fails as not accepted. It also fails,
// writing nothing, when the file is read-only, when it was changed since it
// was read, or when the new file would not read back as the items (a text
// with a double quote, a UTF-8 character without a CP437 counterpart).
// A file of which the run did not read every text is left as it is, since
// the rewrite would lose the rest: one with more items than the 20 of the
// run, text after a closing quote, or text after a DOS end mark.
void SaveRotatedUnit();

// One item as a unit file stores it.
struct UnitText {
  std::string english;
  std::string spanish;
};

// The bytes of a unit file in the program's layout ("English","Spanish" and
// the line end, item by item) and in the given form; nothing when those
// bytes, read as a unit file is read, would not give back exactly these
// items.
std::optional<std::string> EncodeUnit(const std::vector<UnitText>& items, const TextFileForm& form);

}  // namespace praxo
