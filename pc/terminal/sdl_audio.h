#pragma once
// The few functions of SDL2's audio subsystem that the speaker needs, taken
// from the SDL2 library at run time (dlopen), so that a program never links
// against SDL: with --mute, or where SDL2 is not installed, it is never
// loaded and the start pays for none of its libraries.
#include <SDL.h>

#include <optional>
#include <string>

namespace pc::terminal {

inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

struct SdlAudio {
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_GetNumAudioDrivers) GetNumAudioDrivers;  // the drivers built in: no start needed
  decltype(&SDL_GetAudioDriver) GetAudioDriver;

  // Starts the audio subsystem, SDL's messages swallowed and no signal
  // handlers of SDL's own. False with SDL's reason in `error`.
  bool Start(std::string& error) const;
  void Stop() const { QuitSubSystem(SDL_INIT_AUDIO); }
};

// The library's functions (the library stays loaded for the rest of the
// process); nothing, with the reason in `error`, when the library or one of
// the functions is missing.
std::optional<SdlAudio> LoadSdlAudio(std::string& error, const char* library = kSdlLibrary);

}  // namespace pc::terminal
