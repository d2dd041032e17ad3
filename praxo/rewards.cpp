#include "praxo/rewards.h"

namespace praxo {

// The praise banner and the tunes are not in this version: a correct match
// and a good score lead straight on.
void ShowPraise(const std::string&, const std::string&) {}

void OfferSerenade() {}

}  // namespace praxo
