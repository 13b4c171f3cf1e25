#include "platform/FuncionesSdl.h"

#include "core/datafiles/Cp1252.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace talvori {

namespace {

#ifdef _WIN32
constexpr const char* NombrePorOmision = "SDL2.dll";
#else
constexpr const char* NombrePorOmision = "libSDL2-2.0.so.0";
#endif

std::string NombreDeBiblioteca()
{
    const char* nombre = std::getenv("TALVORI_BIBLIOTECA_SDL2");
    return nombre != nullptr && *nombre != '\0' ? nombre : NombrePorOmision;
}

struct TablaCargada
{
    std::unique_ptr<BibliotecaDinamica> biblioteca;
    FuncionesSdl funciones;
    bool completa = false;
};

void Resuelve(TablaCargada& tabla)
{
    BibliotecaDinamica& b = *tabla.biblioteca;
    FuncionesSdl& f = tabla.funciones;
    tabla.completa =
        b.Resuelve(f.RWFromFile, "SDL_RWFromFile") && b.Resuelve(f.LoadWAV_RW, "SDL_LoadWAV_RW") &&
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
    static std::mutex candado;
    // Never destroyed: an audio thread of the library may still run while the program ends.
    static auto* const tablas = new std::map<std::string, TablaCargada>();
    const std::string nombre = NombreDeBiblioteca();
    const std::lock_guard guarda(candado);
    auto [lugar, nueva] = tablas->try_emplace(nombre);
    TablaCargada& tabla = lugar->second;
    if (nueva) {
        tabla.biblioteca = std::make_unique<BibliotecaDinamica>(nombre);
        Resuelve(tabla);
    }
    if (!tabla.completa) {
        motivo = Utf8ACp1252("no se puede cargar " + tabla.biblioteca->Motivo());
        return nullptr;
    }
    return &tabla.funciones;
}

} // namespace talvori
