/*
 * Splits a delimited line through SeparaDatos and serves its items by number from 1.
 */
#include "core/datafiles/TMyStringData.h"

#include "core/datafiles/SeparaDatos.h"

namespace talvori {

bool TMyStringData::Separa(std::string_view texto, std::string_view delimitador)
{
    m_datos.clear();
    // Returns before touching the delimiter and text, so both still hold the last non-empty split.
    if (texto.empty()) {
        return false;
    }
    m_delimitador = delimitador;
    m_datos = SeparaDatos(texto, delimitador);
    m_texto = texto;
    return true;
}

std::string TMyStringData::Dato(int n) const
{
    if (n < 1 || n > Count()) {
        return {};
    }
    return m_datos[static_cast<std::size_t>(n - 1)];
}

} // namespace talvori
