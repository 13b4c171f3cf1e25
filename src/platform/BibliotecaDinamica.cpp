#include "platform/BibliotecaDinamica.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace talvori {

namespace {

#ifdef _WIN32
std::string UltimoError()
{
    const DWORD codigo = GetLastError();
    char* texto = nullptr;
    const DWORD largo = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                           FORMAT_MESSAGE_IGNORE_INSERTS,
                                       nullptr, codigo, 0, reinterpret_cast<char*>(&texto), 0, nullptr);
    std::string motivo = largo > 0 ? std::string(texto, largo) : "error " + std::to_string(codigo);
    LocalFree(texto);
    while (!motivo.empty() && (motivo.back() == '\n' || motivo.back() == '\r' || motivo.back() == '.')) {
        motivo.pop_back();
    }
    return motivo;
}
#else
std::string UltimoError()
{
    const char* texto = dlerror();
    return texto != nullptr ? texto : "error desconocido";
}
#endif

} // namespace

BibliotecaDinamica::BibliotecaDinamica(const std::string& nombre) : m_nombre(nombre)
{
#ifdef _WIN32
    // Only the system's search for libraries: never the current folder, which may hold anything.
    m_manejador = LoadLibraryExA(nombre.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
#else
    // RTLD_LOCAL: the library's names stay out of the way of everything loaded later.
    m_manejador = dlopen(nombre.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    if (m_manejador == nullptr) {
#ifdef _WIN32
        m_motivo = nombre + ": " + UltimoError();
#else
        m_motivo = UltimoError(); // dlerror names the library itself
#endif
    }
}

BibliotecaDinamica::FuncionGenerica BibliotecaDinamica::Direccion(const char* simbolo)
{
    if (m_manejador == nullptr) {
        return nullptr;
    }
#ifdef _WIN32
    const auto direccion =
        reinterpret_cast<FuncionGenerica>(GetProcAddress(static_cast<HMODULE>(m_manejador), simbolo));
    if (direccion == nullptr) {
        m_motivo = m_nombre + ": " + simbolo + ": " + UltimoError();
    }
#else
    dlerror();                    // a null symbol is not an error by itself: only dlerror tells
    const auto direccion = reinterpret_cast<FuncionGenerica>(dlsym(m_manejador, simbolo));
    if (direccion == nullptr) {
        m_motivo = UltimoError();
    }
#endif
    return direccion;
}

} // namespace talvori
