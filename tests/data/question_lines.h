#pragma once
// How the lesson test breaks a question text into the lines of its window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data_test {

inline constexpr std::size_t kQuestionLineWidth = 43;

// Lines of at most 43 characters: a longer text breaks at 43 when its 44th
// character is a blank, else at its last blank among the first 43; one blank
// is dropped at each break. Nothing when a line would have to break where
// there is no blank.
std::optional<std::vector<std::string>> QuestionLines(std::string_view text);

}  // namespace data_test
