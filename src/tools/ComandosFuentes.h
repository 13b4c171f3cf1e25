#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos arma FUENTES DESTINO: builds a program folder from a sources folder. Writes the
// problems as "fuente:línea: descripción" and returns 1, or replaces the destination and returns 0.
int ComandoArma(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

// talvori-datos extrae PROGRAMA FUENTES: writes a sources folder from a program folder.
int ComandoExtrae(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

} // namespace talvori
