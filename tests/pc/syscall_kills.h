#pragma once
// Test support: a kill at every step. The work runs in a child process
// traced by the test, which kills it (SIGKILL, as a power cut or `kill -9`
// would end it) just before its first system call, then in a fresh run just
// before its second, and so on, until a run gets through: every moment
// between two system calls is a moment the work was killed at once.
#include <functional>

namespace test_support {

struct KilledRuns {
  int runs = 0;     // killed runs, one per system call of a whole run
  bool ok = false;  // the last run got through
};

// Before each run `setUp` makes the files afresh; after each killed run
// `check` looks at what the kill left (its argument counts the runs from
// 1). `work` runs in the child only. Gives up after `most` runs.
KilledRuns KillAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& work,
                                 const std::function<void(int run)>& check, int most = 20000);

// The same with a rival in place of the kill: just before the work's `n`th
// system call, the child is held while `rival` changes the files, then the
// work goes on to its end and `check` looks at the result.
KilledRuns RaceAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& work,
                                 const std::function<void()>& rival, const std::function<void(int run)>& check,
                                 int most = 20000);

}  // namespace test_support
