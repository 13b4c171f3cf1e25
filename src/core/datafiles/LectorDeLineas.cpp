#include "core/datafiles/LectorDeLineas.h"

#include <algorithm>
#include <iterator>

namespace talvori {

namespace {

// Whether a last line without LF is a line: it is when something other than CR is left in it.
bool UltimoTramoCuenta(std::string_view tramo)
{
    return tramo.find_first_not_of('\r') != std::string_view::npos;
}

} // namespace

LectorDeLineas::LectorDeLineas(std::string_view plano) : m_plano(plano)
{
    m_cantidad = static_cast<std::size_t>(std::count(plano.begin(), plano.end(), '\n'));
    const std::size_t ultimoSalto = plano.rfind('\n');
    const std::size_t inicioUltimo = ultimoSalto == std::string_view::npos ? 0 : ultimoSalto + 1;
    if (UltimoTramoCuenta(plano.substr(inicioUltimo))) {
        ++m_cantidad;
    }
}

std::string_view LectorDeLineas::Siguiente()
{
    // Lines are mostly a few digits long: a plain walk beats a library search per line.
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
    // Nearly every line ends with its CR and has no other: cut it off and hand out the text itself.
    if (retornos > 0 && tramo.back() == '\r') {
        tramo.remove_suffix(1);
        --retornos;
    }
    if (retornos == 0) {
        m_ultima = tramo;
        return m_ultima;
    }
    m_sinRetornos.clear();
    std::copy_if(tramo.begin(), tramo.end(), std::back_inserter(m_sinRetornos),
                 [](char c) { return c != '\r'; });
    m_ultima = m_sinRetornos;
    return m_ultima;
}

} // namespace talvori
