#include "tests/pc/syscall_kills.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kSyscallStop = SIGTRAP | 0x80;  // as PTRACE_O_TRACESYSGOOD marks it

enum class RunEnd { Finished, Stopped, Lost };

// One run of the work, stopped at the entry of its `stopAt`th system call:
// killed there, or held while the rival runs and then let go to its end.
RunEnd RunOnce(const std::function<void()>& work, int stopAt, const std::function<void()>* rival) {
  const pid_t child = ::fork();
  if (child < 0) return RunEnd::Lost;
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    work();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return RunEnd::Lost;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int calls = 0;
  bool inCall = false;  // stops alternate: the entry of a call, then its exit
  long passOn = 0;      // a signal for the child to receive
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(passOn)) != 0) return RunEnd::Lost;
    passOn = 0;
    if (::waitpid(child, &status, 0) != child) return RunEnd::Lost;
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? RunEnd::Finished : RunEnd::Lost;
    if (WIFSIGNALED(status)) return RunEnd::Lost;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != kSyscallStop) {
      passOn = WSTOPSIG(status);
      continue;
    }
    inCall = !inCall;
    if (!inCall || ++calls != stopAt) continue;
    if (rival == nullptr) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return RunEnd::Stopped;
    }
    (*rival)();
    ::ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return RunEnd::Lost;
    return RunEnd::Stopped;
  }
}

KilledRuns EveryStop(const std::function<void()>& setUp, const std::function<void()>& work,
                     const std::function<void()>* rival, const std::function<void(int run)>& check, int most) {
  KilledRuns runs;
  for (int stopAt = 1; stopAt <= most; ++stopAt) {
    setUp();
    const RunEnd end = RunOnce(work, stopAt, rival);
    if (end == RunEnd::Lost) return runs;
    if (end == RunEnd::Finished) {
      runs.ok = true;
      return runs;
    }
    ++runs.runs;
    check(stopAt);
  }
  return runs;
}

}  // namespace

KilledRuns KillAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& work,
                                 const std::function<void(int run)>& check, int most) {
  return EveryStop(setUp, work, nullptr, check, most);
}

KilledRuns RaceAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& work,
                                 const std::function<void()>& rival, const std::function<void(int run)>& check,
                                 int most) {
  return EveryStop(setUp, work, &rival, check, most);
}

}  // namespace test_support
