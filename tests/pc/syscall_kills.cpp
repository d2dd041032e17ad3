#include "tests/pc/syscall_kills.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kSyscallStop = SIGTRAP | 0x80;  // as PTRACE_O_TRACESYSGOOD marks it

// What the runner tells the test.
enum Reply : int { kFinished = 1, kStopped, kLost, kHeld };
constexpr int kQuit = 0;
constexpr int kGoOn = -1;

bool Send(int pipe, int value) { return ::write(pipe, &value, sizeof value) == sizeof value; }

bool Receive(int pipe, int& value) { return ::read(pipe, &value, sizeof value) == sizeof value; }

// One run of the work in a child of the runner, stopped at the entry of its
// `stopAt`th system call: killed there, or held while the test's rival
// runs and then let go to its end.
int RunOnce(const std::function<void()>& work, int stopAt, bool race, int fromTest, int toTest) {
  const pid_t child = ::fork();
  if (child < 0) return kLost;
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    work();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return kLost;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int calls = 0;
  bool inCall = false;  // stops alternate: the entry of a call, then its exit
  long passOn = 0;      // a signal for the child to receive
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(passOn)) != 0) return kLost;
    passOn = 0;
    if (::waitpid(child, &status, 0) != child) return kLost;
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? kFinished : kLost;
    if (WIFSIGNALED(status)) return kLost;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != kSyscallStop) {
      passOn = WSTOPSIG(status);
      continue;
    }
    inCall = !inCall;
    if (!inCall || ++calls != stopAt) continue;
    if (!race) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return kStopped;
    }
    int answer = 0;
    if (!Send(toTest, kHeld) || !Receive(fromTest, answer)) return kLost;
    ::ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return kLost;
    return kStopped;
  }
}

// The runs start from a process of their own that allocates nothing
// between them, so that every run begins from the same memory and makes
// the same system calls (a memory allocator that maps more memory at one
// moment in one run and at another in the next would shift them).
KilledRuns EveryStop(const std::function<void()>& setUp, const std::function<void()>& work,
                     const std::function<void()>* rival, const std::function<void(int run)>& check, int most) {
  int commands[2], replies[2];
  if (::pipe(commands) != 0) return {};
  if (::pipe(replies) != 0) return {};
  const pid_t runner = ::fork();
  if (runner == 0) {
    ::close(commands[1]);
    ::close(replies[0]);
    int stopAt = 0;
    while (Receive(commands[0], stopAt) && stopAt != kQuit) {
      Send(replies[1], RunOnce(work, stopAt, rival != nullptr, commands[0], replies[1]));
    }
    ::_exit(0);
  }
  ::close(commands[0]);
  ::close(replies[1]);
  KilledRuns runs;
  for (int stopAt = 1; runner > 0 && stopAt <= most; ++stopAt) {
    setUp();
    int reply = kLost;
    if (!Send(commands[1], stopAt) || !Receive(replies[0], reply)) break;
    if (reply == kHeld) {
      (*rival)();
      if (!Send(commands[1], kGoOn) || !Receive(replies[0], reply)) break;
    }
    if (reply == kLost) break;
    if (reply == kFinished) {
      runs.ok = true;
      break;
    }
    ++runs.runs;
    check(stopAt);
  }
  Send(commands[1], kQuit);
  ::close(commands[1]);
  ::close(replies[0]);
  if (runner > 0) ::waitpid(runner, nullptr, 0);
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
