#pragma once

namespace lexor {

// Puts all entries of both sections into one random question order: every
// entry gets its own orderNumber from 1 to PoolSize, and its test fields
// are reset (correctChoice 0, chosenChoice 1).
void NumberQuestions();

}  // namespace lexor
