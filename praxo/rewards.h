#pragma once
// The rewards of a practice run.
#include <string>

namespace praxo {

// After a correct match: the praise screen, for SpeedFactor x 500 delay steps.
void ShowPraise(const std::string& promptText, const std::string& answerText);

// After a score of 15 or more: offers the serenade and, unless the learner
// skips it, plays the tune of the unit. MainMenu follows.
void OfferSerenade();

// Plays the tune chosen by the unit number (FileNumber), then rests.
void PlayTune();

}  // namespace praxo
