/*
 * Checks the music and praise a learner earns, first as plain note tables and then as played and
 * shown on the headless machine. The Tunes tests need no machine. The Rewards tests reset the
 * program state, put a unit number or speed factor into the praxo globals and call one reward
 * function directly, without the menus. Results are read from the recorded tones, the screen and
 * the clock, in microseconds.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "pc/clock.h"
#include "praxo/rewards.h"
#include "praxo/state.h"
#include "praxo/tunes.h"
#include "tests/support/screen_test.h"

namespace {

class Rewards : public test_support::ScreenTest {
 protected:
  Rewards() { StartPraxoState(); }
  // Kept apart from the constructor because a test that swaps the machine has to set up the state
  // and console again.
  void StartPraxoState() {
    praxo::ResetState();
    console::Start();
  }
};

struct TuneCase {
  int tune;
  std::size_t pairs;
  long ticks;
  praxo::Note first, second, last;
};

TEST(Tunes, PlayedPairsAndTheirLengths) {
  const TuneCase cases[] = {
      {1, 135, 163, {100, 1}, {praxo::kSilentHz, 1}, {130, 6}},
      {2, 76, 188, {525, 2}, {700, 2}, {700, 6}},
      {3, 179, 252, {330, 2}, {praxo::kSilentHz, 1}, {660, 1}},
  };
  for (const auto& c : cases) {
    const auto notes = praxo::NoteTable(c.tune);
    // The count must hold before notes[1], front and back are read, so a mismatch ends the test
    // here.
    ASSERT_EQ(notes.size(), c.pairs) << "tune " << c.tune;
    long ticks = 0;
    for (const auto& note : notes) {
      ticks += note.ticks;
      EXPECT_NE(note.hz, 0) << "a rest is played as a silent tone";
    }
    EXPECT_EQ(ticks, c.ticks) << "tune " << c.tune;
    EXPECT_EQ(notes.front().hz, c.first.hz);
    EXPECT_EQ(notes.front().ticks, c.first.ticks);
    EXPECT_EQ(notes[1].hz, c.second.hz);
    EXPECT_EQ(notes[1].ticks, c.second.ticks);
    EXPECT_EQ(notes.back().hz, c.last.hz) << "tune " << c.tune;
    EXPECT_EQ(notes.back().ticks, c.last.ticks) << "tune " << c.tune;
  }
  // Tunes 1 and 3 are stored with one more pair, a one-tick rest, that is not played.
  EXPECT_EQ(praxo::TuneData(1).numbers.size(), 136u * 2);
  EXPECT_EQ(praxo::TuneData(2).numbers.size(), 76u * 2);
  EXPECT_EQ(praxo::TuneData(3).numbers.size(), 180u * 2);
  // Numbers lie in hertz, ticks order, so the 180th pair starts at 2 * 179 = 358: 0 hertz for one
  // tick, the stored rest.
  EXPECT_EQ(praxo::TuneData(3).numbers[358], 0);
  EXPECT_EQ(praxo::TuneData(3).numbers[359], 1);
}

TEST(Tunes, ChosenByUnitNumber) {
  // Limits are compared with the fraction kept: 7.5 is past 7 and already gets tune 2.
  const std::pair<double, int> cases[] = {{1, 1}, {7, 1}, {7.5, 2}, {8, 2}, {14, 2}, {15, 3}, {40, 3}};
  for (const auto& [unit, tune] : cases) EXPECT_EQ(praxo::TuneForUnit(unit), tune) << "unit " << unit;
}

TEST_F(Rewards, TuneTonesFollowEachOtherOnTime) {
  praxo::FileNumber = 7;
  const pc::Microseconds start = pc::Now();
  praxo::PlayTune();
  const auto tones = Machine().Tones();
  ASSERT_EQ(tones.size(), 135u);
  EXPECT_EQ(tones.front().hz, 100u);
  EXPECT_EQ(tones.front().start, start);
  // One tick is 1/18.2 second, about 54,945 microseconds.
  EXPECT_NEAR(static_cast<double>(tones.front().duration), 1e6 / 18.2, 1.0);
  EXPECT_EQ(tones[1].hz, praxo::kSilentHz);
  for (std::size_t i = 1; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].start, tones[i - 1].start + tones[i - 1].duration) << "no gap before tone " << i;
  }
  EXPECT_EQ(tones.back().hz, 130u);
  const pc::Microseconds tuneEnd = tones.back().start + tones.back().duration;
  // 163 ticks make about 8,956,044 microseconds. Counting each tick as a whole 54,945 would end
  // about 9 too early, more than the 1 allowed here.
  EXPECT_NEAR(static_cast<double>(tuneEnd - start), 163 * 1e6 / 18.2, 1.0) << "the deadlines do not drift";
  EXPECT_EQ(pc::Now() - tuneEnd, 2000 * 1000) << "the rest after tune 1";
}

TEST_F(Rewards, TuneTwoRestsLonger) {
  praxo::FileNumber = 14;
  const pc::Microseconds start = pc::Now();
  praxo::PlayTune();
  const auto tones = Machine().Tones();
  ASSERT_EQ(tones.size(), 76u);
  // 188 ticks and a rest of 3 seconds, one second more than after tune 1.
  EXPECT_NEAR(static_cast<double>(pc::Now() - start), 188 * 1e6 / 18.2 + 3e6, 1.0);
}

TEST_F(Rewards, SerenadeSkippedOnlyByS) {
  // The whole entry counts: SKIP begins with S and still plays.
  const std::pair<const char*, bool> cases[] = {{"S\r", false}, {"s\r", false}, {"\r", true}, {"Y\r", true}, {"SKIP\r", true}};
  for (const auto& [keys, plays] : cases) {
    // A fresh machine per entry keeps the tones of an earlier case out of the count.
    UseMachine(DefaultSettings());
    StartPraxoState();
    praxo::FileNumber = 40;
    Machine().Type(keys);
    praxo::OfferSerenade();
    EXPECT_EQ(Machine().Tones().size(), plays ? 179u : 0u) << "entry " << keys;
  }
}

TEST_F(Rewards, SerenadeLineAndPrompt) {
  praxo::FileNumber = 15;
  Machine().Type("s\r");
  praxo::OfferSerenade();
  ExpectText(1, 1, "               \xAD" "Ubo!  \xAD" "Ubo!  Su progreso le gana una serenata");
  ExpectText(3, 1, "               Press ENTER to Continue or Enter S to Skip the music ");
}

TEST_F(Rewards, PraisePauseFollowsTheSpeedFactor) {
  // Half a second per unit of the factor: 2.5 * 500,000 = 1,250,000. For 0.001 that would be 500
  // microseconds, yet no pause is expected.
  const std::pair<double, pc::Microseconds> cases[] = {{0, 0}, {0.001, 0}, {2.5, 1'250'000}, {3, 1'500'000}};
  for (const auto& [factor, pause] : cases) {
    praxo::SpeedFactor = factor;
    const pc::Microseconds start = pc::Now();
    // The literal is split after \xA1 because a hex escape takes in following hex digits, and the
    // a of "as" is one.
    praxo::ShowPraise("Good morning.", "Buenos d\xA1" "as.");
    EXPECT_EQ(pc::Now() - start, pause) << "factor " << factor;
  }
}

TEST_F(Rewards, BannerStandsInItsFrame) {
  praxo::ShowPraise("Thank you.", "Gracias.");
  // Banner rows 1-14 are screen rows 4-17.
  ExpectText(4, 8, "ii");
  ExpectText(5, 8, "  ");
  for (int row = 6; row <= 17; ++row) ExpectText(row, 8, "II", "inverted exclamation bar");
  for (int row = 4; row <= 15; ++row) ExpectText(row, 71, "II", "exclamation bar");
  ExpectText(16, 71, "  ");
  ExpectText(17, 71, "ii");
  // The marks stand in columns 8-9 and 71-72. Columns 13 to 67, where the letters go, are not
  // compared.
  for (int row = 4; row <= 17; ++row) {
    ExpectText(row, 1, "       ", "left of the frame");
    ExpectText(row, 10, "   ", "between the mark and the letters");
    ExpectText(row, 68, "   ", "between the letters and the mark");
    ExpectText(row, 73, "        ", "right of the frame");
  }
  ExpectText(19, 1, "Thank you.");
  ExpectText(21, 1, "Gracias.");
}

}  // namespace
