/*
 * Fills the SDL audio function table through the shared loader, taking the library file from
 * TALVORI_BIBLIOTECA_SDL2 or else the platform's usual name.
 */
#include "platform/FuncionesSdl.h"

#include "platform/FuncionesDeBiblioteca.h"

namespace talvori {

namespace {

#ifdef _WIN32
constexpr const char* NombrePorOmision = "SDL2.dll";
#else
constexpr const char* NombrePorOmision = "libSDL2-2.0.so.0";
#endif

bool Resuelve(BibliotecaDinamica& b, FuncionesSdl& f)
{
    // Resolution stops at the first missing symbol; the loader hands out the table only when all
    // twelve resolve.
    return b.Resuelve(f.RWFromFile, "SDL_RWFromFile") && b.Resuelve(f.LoadWAV_RW, "SDL_LoadWAV_RW") &&
           b.Resuelve(f.FreeWAV, "SDL_FreeWAV") && b.Resuelve(f.SetHint, "SDL_SetHint") &&
           b.Resuelve(f.InitSubSystem, "SDL_InitSubSystem") &&
           b.Resuelve(f.QuitSubSystem, "SDL_QuitSubSystem") && b.Resuelve(f.GetError, "SDL_GetError") &&
           b.Resuelve(f.OpenAudioDevice, "SDL_OpenAudioDevice") &&
           b.Resuelve(f.CloseAudioDevice, "SDL_CloseAudioDevice") &&
           b.Resuelve(f.PauseAudioDevice, "SDL_PauseAudioDevice") &&
           b.Resuelve(f.LockAudioDevice, "SDL_LockAudioDevice") &&
           b.Resuelve(f.UnlockAudioDevice, "SDL_UnlockAudioDevice");
}

} // namespace

const FuncionesSdl* FuncionesSdl::Carga(std::string& motivo)
{
    // A failed load is kept under its name, so every later call returns null with the reason and
    // does not open the file again.
    return CargaFunciones<FuncionesSdl>(NombreDeBiblioteca("TALVORI_BIBLIOTECA_SDL2", NombrePorOmision),
                                        Resuelve, motivo);
}

} // namespace talvori
