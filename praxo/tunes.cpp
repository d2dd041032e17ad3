/*
 * Holds three fixed tunes as flat rows of numbers and turns one of them into a list of notes. A
 * caller can get a tune number from TuneForUnit and pass it to NoteTable, which looks up the
 * stored row through TuneData, cuts it to its played length and swaps each rest for an inaudible
 * tone. The tables are constant and nothing here keeps state, so the functions can be called in
 * any order. Tune numbers start at 1, while the table behind them starts at 0.
 */
#include "praxo/tunes.h"

namespace praxo {
namespace {

// The tune data as it was written down, a line of numbers to a row:
// frequency and ticks alternate, and a pair may run on to the next row.
// Tune 1, as stored: 136 pairs.
constexpr std::uint16_t kTune1Data[] = {
    100, 1, 0, 1, 100, 1, 0, 1, 100, 1, 0, 1, 130, 2, 0, 1, 165, 1, 0, 1, 390, 1, 0, 1, 390, 1, 0, 1,
    390, 1, 0, 1, 525, 2, 0, 1, 660, 4, 0, 1, 520, 1, 0, 1, 520, 1, 0, 1, 495, 1, 0, 1, 495, 1, 0, 1,
    440, 1, 0, 1, 440, 1, 0, 1, 390, 1, 0, 2, 100, 1, 0, 1, 100, 1, 0, 1, 100, 1, 0, 1, 125, 2, 0, 1,
    145, 1, 0, 1, 390, 1, 0, 1, 390, 1, 0, 1, 390, 1, 0, 1, 495, 2, 0, 1, 590, 4, 0, 1, 390, 1, 0, 1,
    440, 1, 0, 1, 390, 1, 0, 1, 350, 1, 0, 1, 330, 1, 0, 1, 295, 1, 0, 1, 260, 2, 0, 1,
    390, 1, 0, 1, 390, 1, 0, 1, 390, 1, 0, 1, 520, 2, 0, 1, 660, 1, 0, 1, 100, 1, 0, 1, 100, 1, 0, 1,
    100, 1, 0, 1, 130, 2, 0, 1, 165, 4, 0, 1, 130, 1, 0, 1, 130, 1, 0, 1, 120, 1, 0, 1, 120, 1, 0, 1,
    110, 1, 0, 1, 110, 1, 0, 1, 100, 2, 0, 1, 390, 1, 0, 1, 390, 1, 0, 1, 390, 1, 0, 1, 495, 2, 0, 1,
    590, 1, 0, 1, 100, 1, 0, 1, 100, 1, 0, 1, 100, 1, 0, 1, 120, 2, 0, 1, 145, 4, 0, 1, 195, 1, 0, 1,
    220, 1, 0, 1, 195, 1, 0, 1, 175, 1, 0, 1, 165, 1, 0, 1, 145, 1, 0, 1, 130, 6, 0, 1,
};

// Tune 2, as stored: 76 pairs.
constexpr std::uint16_t kTune2Data[] = {
    525, 2, 700, 2, 0, 2, 525, 2, 700, 2, 0, 2, 525, 2, 700, 6, 0, 4, 525, 2, 700, 2, 785, 2,
    700, 2, 660, 4, 700, 2, 785, 2, 0, 8, 525, 2, 660, 2, 0, 2, 525, 2, 660, 2, 0, 2, 525, 2,
    660, 6, 0, 4, 525, 2, 660, 2, 700, 2, 660, 2, 590, 4, 660, 2, 700, 2, 0, 6, 1050, 2, 990, 2,
    1050, 2, 880, 2, 830, 2, 880, 2, 700, 2, 660, 2, 700, 2, 525, 2, 0, 4, 440, 2, 470, 2,
    525, 2, 590, 2, 660, 2, 700, 2, 660, 2, 880, 2, 935, 2, 785, 2, 0, 4, 935, 2, 880, 2, 935, 2,
    785, 2, 740, 2, 785, 2, 660, 2, 625, 2, 660, 2, 525, 2, 0, 4, 1050, 2, 990, 2, 1050, 2,
    1180, 2, 1050, 2, 935, 2, 880, 2, 785, 2, 700, 6,
};

// Tune 3, as stored: 180 pairs.
constexpr std::uint16_t kTune3Data[] = {
    330, 2, 0, 1, 410, 2, 0, 1, 495, 2, 0, 1, 330, 2, 0, 1, 410, 2, 0, 1, 495, 2, 0, 1, 440, 2, 0, 1,
    525, 2, 0, 1, 495, 2, 0, 1, 440, 2, 0, 1, 390, 2, 0, 1, 350, 2, 0, 1, 165, 2, 0, 1, 205, 2, 0, 1,
    245, 2, 0, 1, 165, 2, 0, 1, 205, 2, 0, 1, 245, 2, 0, 1, 220, 2, 0, 1, 260, 2, 0, 1, 245, 2, 0, 1,
    220, 2, 0, 1, 195, 2, 0, 1, 175, 2, 0, 1, 165, 2, 0, 6, 125, 1, 0, 1, 660, 1, 0, 4,
    660, 1, 0, 1, 700, 1, 0, 1, 660, 1, 0, 1, 590, 1, 0, 1,
    525, 1, 0, 1, 495, 1, 0, 1, 220, 2, 0, 1, 260, 2, 0, 1, 330, 2, 0, 1, 590, 1, 0, 1,
    700, 1, 0, 1, 590, 1, 0, 1, 525, 1, 0, 1, 495, 1, 0, 1, 440, 1, 0, 1, 195, 2,
    0, 1, 220, 2, 0, 1, 295, 2, 0, 1, 525, 1, 0, 1, 590, 1, 0, 1, 525, 1, 0, 1, 495, 1,
    0, 1, 440, 1, 0, 1, 390, 1, 0, 1, 175, 2, 0, 1, 220, 2, 0, 1, 260, 2, 0, 1, 495, 1,
    0, 1, 525, 1, 0, 1, 495, 1, 0, 1, 440, 1, 0, 1, 390, 1, 0, 1, 350, 1, 0, 1, 165, 2,
    0, 1, 205, 2, 0, 1, 220, 2, 0, 1,
    330, 2, 0, 1, 410, 2, 0, 1, 495, 2, 0, 1, 330, 2, 0, 1, 410, 2, 0, 1, 495, 2, 0, 1, 440, 2, 0, 1,
    525, 2, 0, 1, 495, 2, 0, 1, 440, 2, 0, 1, 390, 2, 0, 1, 350, 2, 0, 1, 165, 2, 0, 1, 205, 2, 0, 1,
    245, 2, 0, 1, 165, 2, 0, 1, 205, 2, 0, 1, 245, 2, 0, 1, 220, 2, 0, 1, 260, 2, 0, 1, 245, 2, 0, 1,
    220, 2, 0, 1, 195, 2, 0, 1, 175, 2, 0, 1, 165, 2, 0, 4, 125, 1, 0, 1, 660, 1, 0, 1,
};
// Tunes 1 and 3 are stored with one more pair (a one-tick rest) than is
// played.
constexpr int kTune1Pairs = 135;
// Equal to the stored count, since this tune ends on a sounding note (700 for 6 ticks) and has no
// closing rest to drop.
constexpr int kTune2Pairs = 76;
// Counts pairs, not numbers: 179 pairs take the first 358 of the 360 numbers stored. Twice this
// count must never exceed the length of the data, because NoteTable indexes by it.
constexpr int kTune3Pairs = 179;

// The order matters: tune n stands at index n - 1. Each entry views its static array without
// copying it.
const StoredTune kTunes[] = {
    {kTune1Data, kTune1Pairs},
    {kTune2Data, kTune2Pairs},
    {kTune3Data, kTune3Pairs},
};

// Both limits belong to the lower tune, and they are compared as doubles, so a fractional unit
// such as 7.5 already gets tune 2.
constexpr double kLastUnitOfTune1 = 7;
constexpr double kLastUnitOfTune2 = 14;

}  // namespace

// The tune must be 1, 2 or 3, as the index is not checked. The reference stays valid for the whole
// run of the program.
const StoredTune& TuneData(int tune) { return kTunes[tune - 1]; }

// The tests run from the lowest limit up, so the second one needs no lower bound. Zero and
// negative units get tune 1.
int TuneForUnit(double unitNumber) {
  if (unitNumber <= kLastUnitOfTune1) return 1;
  if (unitNumber <= kLastUnitOfTune2) return 2;
  return 3;
}

std::vector<Note> NoteTable(int tune) {
  const StoredTune& stored = TuneData(tune);
  std::vector<Note> notes;
  notes.reserve(kNoteTableSize);
  // Stops at whichever comes first, the played length or the table size; with the present tunes
  // the played length always does.
  for (int pair = 0; pair < stored.playedPairs && pair < kNoteTableSize; ++pair) {
    // Pair 3, for example, is read from numbers 6 and 7.
    const std::uint16_t hz = stored.numbers[static_cast<std::size_t>(pair) * 2];
    const std::uint16_t ticks = stored.numbers[static_cast<std::size_t>(pair) * 2 + 1];
    // Tune 1 begins 100, 1, 0, 1 and so gives {100, 1} and {32767, 1}: a rest keeps its length and
    // only its frequency changes.
    notes.push_back({hz == 0 ? kSilentHz : hz, ticks});
  }
  return notes;
}

}  // namespace praxo
