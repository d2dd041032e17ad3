#pragma once

namespace lexor {

// The test itself, with review and the score and completion boxes.
void RunTest();

}  // namespace lexor
