#pragma once
// The three tunes of the serenade and the choice of a tune by unit number.
#include <cstdint>
#include <span>
#include <vector>

namespace praxo {

// One pair of a tune: a frequency (0 is a rest) and a length in clock ticks
// (18.2 a second).
struct Note {
  std::uint16_t hz;
  std::uint16_t ticks;
};

// A tune as the program stores it; only its first playedPairs are played.
struct StoredTune {
  std::span<const std::uint16_t> numbers;  // frequency, ticks, frequency, ticks, ...
  int playedPairs;
};

// Tune 1, 2 or 3.
const StoredTune& TuneData(int tune);
// The tune for a unit: up to 7 tune 1, above 7 up to 14 tune 2, above 14 tune 3.
int TuneForUnit(double unitNumber);

// The note arrays have room for this many pairs; the longest tune has 179.
inline constexpr int kNoteTableSize = 200;
// What a rest is played as: a tone too high to be heard.
inline constexpr std::uint16_t kSilentHz = 32767;

// NoteTable: the pairs of a tune loaded for playing, every rest as kSilentHz.
std::vector<Note> NoteTable(int tune);

}  // namespace praxo
