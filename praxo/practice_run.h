#pragma once
// The practice run of one unit: its items one by one, the rotation of the
// unit file and the score screen.

namespace praxo {

// Ends when the run is over or abandoned with "esc"; failures are thrown as
// Failure (praxo/failure.h).
void RunPractice();

}  // namespace praxo
