#pragma once
// The program-wide state of the practice program. It lives from the start
// of the program to its end and is set afresh at every start.
#include <array>
#include <string>
#include <vector>

namespace praxo {

inline constexpr int kSetListSize = 20;
inline constexpr int kUnitItems = 20;

// One item of a practice run: the text shown and the text to be typed.
struct PracticeItem {
  std::string promptText;
  std::string answerText;
};

extern double SpeedFactor;        // 0 to 100, scales the praise pause
extern double FileNumber;         // value of the last set or unit entry
extern std::string SetEntry;      // the set number as typed, part of the set list's name
extern std::string UnitEntry;     // the unit number as typed, part of the unit file's name
extern std::array<std::string, kSetListSize> SetList;  // entries of the last set list
extern bool ReverseDirection;     // the run goes Spanish to English
extern std::vector<PracticeItem> PracticeItems;  // the items of the current run, at most 20
extern int Score;                 // correct matches in the current run

// Puts every value back to how the program starts.
void ResetState();

}  // namespace praxo
