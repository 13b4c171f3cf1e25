#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos revisa CARPETA_PROGRAMA: checks the settings file and the whole data set of a
// program folder and writes every finding as "file:line: text" in UTF-8. Returns 0 and writes
// "sin problemas" when the data set is sound, 1 with findings, 2 on wrong usage.
int ComandoRevisa(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

} // namespace talvori
