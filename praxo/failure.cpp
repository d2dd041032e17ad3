/*
 * Turns a failed step into a thrown Failure and, once it is caught, into a message on the screen.
 * FailOnDosError sorts DOS errors into the two kinds and throws through Fail.
 */
#include "praxo/failure.h"

#include "console/console.h"
#include "pc/dos.h"
#include "praxo/state.h"

namespace praxo {
namespace {

constexpr int kMessageRow = 10;
constexpr int kMessageColumn = 27;
constexpr std::string_view kNotFound = "We did NOT Find File # ";
constexpr std::string_view kNotAccepted = "Entry is Not Accepted. Please Try Again";
constexpr std::string_view kContinue = "                          Press ENTER to Continue  ";

}  // namespace

void Fail(FailureKind kind) { throw Failure{kind}; }

void FailOnDosError(std::uint16_t error) {
  if (error == pc::dos::error::kNone) return;
  Fail(error == pc::dos::error::kFileNotFound ? FailureKind::FileNotFound : FailureKind::NotAccepted);
}

void ErrorReturn(const Failure& failure) {
  console::ClearScreen();
  console::MoveCursor(kMessageRow, kMessageColumn);
  if (failure.kind == FailureKind::FileNotFound) {
    console::Print(kNotFound);
    // The Failure does not carry the number: FileNumber must still hold the value it had at the
    // throw.
    console::PrintNumber(FileNumber);
    console::PrintEmptyLine();
  } else {
    console::PrintLine(kNotAccepted);
  }
  console::TextEntry(kContinue);
}

}  // namespace praxo
