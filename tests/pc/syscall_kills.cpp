#include "tests/pc/syscall_kills.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kSyscallStop = SIGTRAP | 0x80;  // as PTRACE_O_TRACESYSGOOD marks it

enum class RunEnd { Finished, Killed, Lost };

// One run of the work, killed at the entry of its `killAt`th system call.
RunEnd RunOnce(const std::function<void()>& work, int killAt) {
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
    if (!inCall || ++calls < killAt) continue;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return RunEnd::Killed;
  }
}

}  // namespace

KilledRuns KillAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& work,
                                 const std::function<void(int run)>& check, int most) {
  KilledRuns runs;
  for (int killAt = 1; killAt <= most; ++killAt) {
    setUp();
    const RunEnd end = RunOnce(work, killAt);
    if (end == RunEnd::Lost) return runs;
    if (end == RunEnd::Finished) {
      runs.ok = true;
      return runs;
    }
    ++runs.runs;
    check(killAt);
  }
  return runs;
}

}  // namespace test_support
