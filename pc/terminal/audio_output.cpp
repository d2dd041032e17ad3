#include "pc/terminal/audio_output.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "pc/host/speaker_synth.h"
#include "pc/host/speaker_timeline.h"
#include "pc/terminal/sdl_audio.h"

namespace pc::terminal {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 512;  // about 11 ms at 48 kHz
// Changes are rendered this much after the machine made them, so that a
// change falls into a buffer not yet filled: two buffers and a margin.
constexpr int kBuffersAhead = 2;
constexpr Microseconds kMargin = 10 * kMicrosecondsPerMillisecond;

std::atomic<bool> threadLeftBehind{false};

// Whether the speaker can be heard at this divisor (programs rest on a
// tone above hearing, which keeps no device open).
bool Audible(std::uint16_t divisor) { return divisor != 0 && kTimerInputHz / divisor <= host::kHighestAudibleHz; }

// The default device, opened paused; 0 with SDL's reason in `error`.
SDL_AudioDeviceID OpenPaused(const SdlAudio& sdl, SDL_AudioCallback callback, void* userdata, SDL_AudioSpec& got,
                             std::string& error) {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = callback;
  wanted.userdata = userdata;
  const SDL_AudioDeviceID device = sdl.OpenAudioDevice(
      nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) error = sdl.GetError();
  return device;
}

// What SDL reports when SDL_AUDIODRIVER names no driver it has (a list, as
// SDL reads it: names separated by commas, in any case); empty otherwise.
std::string MissingDriver(const SdlAudio& sdl) {
  const char* wanted = std::getenv("SDL_AUDIODRIVER");
  if (wanted == nullptr || *wanted == '\0') return "";
  std::string_view names = wanted;
  while (!names.empty()) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    for (int i = 0; i < sdl.GetNumAudioDrivers(); ++i) {
      const char* driver = sdl.GetAudioDriver(i);
      if (driver != nullptr && name.size() == std::strlen(driver) &&
          strncasecmp(driver, name.data(), name.size()) == 0) {
        return "";
      }
    }
  }
  return std::string("Audio target '") + wanted + "' not available";
}

}  // namespace

struct AudioOutput::Shared {
  enum class State { Closed, Opening, Open, Closing };

  explicit Shared(const host::HostClock& machineClock) : clock(machineClock) {}

  // The thread's life: loads SDL2, then opens and closes the device as the
  // speaker asks until it is told to stop.
  void Run();
  // Opens the device and starts it playing; false when that cannot be done.
  bool OpenDevice(std::unique_lock<std::mutex>& lock);
  void CloseDevice();
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  const host::HostClock clock;  // a copy: the thread may outlive the machine's
  std::optional<SdlAudio> sdl;  // once loaded; the thread's alone
  std::uint32_t device = 0;
  // Replaced at every opening (while no callback runs): a fresh one counts
  // samples from the device's first buffer.
  std::optional<host::SpeakerTimeline> timeline;

  std::mutex mutex;  // guards what follows, and the choice of timeline or pending
  std::condition_variable wake;
  std::condition_variable ended;
  State state = State::Closed;
  std::deque<host::SpeakerChange> pending;  // changes made while the device is not open
  bool toneWaiting = false;                 // a tone came while the device was not open
  bool sounding = false;                    // the speaker's last change was a tone
  Microseconds quietSince = 0;              // of the last change to silence
  bool everOpened = false;
  bool stopping = false;
  bool finished = false;  // the thread has ended
};

AudioOutput::AudioOutput(const host::HostClock& clock) : shared_(std::make_shared<Shared>(clock)) {}

AudioOutput::~AudioOutput() { Stop(); }

void AudioOutput::Speaker(std::uint16_t divisor, Microseconds at) {
  Shared& shared = *shared_;
  bool tone = false;
  {
    const std::lock_guard lock(shared.mutex);
    const host::SpeakerChange change{at, divisor};
    if (shared.state == Shared::State::Open) {
      shared.timeline->Push(change);
    } else {
      if (shared.pending.size() >= host::kMaxQueuedChanges) shared.pending.pop_front();
      shared.pending.push_back(change);
    }
    if (Audible(divisor)) {
      tone = true;
      shared.sounding = true;
      if (shared.state != Shared::State::Open && shared.state != Shared::State::Opening) shared.toneWaiting = true;
      shared.wake.notify_one();
    } else if (shared.sounding) {
      shared.sounding = false;
      shared.quietSince = at;
      shared.wake.notify_one();
    }
  }
  // The first tone starts the thread (and so loads SDL2).
  if (tone && !thread_.joinable() && !threadFailed_) {
    try {
      thread_ = std::thread([shared = shared_] {
        shared->Run();
        {
          const std::lock_guard lock(shared->mutex);
          shared->finished = true;
        }
        shared->ended.notify_all();
      });
    } catch (const std::system_error&) {
      threadFailed_ = true;  // no thread: silent
    }
  }
}

bool AudioOutput::Stop() {
  if (!thread_.joinable()) return true;
  Shared& shared = *shared_;
  std::unique_lock lock(shared.mutex);
  shared.stopping = true;
  shared.wake.notify_one();
  const bool ended =
      shared.ended.wait_for(lock, std::chrono::microseconds(kStopWait), [&shared] { return shared.finished; });
  lock.unlock();
  if (ended) {
    thread_.join();
  } else {
    thread_.detach();
    threadLeftBehind = true;
  }
  return ended;
}

bool AudioOutput::ThreadLeftBehind() { return threadLeftBehind; }

void AudioOutput::Shared::Run() {
  std::string error;
  std::optional<SdlAudio> loaded = LoadSdlAudio(error);
  if (!loaded) return;  // silent
  sdl = *loaded;
  std::unique_lock lock(mutex);
  while (!stopping) {
    if (state == State::Closed && toneWaiting) {
      toneWaiting = false;
      state = State::Opening;
      if (!OpenDevice(lock)) {
        state = State::Closed;
        // A device that never opened will not open at the next tone either.
        if (!everOpened) return;
      }
      continue;
    }
    if (state == State::Open && !sounding) {
      const Microseconds left = quietSince + kCloseAfter - clock.Now();
      if (left <= 0) {
        state = State::Closing;
        lock.unlock();
        CloseDevice();
        lock.lock();
        state = State::Closed;
      } else {
        wake.wait_for(lock, std::chrono::microseconds(left));
      }
      continue;
    }
    wake.wait(lock);
  }
  if (state == State::Open) {
    lock.unlock();
    CloseDevice();
  }
}

bool AudioOutput::Shared::OpenDevice(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::string error;
  SDL_AudioSpec got{};
  SDL_AudioDeviceID opened = 0;
  if (sdl->Start(error)) {
    opened = OpenPaused(*sdl, Callback, this, got, error);
    if (opened == 0) sdl->Stop();
  }
  lock.lock();
  if (opened == 0) return false;
  device = opened;
  everOpened = true;
  const Microseconds delay = kBuffersAhead * got.samples * kMicrosecondsPerSecond / got.freq + kMargin;
  timeline.emplace(got.freq, delay);
  for (const host::SpeakerChange& change : pending) timeline->Push(change);
  pending.clear();
  state = State::Open;
  lock.unlock();
  sdl->PauseAudioDevice(opened, 0);  // the callback runs from here on
  lock.lock();
  return true;
}

void AudioOutput::Shared::CloseDevice() {
  sdl->CloseAudioDevice(device);  // waits for a callback under way
  sdl->Stop();
  device = 0;
}

void AudioOutput::Shared::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* shared = static_cast<Shared*>(self);
  const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  shared->timeline->Render(samples, shared->clock.Now());
}

std::string AudioOutput::WhyNoSound() {
  std::string error;
  const std::optional<SdlAudio> sdl = LoadSdlAudio(error);
  if (!sdl) return error;
  const std::string missing = MissingDriver(*sdl);
  return missing.empty() ? "" : "no audio driver: " + missing;
}

}  // namespace pc::terminal
