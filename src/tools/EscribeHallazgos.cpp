/*
 * Writes check findings for the terminal and builds the warning count that follows a check's
 * closing words.
 */
#include "tools/EscribeHallazgos.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"

#include <ostream>

namespace talvori {

std::size_t EscribeHallazgos(std::ostream& salida, const std::vector<Hallazgo>& hallazgos)
{
    std::size_t problemas = 0;
    for (const auto& hallazgo : hallazgos) {
        salida << Cp1252AUtf8(hallazgo.archivo);
        // A line of 0 or less is left out, giving "archivo: texto".
        if (hallazgo.linea > 0) {
            salida << ':' << hallazgo.linea;
        }
        salida << (hallazgo.aviso ? ": aviso: " : ": ") << Cp1252AUtf8(hallazgo.texto) << '\n';
        // Warnings are written but not counted.
        problemas += hallazgo.aviso ? 0 : 1;
    }
    return problemas;
}

std::string CuentaDeAvisos(std::size_t avisos)
{
    if (avisos == 0) {
        return {};
    }
    // 3 warnings give " (3 avisos)".
    return " (" + EnteroATexto(static_cast<long long>(avisos)) + (avisos == 1 ? " aviso)" : " avisos)");
}

} // namespace talvori
