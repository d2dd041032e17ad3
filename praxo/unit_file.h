#pragma once
// The unit file of a practice run: "UNIT" + the unit entry + ".DAT", items
// of two texts each, the English text first and the Spanish text second.

#include <string>

namespace praxo {

std::string UnitFileName();

// Reads up to 20 items of the unit file into PracticeItems, in the
// direction of the run, and sets Score to 0. A missing file fails as not
// found; a file without any item, or one that ends before the second text of
// an item, as not accepted.
void ReadUnit();

// SaveRotatedUnit: writes the unit file back with its halves exchanged (for
// n items, items n/2 + 1 to n first, then 1 to n/2), in the form it was
// read in. The new file replaces the old one in one step, so any failure
// leaves the old file whole; it then fails as not accepted. It also fails,
// writing nothing, when the file is read-only or the items would not read
// back as they are (a text with a double quote, a UTF-8 character without a
// CP437 counterpart).
// A file that holds more items than the 20 of the run is left as it is,
// since the rewrite would lose the items after the 20th.
void SaveRotatedUnit();

}  // namespace praxo
