/*
 * Row texts that tests compare with the screen; the blanks ending a prompt matter, since tests
 * append the typed entry to it.
 */
#pragma once
// The practice program's screen texts as a learner reads them (CP437).
#include <string>

namespace praxo_test {

inline const std::string kBoxEdge = std::string(14, ' ') + std::string(51, 'S');
// 2 + 47 + 2 = 51, the width of the edge, so both span columns 15 to 65.
inline const std::string kBoxSide = std::string(14, ' ') + "SS" + std::string(47, ' ') + "SS";
// 65 characters with the closing blanks, which puts the cursor in column 66.
inline const std::string kSpeedPrompt = "                    To Change Your Factor Again Restart Program  ";
inline const std::string kMenuPrompt = "                               Select by Number     ";
inline const std::string kSetPrompt = "   This disk contains 2 Sets of 20 Units - Select Set Number 1 or 2  ";
inline const std::string kUnitPrompt = "    Select 1 Thru 40 or Enter esc   ";
inline const std::string kErrorContinue = "                          Press ENTER to Continue  ";
inline const std::string kNotAccepted = "Entry is Not Accepted. Please Try Again";
inline const std::string kItemContinue = "                                               Press ENTER to Continue   ";

}  // namespace praxo_test
