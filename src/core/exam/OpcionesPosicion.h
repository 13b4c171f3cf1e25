#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace talvori {

// The options of one exam position, in the order shown: entry k - 1 is the bank option (from 0)
// shown as option k. Up to five, the most an exam shows (a to e), are held in place, so that a
// sheet of hundreds of positions is read without an allocation per position; a settings file that
// asks for more options still gets them all.
class OpcionesPosicion final
{
public:
    static constexpr std::size_t EnSitio = 5;

    std::size_t size() const { return m_cantidad; }
    bool empty() const { return m_cantidad == 0; }

    // New entries are 0.
    void resize(std::size_t cantidad)
    {
        if (cantidad > EnSitio) {
            if (m_cantidad <= EnSitio) {
                m_fuera.assign(m_enSitio.begin(),
                               m_enSitio.begin() + static_cast<std::ptrdiff_t>(m_cantidad));
            }
            m_fuera.resize(cantidad, 0);
        } else {
            if (m_cantidad > EnSitio) {
                std::copy_n(m_fuera.begin(), cantidad, m_enSitio.begin());
                m_fuera.clear();
            } else if (cantidad > m_cantidad) {
                std::fill(m_enSitio.begin() + static_cast<std::ptrdiff_t>(m_cantidad),
                          m_enSitio.begin() + static_cast<std::ptrdiff_t>(cantidad), 0);
            }
        }
        m_cantidad = cantidad;
    }

    void push_back(int opcion)
    {
        resize(m_cantidad + 1);
        (*this)[m_cantidad - 1] = opcion;
    }

    int& operator[](std::size_t i) { return begin()[i]; }
    const int& operator[](std::size_t i) const { return begin()[i]; }
    int* begin() { return m_cantidad > EnSitio ? m_fuera.data() : m_enSitio.data(); }
    int* end() { return begin() + m_cantidad; }
    const int* begin() const { return m_cantidad > EnSitio ? m_fuera.data() : m_enSitio.data(); }
    const int* end() const { return begin() + m_cantidad; }

    bool operator==(const OpcionesPosicion& otras) const
    {
        return std::equal(begin(), end(), otras.begin(), otras.end());
    }

private:
    std::array<int, EnSitio> m_enSitio{};
    std::vector<int> m_fuera; // every entry, while there are more than EnSitio
    std::size_t m_cantidad = 0;
};

} // namespace talvori
