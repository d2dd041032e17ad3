#include "pc/terminal/audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <span>

#include "pc/terminal/sdl_audio.h"
#include "pc/host/speaker_synth.h"

namespace pc::terminal {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 512;  // about 11 ms at 48 kHz
// Changes are rendered this much after the machine made them, so that a
// change falls into a buffer not yet filled: two buffers and a margin.
constexpr int kBuffersAhead = 2;
constexpr Microseconds kMargin = 10 * kMicrosecondsPerMillisecond;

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

// Standard error sent to /dev/null while it lives: the sound libraries
// below SDL (ALSA's, for one) print their own complaints there.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

AudioOutput::AudioOutput(const host::HostClock& clock) : clock_(clock), thread_([this] { Run(); }) {}

AudioOutput::~AudioOutput() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AudioOutput::Speaker(std::uint16_t divisor, Microseconds at) {
  const std::lock_guard lock(mutex_);
  const host::SpeakerChange change{at, divisor};
  if (state_ == State::Open) {
    timeline_->Push(change);
  } else {
    if (pending_.size() >= host::kMaxQueuedChanges) pending_.pop_front();
    pending_.push_back(change);
  }
  if (Audible(divisor)) {
    sounding_ = true;
    if (state_ != State::Open && state_ != State::Opening) toneWaiting_ = true;
    wake_.notify_one();
  } else if (sounding_) {
    sounding_ = false;
    quietSince_ = at;
    wake_.notify_one();
  }
}

void AudioOutput::Run() {
  std::string error;
  std::optional<SdlAudio> sdl = LoadSdlAudio(error);
  if (!sdl) return;  // silent
  sdl_ = std::make_unique<const SdlAudio>(*sdl);
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (state_ == State::Closed && toneWaiting_) {
      toneWaiting_ = false;
      state_ = State::Opening;
      if (!OpenDevice(lock)) {
        state_ = State::Closed;
        // A device that never opened will not open at the next tone either.
        if (!everOpened_) return;
      }
      continue;
    }
    if (state_ == State::Open && !sounding_) {
      const Microseconds left = quietSince_ + kCloseAfter - clock_.Now();
      if (left <= 0) {
        state_ = State::Closing;
        lock.unlock();
        CloseDevice();
        lock.lock();
        state_ = State::Closed;
      } else {
        wake_.wait_for(lock, std::chrono::microseconds(left));
      }
      continue;
    }
    wake_.wait(lock);
  }
  if (state_ == State::Open) {
    lock.unlock();
    CloseDevice();
  }
}

bool AudioOutput::OpenDevice(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::string error;
  SDL_AudioSpec got{};
  SDL_AudioDeviceID device = 0;
  if (sdl_->Start(error)) {
    device = OpenPaused(*sdl_, Callback, this, got, error);
    if (device == 0) sdl_->Stop();
  }
  lock.lock();
  if (device == 0) return false;
  device_ = device;
  everOpened_ = true;
  const Microseconds delay = kBuffersAhead * got.samples * kMicrosecondsPerSecond / got.freq + kMargin;
  timeline_.emplace(got.freq, delay);
  for (const host::SpeakerChange& change : pending_) timeline_->Push(change);
  pending_.clear();
  state_ = State::Open;
  lock.unlock();
  sdl_->PauseAudioDevice(device, 0);  // the callback runs from here on
  lock.lock();
  return true;
}

void AudioOutput::CloseDevice() {
  sdl_->CloseAudioDevice(device_);  // waits for a callback under way
  sdl_->Stop();
  device_ = 0;
}

void AudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* output = static_cast<AudioOutput*>(self);
  const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  output->timeline_->Render(samples, output->clock_.Now());
}

std::string AudioOutput::WhyNoSound() {
  const QuietStandardError quiet;
  std::string error;
  const std::optional<SdlAudio> sdl = LoadSdlAudio(error);
  if (!sdl) return error;
  if (!sdl->Start(error)) return "no audio driver: " + error;
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID device = OpenPaused(*sdl, nullptr, nullptr, got, error);
  if (device != 0) sdl->CloseAudioDevice(device);
  sdl->Stop();
  return device != 0 ? "" : "no audio device: " + error;
}

}  // namespace pc::terminal
