#pragma once
// The answer places of a question at each level. The sizes of the test under
// way (PoolSize, TestQuestionCount, ChoiceCount) live with the lesson's state
// in lesson_state.h.
#include "lexor/panel/lesson_state.h"

namespace lexor {

inline constexpr int kLevelOneChoices = 4;
inline constexpr int kLevelTwoChoices = 6;

}  // namespace lexor
