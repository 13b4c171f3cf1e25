#include "platform/FuncionesCups.h"

#include "core/datafiles/Cp1252.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace talvori {

namespace {

#ifdef _WIN32
constexpr const char* NombrePorOmision = "libcups2.dll";
#else
constexpr const char* NombrePorOmision = "libcups.so.2";
#endif

std::string NombreDeBiblioteca()
{
    const char* nombre = std::getenv("TALVORI_BIBLIOTECA_CUPS");
    return nombre != nullptr && *nombre != '\0' ? nombre : NombrePorOmision;
}

struct TablaCargada
{
    std::unique_ptr<BibliotecaDinamica> biblioteca;
    FuncionesCups funciones;
    bool completa = false;
};

void Resuelve(TablaCargada& tabla)
{
    BibliotecaDinamica& b = *tabla.biblioteca;
    FuncionesCups& f = tabla.funciones;
    tabla.completa =
        b.Resuelve(f.GetNamedDest, "cupsGetNamedDest") && b.Resuelve(f.FreeDests, "cupsFreeDests") &&
        b.Resuelve(f.CreateJob, "cupsCreateJob") && b.Resuelve(f.StartDocument, "cupsStartDocument") &&
        b.Resuelve(f.WriteRequestData, "cupsWriteRequestData") &&
        b.Resuelve(f.FinishDocument, "cupsFinishDocument") && b.Resuelve(f.CancelJob2, "cupsCancelJob2");
}

} // namespace

const FuncionesCups* FuncionesCups::Carga(std::string& motivo)
{
    static std::mutex candado;
    // Never destroyed, like the library: its functions may be called while the program ends.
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
