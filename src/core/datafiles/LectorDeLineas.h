#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace talvori {

// The lines of an unscrambled text, handed out one after another as SeparaLineasDesencriptadas
// would split them (only LF ends a line, every CR is dropped, a last line without LF counts when it
// is not empty), without copying the text: an exam file has thousands of short lines, and a data
// command reads thousands of exam files. The text must outlive the reader.
class LectorDeLineas final
{
public:
    explicit LectorDeLineas(std::string_view plano);

    // How many lines the text has, and how many were handed out.
    std::size_t Cantidad() const { return m_cantidad; }
    std::size_t Leidas() const { return m_leidas; }
    bool Quedan() const { return m_leidas < m_cantidad; }

    // The next line; only while Quedan(). The view lasts until the next call. Inline: it is
    // called for every line of thousands of files, and lines are mostly a few digits long.
    std::string_view Siguiente()
    {
        const char* const inicio = m_plano.data() + m_posicion;
        const char* const final = m_plano.data() + m_plano.size();
        const char* fin = inicio;
        std::size_t retornos = 0;
        for (; fin != final && *fin != '\n'; ++fin) {
            retornos += *fin == '\r' ? 1 : 0;
        }
        std::string_view tramo(inicio, static_cast<std::size_t>(fin - inicio));
        m_posicion += tramo.size() + (fin != final ? 1 : 0);
        ++m_leidas;
        // Nearly every line ends with its CR and has no other: cut it off and hand out the text.
        if (retornos > 0 && tramo.back() == '\r') {
            tramo.remove_suffix(1);
            --retornos;
        }
        m_ultima = retornos == 0 ? tramo : SinRetornos(tramo);
        return m_ultima;
    }
    // The next line when it is one to three plain digits (nearly every line of an exam file),
    // read and converted in one walk; false, reading nothing, for any other line or none.
    bool SiguienteCorto(int& valor)
    {
        const char* const inicio = m_plano.data() + m_posicion;
        const std::size_t quedan = m_plano.size() - m_posicion;
        // Three digits and CR LF are looked at without a bound check: near the end of the text
        // they are looked at in a copy that ends with LF, as the end of the text ends a line.
        std::array<char, 5> copia{};
        const char* lectura = inicio;
        if (quedan < copia.size()) {
            std::copy_n(inicio, quedan, copia.begin());
            copia[quedan] = '\n';
            lectura = copia.data();
        }
        const auto digito = [lectura](std::size_t i) {
            return static_cast<unsigned>(lectura[i] - '0');
        };
        if (digito(0) > 9) {
            return false;
        }
        int numero = static_cast<int>(digito(0));
        std::size_t digitos = 1;
        for (; digitos < 3 && digito(digitos) <= 9; ++digitos) {
            numero = numero * 10 + static_cast<int>(digito(digitos));
        }
        std::size_t fin = digitos;
        fin += lectura[fin] == '\r' ? 1 : 0;
        if (lectura[fin] != '\n') {
            return false;
        }
        m_posicion += std::min(fin + 1, quedan);
        ++m_leidas;
        m_ultima = std::string_view(inicio, digitos);
        valor = numero;
        return true;
    }

    // The line handed out last (empty before the first).
    std::string_view Ultima() const { return m_ultima; }

private:
    // A line with a CR other than its last character, without its CRs.
    std::string_view SinRetornos(std::string_view tramo);

    std::string_view m_plano;
    std::size_t m_posicion = 0;
    std::size_t m_cantidad = 0;
    std::size_t m_leidas = 0;
    std::string_view m_ultima;
    std::string m_sinRetornos; // a line that held a CR other than its last character
};

} // namespace talvori
