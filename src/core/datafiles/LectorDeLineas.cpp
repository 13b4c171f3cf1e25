#include "core/datafiles/LectorDeLineas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace talvori {

namespace {

// How many LF bytes the text holds, eight bytes at a time: an exam file is counted before it is
// read, and a byte-by-byte count took as long as reading it.
std::size_t CuentaSaltos(std::string_view texto)
{
    constexpr std::uint64_t Unos = 0x0101010101010101ULL;
    constexpr std::uint64_t Bajos = 0x7F7F7F7F7F7F7F7FULL;
    std::size_t saltos = 0;
    std::size_t i = 0;
    for (; i + 8 <= texto.size(); i += 8) {
        std::uint64_t palabra = 0;
        std::memcpy(&palabra, texto.data() + i, 8);
        // A byte of x is 0 exactly where the text has LF; the high bit of each byte of `ceros` is
        // set exactly for those (no carry crosses bytes: each sum stays below 0x100).
        const std::uint64_t x = palabra ^ (Unos * '\n');
        const std::uint64_t ceros = ~(((x & Bajos) + Bajos) | x | Bajos);
        // One bit a byte, summed by a multiplication into the top byte (at most 8: no carry).
        saltos += static_cast<std::size_t>(((ceros >> 7) * Unos) >> 56);
    }
    return saltos + static_cast<std::size_t>(
                        std::count(texto.begin() + static_cast<std::ptrdiff_t>(i), texto.end(), '\n'));
}

// Whether a last line without LF is a line: it is when something other than CR is left in it.
bool UltimoTramoCuenta(std::string_view tramo)
{
    return tramo.find_first_not_of('\r') != std::string_view::npos;
}

} // namespace

LectorDeLineas::LectorDeLineas(std::string_view plano) : m_plano(plano)
{
    m_cantidad = CuentaSaltos(plano);
    const std::size_t ultimoSalto = plano.rfind('\n');
    const std::size_t inicioUltimo = ultimoSalto == std::string_view::npos ? 0 : ultimoSalto + 1;
    if (UltimoTramoCuenta(plano.substr(inicioUltimo))) {
        ++m_cantidad;
    }
}

std::string_view LectorDeLineas::SinRetornos(std::string_view tramo)
{
    m_sinRetornos.clear();
    std::copy_if(tramo.begin(), tramo.end(), std::back_inserter(m_sinRetornos),
                 [](char c) { return c != '\r'; });
    return m_sinRetornos;
}

} // namespace talvori
