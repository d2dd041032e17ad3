// A stand-in for SDL2's audio, put first on LD_LIBRARY_PATH by the tests:
// an audio library whose sound server stops answering. LEXOR_STAND_IN_HANG
// says where it hangs for good:
//   init      SDL_InitSubSystem never returns
//   open      SDL_OpenAudioDevice never returns
//   callback  the device's thread hangs after its first callback, holding
//             the device, so that pausing and closing it never return
// Anything else (or unset): a device that plays into nothing.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

bool HangsIn(const char* place) {
  const char* hang = std::getenv("LEXOR_STAND_IN_HANG");
  return hang != nullptr && std::strcmp(hang, place) == 0;
}

[[noreturn]] void HangForGood() {
  std::mutex mutex;
  std::condition_variable never;
  std::unique_lock lock(mutex);
  while (true) never.wait(lock);
}

struct Device {
  SDL_AudioSpec spec{};
  std::mutex mutex;  // held while a callback runs, as SDL holds its device lock
  bool paused = true;
  bool closing = false;
  std::thread thread;
};
Device* device = nullptr;

void Play(Device* playing) {
  constexpr auto kBufferTime = std::chrono::milliseconds(10);
  std::vector<Uint8> buffer(static_cast<std::size_t>(playing->spec.samples) * sizeof(float));
  while (true) {
    {
      const std::lock_guard lock(playing->mutex);
      if (playing->closing) return;
      if (!playing->paused) {
        playing->spec.callback(playing->spec.userdata, buffer.data(), static_cast<int>(buffer.size()));
        if (HangsIn("callback")) HangForGood();
      }
    }
    std::this_thread::sleep_for(kBufferTime);
  }
}

}  // namespace

extern "C" {

int SDL_InitSubSystem(Uint32) {
  if (HangsIn("init")) HangForGood();
  return 0;
}

void SDL_QuitSubSystem(Uint32) {}

const char* SDL_GetError(void) { return "the stand-in's error"; }

SDL_bool SDL_SetHint(const char*, const char*) { return SDL_TRUE; }

void SDL_LogSetOutputFunction(SDL_LogOutputFunction, void*) {}

int SDL_GetNumAudioDrivers(void) { return 1; }

const char* SDL_GetAudioDriver(int index) { return index == 0 ? "stand-in" : nullptr; }

SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int, const SDL_AudioSpec* wanted, SDL_AudioSpec* obtained, int) {
  if (HangsIn("open")) HangForGood();
  device = new Device;
  device->spec = *wanted;
  *obtained = *wanted;
  device->thread = std::thread(Play, device);
  return 1;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID, int pause) {
  const std::lock_guard lock(device->mutex);
  device->paused = pause != 0;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID) {
  {
    const std::lock_guard lock(device->mutex);
    device->closing = true;
  }
  device->thread.join();
  delete device;
  device = nullptr;
}

}  // extern "C"
