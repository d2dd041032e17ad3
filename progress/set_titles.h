#pragma once
// The titles of the units as the set lists of a folder name them
// (set1.lst to set5.lst, the sets PRAXO accepts). An entry such as
// "Unit  3 Numbers 0-1000 and Age" names unit 3 (the first number in it)
// with the title "Numbers 0-1000 and Age" (what follows the number).
#include <string>
#include <string_view>
#include <vector>

namespace progress {

class UnitTitles {
 public:
  static UnitTitles OfFolder(const std::string& folder);
  // Entries of set lists (CP437 or UTF-8 file bytes), in order.
  void AddSetList(std::string_view bytes);

  // The title of a unit (its number as typed); the first list naming it
  // wins. Empty when no list names it.
  std::string TitleOf(std::string_view unit) const;

 private:
  struct Entry {
    double number;
    std::string title;  // UTF-8
  };
  std::vector<Entry> entries_;
};

}  // namespace progress
