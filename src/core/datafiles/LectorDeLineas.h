#pragma once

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

    // The next line; only while Quedan(). The view lasts until the next call.
    std::string_view Siguiente();
    // The line handed out last (empty before the first).
    std::string_view Ultima() const { return m_ultima; }

private:
    std::string_view m_plano;
    std::size_t m_posicion = 0;
    std::size_t m_cantidad = 0;
    std::size_t m_leidas = 0;
    std::string_view m_ultima;
    std::string m_sinRetornos; // a line that held a CR other than its last character
};

} // namespace talvori
