#include "praxo/rewards.h"

#include <string_view>

#include "console/console.h"
#include "pc/clock.h"
#include "pc/speaker.h"
#include "praxo/pause.h"
#include "praxo/state.h"
#include "praxo/tunes.h"

namespace praxo {
namespace {

// ¡UBO! in block letters: the inverted exclamation mark in columns 8-9, the
// letters between columns 13 and 67, the exclamation mark in columns 71-72.
constexpr std::string_view kBanner[] = {
    "       ii   UUu         UUu     BBBBBBBBBBBBb          OOOOOOOOo      II",
    "            UUu         UUu     BBb         BBb      OOo       OOo    II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBBBBBBBBBBBb       OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II   UUu         UUu     BBb         BBb     OOo         OOo   II",
    "       II    UUu       UUu      BBb         BBb      OOo       OOo",
    "       II      UUUUUUUUu        BBBBBBBBBBBBb          OOOOOOOOo      ii",};

constexpr int kBannerTopGap = 3;  // empty lines above the banner: it starts on row 4
constexpr double kPraiseStepsPerFactor = 500;

constexpr std::string_view kSerenadeLine = "               \xAD" "Ubo!  \xAD" "Ubo!  Su progreso le gana una serenata";
constexpr std::string_view kSerenadePrompt = "               Press ENTER to Continue or Enter S to Skip the music ";

// One clock tick of the PC timer, as the tunes count it.
constexpr double kTickMicroseconds = 1e6 / 18.2;
constexpr double kRestAfterTune = 2000;  // delay steps after tunes 1 and 3
constexpr double kRestAfterTune2 = 3000;

bool IsSkip(std::string_view entry) { return entry == "s" || entry == "S"; }

}  // namespace

void ShowPraise(const std::string& promptText, const std::string& answerText) {
  console::ClearScreen();
  for (int i = 0; i < kBannerTopGap; ++i) console::PrintEmptyLine();
  for (std::string_view line : kBanner) console::PrintLine(line);
  console::PrintEmptyLine();
  console::PrintLine(promptText);
  console::PrintEmptyLine();
  console::PrintLine(answerText);
  console::PrintEmptyLine();
  console::PrintEmptyLine();
  Pause(SpeedFactor * kPraiseStepsPerFactor);
}

void PlayTune() {
  const int tune = TuneForUnit(FileNumber);
  const std::vector<Note> notes = NoteTable(tune);
  // Each tone starts when the one before has ended: the deadlines are
  // counted from the start, so the tune keeps its pace however the waits
  // fall.
  const pc::Microseconds start = pc::Now();
  long ticksSoFar = 0;
  for (const Note& note : notes) {
    pc::Sound(note.hz);
    ticksSoFar += note.ticks;
    pc::WaitUntil(start + static_cast<pc::Microseconds>(static_cast<double>(ticksSoFar) * kTickMicroseconds + 0.5));
  }
  pc::NoSound();
  Pause(tune == 2 ? kRestAfterTune2 : kRestAfterTune);
}

void OfferSerenade() {
  console::PrintLine(kSerenadeLine);
  console::PrintEmptyLine();
  const std::string entry = console::TextEntry(kSerenadePrompt, console::EntryForm::Question);
  if (IsSkip(entry)) return;
  PlayTune();
}

}  // namespace praxo
