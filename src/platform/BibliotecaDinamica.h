#pragma once

#include <string>

namespace talvori {

// A shared library opened while the program runs, for the services that only some sessions use
// (sound, printing): the program starts without them and loads each on its first use. The library
// stays loaded until the program ends, so the functions taken from it never dangle.
class BibliotecaDinamica final
{
public:
    // Opens the library by its file name (searched where the system searches shared libraries).
    // When it cannot be opened, Abierta is false and Motivo says why, in the system's words.
    explicit BibliotecaDinamica(const std::string& nombre);
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    bool Abierta() const { return m_manejador != nullptr; }
    const std::string& Nombre() const { return m_nombre; }
    // Why the library or its last missing function could not be had, naming the library; empty while
    // all went well.
    const std::string& Motivo() const { return m_motivo; }

    // Points funcion at the library's function of that name. False, with Motivo set, when the
    // library is not open or has no such function.
    template <class Funcion> bool Resuelve(Funcion*& funcion, const char* simbolo)
    {
        funcion = reinterpret_cast<Funcion*>(Direccion(simbolo));
        return funcion != nullptr;
    }

private:
    using FuncionGenerica = void (*)();
    FuncionGenerica Direccion(const char* simbolo);

    std::string m_nombre;
    std::string m_motivo;
    void* m_manejador = nullptr;
};

} // namespace talvori
