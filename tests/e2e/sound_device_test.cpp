// The audio device in a real run (SDL's file output): SDL2 is loaded only
// at the first tone, the device closes after half a second of silence, so
// that a waiting program does not wake at all, and opens again for the next
// tone, which plays whole. A sound server that stops answering (a stand-in
// for SDL2) never keeps a program from going on or from ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <set>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kSampleRate = 48000;
constexpr float kSilence = 0.02f;
// termcheck's tone for a key.
constexpr double kToneHz = 880;
constexpr double kToneSeconds = 0.040;
constexpr double kRampSeconds = 0.002;  // a tone's edges fade in and out
constexpr double kLateWake = 0.020;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool LoadsSdl(pid_t pid) {
  return ReadFile("/proc/" + std::to_string(pid) + "/maps").find("libSDL2") != std::string::npos;
}

// Context switches of all the process's threads so far, and how many
// threads it has.
struct Activity {
  long switches = 0;
  int threads = 0;
};

Activity ActivityOf(pid_t pid) {
  Activity activity;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    const std::string status = ReadFile(task.path() / "status");
    for (const char* field : {"\nvoluntary_ctxt_switches:", "\nnonvoluntary_ctxt_switches:"}) {
      const std::size_t at = status.find(field);
      if (at != std::string::npos) activity.switches += std::stol(status.substr(at + std::strlen(field)));
    }
    ++activity.threads;
  }
  return activity;
}

// The one tone in a recording: its length and its frequency from its zero
// crossings.
struct Tone {
  double seconds = 0;
  double hz = 0;
};

Tone ToneIn(const fs::path& recording) {
  const std::string bytes = ReadFile(recording);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  std::size_t first = samples.size(), last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) < kSilence) continue;
    first = std::min(first, i);
    last = i;
  }
  if (first > last) return {};
  int crossings = 0;
  for (std::size_t i = first + 1; i <= last; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  const double seconds = static_cast<double>(last - first + 1) / kSampleRate;
  return {seconds, crossings / 2.0 / seconds};
}

// The shared objects the process has mapped.
std::set<std::string> SharedObjectsOf(pid_t pid) {
  std::set<std::string> objects;
  std::istringstream maps(ReadFile("/proc/" + std::to_string(pid) + "/maps"));
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) objects.insert(line.substr(path));
  }
  return objects;
}

TEST(SoundDevice, Sdl2IsLoadedAtTheFirstToneNotAtTheStart) {
  test_support::TemporaryDirectory folder;
  e2e::PtySession session(e2e::Launch("termcheck")
                              .Environment("SDL_AUDIODRIVER=disk")
                              .Environment("SDL_DISKAUDIOFILE=" + (folder.Path() / "audio.raw").string()));
  ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
  const std::size_t before = SharedObjectsOf(session.Pid()).size();
  EXPECT_FALSE(LoadsSdl(session.Pid()));
  EXPECT_EQ(ActivityOf(session.Pid()).threads, 1) << "no audio thread before a tone";
  session.Send("a");
  ASSERT_TRUE(session.WaitForText("scan  30")) << session.Screen();
  session.Pump(200ms);
  EXPECT_TRUE(LoadsSdl(session.Pid()));
  const std::size_t after = SharedObjectsOf(session.Pid()).size();
  std::cout << "shared objects: " << before << " before the first tone, " << after << " after it\n";
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// termcheck on a stand-in SDL2 whose server stops answering at `hang`.
e2e::Launch OnAStuckServer(const char* hang) {
  return e2e::Launch("termcheck")
      .Environment(std::string("LD_LIBRARY_PATH=") + LEXOR_STAND_IN_SDL_DIR)
      .Environment(std::string("LEXOR_STAND_IN_HANG=") + hang);
}

// The server stops answering while the device starts, opens or plays: the
// program goes on, silent, and every way out ends it at once, with the
// terminal restored and its own status.
TEST(SoundDevice, AStuckSoundServerNeverKeepsTheProgramFromEnding) {
  struct WayOut {
    const char* name;
    const char* keys;
    int signal;
    int exitCode;
  };
  const WayOut waysOut[] = {
      {"Esc twice", "\x1b\x1b", 0, 0},
      {"SIGTERM", "", SIGTERM, 128 + SIGTERM},
      {"Ctrl+C", "\x03", 0, 128 + SIGINT},
      {"SIGHUP", "", SIGHUP, 128 + SIGHUP},
  };
  for (const char* hang : {"init", "open", "callback"}) {
    for (const WayOut& way : waysOut) {
      SCOPED_TRACE(std::string("stuck in ") + hang + ", ended by " + way.name);
      e2e::PtySession session(OnAStuckServer(hang));
      ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
      session.Send("a");  // a tone: the audio thread starts, and is stuck
      ASSERT_TRUE(session.WaitForText("scan  30")) << session.Screen();
      // The tone; stuck while playing, also the silence that closes it.
      session.Pump(std::string_view(hang) == "callback" ? 700ms : 100ms);
      session.Send("b");
      ASSERT_TRUE(session.WaitForPrompt("scan  48")) << "the program goes on\n" << session.Screen();
      const auto start = std::chrono::steady_clock::now();
      session.Send(way.keys);
      if (way.signal != 0) session.Signal(way.signal);
      EXPECT_EQ(session.WaitForExit(2000ms), way.exitCode);
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      EXPECT_LT(took, 1000ms);
      std::cout << hang << ", " << way.name << ": ended after " << took.count() << " ms\n";
      EXPECT_TRUE(session.TerminalState().Restored());
    }
  }
}

TEST(SoundDevice, VersionOpensNoDeviceSoAStuckServerCannotHoldItUp) {
  for (const char* hang : {"init", "open"}) {
    SCOPED_TRACE(hang);
    e2e::PtySession session(OnAStuckServer(hang).Args({"--version"}));
    EXPECT_EQ(session.WaitForExit(1000ms), 0);
    EXPECT_NE(session.Output().find("\nsound: on\r\n"), std::string::npos) << session.Output();
  }
}

TEST(SoundDevice, MuteLoadsNoSoundLibrary) {
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}));
  ASSERT_TRUE(session.WaitForPrompt("termcheck")) << session.Screen();
  session.Send("a");
  ASSERT_TRUE(session.WaitForPrompt("scan  30")) << session.Screen();
  EXPECT_FALSE(LoadsSdl(session.Pid()));
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

TEST(SoundDevice, ClosesInSilenceSoAWaitingProgramSleepsAndOpensForTheNextTone) {
  test_support::TemporaryDirectory folder;
  const fs::path recording = folder.Path() / "audio.raw";
  e2e::PtySession session(e2e::Launch("termcheck")
                              .Environment("SDL_AUDIODRIVER=disk")
                              .Environment("SDL_DISKAUDIOFILE=" + recording.string()));
  ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
  for (const char* key : {"a", "b"}) {
    SCOPED_TRACE(key);
    session.Send(key);
    session.Pump(1000ms);  // the tone, and half a second of silence more
    EXPECT_TRUE(LoadsSdl(session.Pid()));
    const Activity before = ActivityOf(session.Pid());
    EXPECT_EQ(before.threads, 2) << "the program's and the one that opens and closes the device";
    session.Pump(1000ms);
    EXPECT_LE(ActivityOf(session.Pid()).switches - before.switches, 1) << "no wake-ups while nothing sounds";
    // Each opening of SDL's file output starts the recording afresh.
    const Tone tone = ToneIn(recording);
    // Whole: opening in time for it cuts nothing off its start. Its end comes
    // when the program's wait ends, which a busy machine may make late.
    EXPECT_GE(tone.seconds, kToneSeconds - kRampSeconds);
    EXPECT_LE(tone.seconds, kToneSeconds + kLateWake);
    EXPECT_NEAR(tone.hz, kToneHz, kToneHz * 0.03);
  }
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
