#pragma once

#include "core/datafiles/Lineas.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvori {

// A carrera list loaded whole: code and name of every line, to offer the names at registration
// and to turn a chosen name back into its code.
class TLista final
{
public:
    // Raises an ErrorTalvori when the file cannot be read; the list is then empty.
    void Carga(const std::filesystem::path& archivo);

    // Code or name of entry i (from 0); raises an ErrorTalvori outside the list.
    const std::string& CodigoDe(int i) const;
    const std::string& NombreDe(int i) const;

    // Reduces the list to the entry of that code (compared without regard to letter case), kept
    // under the code as passed. False, with nothing changed, for an empty or unknown code.
    bool DejaSolo(const std::string& codigo);

    int Cantidad() const { return static_cast<int>(m_lineas.size()); }
    const Lineas& LineasLeidas() const { return m_lineas; }
    const Lineas& Codigos() const { return m_codigos; }
    const Lineas& Nombres() const { return m_nombres; }
    std::uint16_t Clave() const { return m_clave; }
    void setClave(std::uint16_t clave) { m_clave = clave; }

    // Splits a list line into its code and name.
    static std::pair<std::string, std::string> CodigoYNombre(const std::string& linea);

private:
    Lineas m_lineas;
    Lineas m_codigos;
    Lineas m_nombres;
    std::uint16_t m_clave = 0;
};

} // namespace talvori
