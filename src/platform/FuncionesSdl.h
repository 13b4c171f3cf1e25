#pragma once

#include "platform/BibliotecaDinamica.h"

#include <SDL.h>
#include <string>

namespace talvori {

// The SDL functions the sound player calls, taken from the SDL library when the first sound is
// opened; the program does not load SDL (nor the sound servers' libraries it brings) before that.
// The library is libSDL2-2.0.so.0 as Debian ships it (SDL2.dll on Windows), or the one named by the
// environment variable TALVORI_BIBLIOTECA_SDL2.
struct FuncionesSdl final
{
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;

    // The functions, loaded once per library name for the life of the program; nullptr when the
    // library cannot be loaded or lacks one of them, and motivo then says why (Windows-1252).
    static const FuncionesSdl* Carga(std::string& motivo);
};

} // namespace talvori
