/*
 * Splits a line with the stored delimiter and serves or removes items numbered from 1.
 */
#include "core/datafiles/TStringData.h"

#include "core/datafiles/SeparaDatos.h"

namespace talvori {

void TStringData::Separa(std::string_view texto)
{
    m_datos = SeparaDatos(texto, m_delimitador);
}

std::string TStringData::Dato(int n) const
{
    if (n < 1 || n > Count()) {
        return {};
    }
    return m_datos[static_cast<std::size_t>(n - 1)];
}

void TStringData::BorraDato(int n)
{
    if (n >= 1 && n <= Count()) {
        // After erasing item 2 of a, b, c, Dato(2) gives c.
        m_datos.erase(m_datos.begin() + (n - 1));
    }
}

} // namespace talvori
