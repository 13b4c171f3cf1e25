#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// A delimited line split into numbered items (from 1) that can be consumed one by one with
// BorraDato; exam preparation walks the exam table's pairs with it.
class TStringData final
{
public:
    void Separa(std::string_view texto);
    std::string Dato(int n) const;

    // Deletes item n when it exists; later items move up.
    void BorraDato(int n);

    int Count() const { return static_cast<int>(m_datos.size()); }
    const std::string& Delimitador() const { return m_delimitador; }
    void setDelimitador(std::string delimitador) { m_delimitador = std::move(delimitador); }

private:
    std::string m_delimitador = ",";
    std::vector<std::string> m_datos;
};

} // namespace talvori
