#pragma once

#include "core/datafiles/TMyStringData.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvori {

// A store of comma-separated records keyed by their first field: the candidate file, and the
// carrera lists when a code is looked up. It holds the record found or added last.
class TFichas final
{
public:
    // Finds the first record whose first field equals the ficha exactly and loads it. False when
    // the file does not exist or holds no such record; the loaded record is then unchanged.
    // Raises an ErrorTalvori when the file exists but cannot be read.
    bool Busca(const std::string& ficha, const std::filesystem::path& archivo);

    // Loads the record and appends it to the file, rewriting the whole file atomically. On a read
    // or write failure an error message is shown and the result is false; the records already in
    // the file are never lost.
    bool Agrega(const std::string& registro, const std::filesystem::path& archivo);

    // Field n of the loaded record; empty when it has fewer fields.
    std::string Campo(int n) const { return m_registro.Dato(n); }
    const std::string& Registro() const { return m_registro.Texto(); }

    const std::string& Delimitador() const { return m_delimitador; }
    void setDelimitador(std::string delimitador) { m_delimitador = std::move(delimitador); }
    std::uint16_t Clave() const { return m_clave; }
    void setClave(std::uint16_t clave) { m_clave = clave; }
    bool Encriptado() const { return m_encriptado; }
    void setEncriptado(bool encriptado) { m_encriptado = encriptado; }

private:
    std::string m_delimitador = ",";
    TMyStringData m_registro;
    std::uint16_t m_clave = 0;
    bool m_encriptado = true;
};

} // namespace talvori
