/*
 * Loads SDL2 at run time and gathers its audio functions into a table of pointers. LoadSdlAudio
 * fills the table or returns nothing; only a filled one can be used for Start, which calls through
 * those pointers. Failures are told in the caller's error string.
 */
#include "pc/terminal/sdl_audio.h"

#include <dlfcn.h>

namespace pc::terminal {
namespace {

void Quiet(void*, int, SDL_LogPriority, const char*) {}

// One function of the library `handle`, loaded from the file `library`.
template <typename Function>
bool Find(void* handle, const char* library, const char* name, Function& function, std::string& error) {
  // The caller's pointer type is deduced from the table's field, so the looked-up address takes
  // SDL's own signature.
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) error = std::string(name) + " is missing from " + library;
  return function != nullptr;
}

}  // namespace

bool SdlAudio::Start(std::string& error) const {
  // The log function and the hint are set before the subsystem starts, so that they already apply
  // during its start.
  LogSetOutputFunction(Quiet, nullptr);
  SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
  error = GetError();
  return false;
}

std::optional<SdlAudio> LoadSdlAudio(std::string& error, const char* library) {
  // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load, not a later
  // call.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : std::string(library) + " cannot be loaded";
    return std::nullopt;
  }
  SdlAudio sdl{};
  // The chain stops at the first missing function, so the error names that one.
  const bool found = Find(handle, library, "SDL_InitSubSystem", sdl.InitSubSystem, error) &&
                     Find(handle, library, "SDL_QuitSubSystem", sdl.QuitSubSystem, error) &&
                     Find(handle, library, "SDL_GetError", sdl.GetError, error) &&
                     Find(handle, library, "SDL_SetHint", sdl.SetHint, error) &&
                     Find(handle, library, "SDL_LogSetOutputFunction", sdl.LogSetOutputFunction, error) &&
                     Find(handle, library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice, error) &&
                     Find(handle, library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice, error) &&
                     Find(handle, library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice, error) &&
                     Find(handle, library, "SDL_GetNumAudioDrivers", sdl.GetNumAudioDrivers, error) &&
                     Find(handle, library, "SDL_GetAudioDriver", sdl.GetAudioDriver, error);
  if (!found) return std::nullopt;
  return sdl;
}

}  // namespace pc::terminal
