/*
 * Splits plain text into lines at CR LF, LF or a lone CR, and writes lines back joined by CR LF
 * through an atomic replacement of the whole file.
 */
#include "core/datafiles/LineasPlanas.h"

#include "core/datafiles/ArchivoAtomico.h"

namespace talvori {

Lineas SeparaLineasPlanas(std::string_view texto)
{
    Lineas lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string_view::npos) {
            lineas.emplace_back(texto.substr(inicio));
            break;
        }
        lineas.emplace_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
        // A CR directly followed by LF is a single line end: "a\r\nb" gives "a","b", while
        // "a\r\rb" gives "a","","b".
        if (texto[fin] == '\r' && inicio < texto.size() && texto[inicio] == '\n') {
            ++inicio;
        }
    }
    return lineas;
}

Lineas LeeLineasPlanas(const std::filesystem::path& archivo)
{
    return SeparaLineasPlanas(LeeArchivoCompleto(archivo));
}

void GrabaLineasPlanas(const std::filesystem::path& archivo, const Lineas& lineas)
{
    std::string texto;
    for (const auto& linea : lineas) {
        texto += linea;
        texto += "\r\n";
    }
    GrabaArchivoAtomico(archivo, texto);
}

} // namespace talvori
