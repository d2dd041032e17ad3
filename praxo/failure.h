#pragma once
// The one way a step of the practice program fails: it throws a Failure,
// which the menu loop catches and hands to ErrorReturn. A missing file is
// told from every other failure.
#include <cstdint>

namespace praxo {

enum class FailureKind {
  FileNotFound,  // "We did NOT Find File #" with FileNumber
  NotAccepted,   // "Entry is Not Accepted. Please Try Again"
};

struct Failure {
  FailureKind kind;
};

[[noreturn]] void Fail(FailureKind kind);

// Fails on a DOS error number: 2 (file not found) as a missing file, every
// other error as not accepted. 0 passes.
void FailOnDosError(std::uint16_t error);

// ErrorReturn: shows what failed and waits for Enter; MainMenu follows.
void ErrorReturn(const Failure& failure);

}  // namespace praxo
