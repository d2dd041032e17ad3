/*
 * Defines the shared state; ResetState repeats the starting values, so PraxoMain can begin afresh
 * within one process.
 */
#include "praxo/state.h"

namespace praxo {

double SpeedFactor = 0;
double FileNumber = 0;
std::string SetEntry;
std::string UnitEntry;
std::array<std::string, kSetListSize> SetList;
bool ReverseDirection = false;
std::vector<PracticeItem> PracticeItems;
int Score = 0;

// A variable added above needs its line here too.
void ResetState() {
  SpeedFactor = 0;
  FileNumber = 0;
  SetEntry.clear();
  UnitEntry.clear();
  SetList = {};
  ReverseDirection = false;
  PracticeItems.clear();
  Score = 0;
}

}  // namespace praxo
