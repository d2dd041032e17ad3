#pragma once

namespace lexor {

// The sizes of the test under way, set when it starts.

// Entries of both sections, words and phrases: the numbers 1 to PoolSize are handed out.
extern int PoolSize;
// Questions of this test: QuestionCount at the start.
extern int TestQuestionCount;
// Answer places of each question: 4 at level I, 6 at level II.
extern int ChoiceCount;

inline constexpr int kLevelOneChoices = 4;
inline constexpr int kLevelTwoChoices = 6;

}  // namespace lexor
