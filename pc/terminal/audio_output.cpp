#include "pc/terminal/audio_output.h"

#include <SDL.h>

#include <span>

namespace pc::terminal {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 512;  // about 11 ms at 48 kHz
// Changes are rendered this much after the machine made them, so that a
// change falls into a buffer not yet filled: two buffers and a margin.
constexpr int kBuffersAhead = 2;
constexpr Microseconds kMargin = 10 * kMicrosecondsPerMillisecond;

void Quiet(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(const host::HostClock& clock) {
  SDL_LogSetOutputFunction(Quiet, nullptr);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<AudioOutput> output(new AudioOutput(clock));

  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = Callback;
  wanted.userdata = output.get();
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) return nullptr;
  // The device opens paused: the callback runs only from here on.
  output->device_ = device;
  const Microseconds delay = kBuffersAhead * got.samples * kMicrosecondsPerSecond / got.freq + kMargin;
  output->timeline_.emplace(got.freq, delay);
  SDL_PauseAudioDevice(device, 0);
  return output;
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Speaker(std::uint16_t divisor, Microseconds at) { timeline_->Push({at, divisor}); }

void AudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* output = static_cast<AudioOutput*>(self);
  const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  output->timeline_->Render(samples, output->clock_.Now());
}

}  // namespace pc::terminal
