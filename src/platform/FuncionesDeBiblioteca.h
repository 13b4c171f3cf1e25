#pragma once

#include "core/datafiles/Cp1252.h"
#include "platform/BibliotecaDinamica.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace talvori {

// The library file to open: the one named by the environment variable (to try another build of
// the library), else the usual one.
inline std::string NombreDeBiblioteca(const char* variable, const char* porOmision)
{
    const char* nombre = std::getenv(variable);
    return nombre != nullptr && *nombre != '\0' ? nombre : porOmision;
}

// The table of functions Funciones taken from the library of that name by resuelve (false when one
// is missing). Each library is opened and resolved once and kept for the program's life: a thread
// of the library may still call in while the program ends. Null, with motivo in Windows-1252,
// when the library or one of its functions cannot be had.
template <class Funciones>
const Funciones* CargaFunciones(const std::string& nombre, bool (*resuelve)(BibliotecaDinamica&, Funciones&),
                                std::string& motivo)
{
    struct Tabla
    {
        std::unique_ptr<BibliotecaDinamica> biblioteca;
        Funciones funciones;
        bool completa = false;
    };
    static std::mutex candado;
    static auto* const tablas = new std::map<std::string, Tabla>(); // never destroyed, see above
    const std::lock_guard guarda(candado);
    auto [lugar, nueva] = tablas->try_emplace(nombre);
    Tabla& tabla = lugar->second;
    if (nueva) {
        tabla.biblioteca = std::make_unique<BibliotecaDinamica>(nombre);
        tabla.completa = resuelve(*tabla.biblioteca, tabla.funciones);
    }
    if (!tabla.completa) {
        motivo = Utf8ACp1252("no se puede cargar " + tabla.biblioteca->Motivo());
        return nullptr;
    }
    return &tabla.funciones;
}

} // namespace talvori
