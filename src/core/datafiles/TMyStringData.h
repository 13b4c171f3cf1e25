#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// A delimited line split into numbered items (from 1), keeping the whole text of the last split.
// Used inside the candidate store, the question bank and the answer sheet.
class TMyStringData final
{
public:
    // Splits the text; false for an empty text, which empties the items and keeps Texto.
    bool Separa(std::string_view texto, std::string_view delimitador);

    // Item n, or empty text when there is no such item.
    std::string Dato(int n) const;

    int Count() const { return static_cast<int>(m_datos.size()); }
    const std::string& Delimitador() const { return m_delimitador; }
    const std::string& Texto() const { return m_texto; }

private:
    std::string m_delimitador;
    std::vector<std::string> m_datos;
    std::string m_texto;
};

} // namespace talvori
