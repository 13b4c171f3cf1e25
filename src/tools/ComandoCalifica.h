#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos califica CARPETA_PROGRAMA [EXAMEN.dat ...] [--fecha DD/MM/AAAA] [--utf8]: scores exam
// files as the results screen does, with the settings of CARPETA_PROGRAMA/vardeks1.exf and the
// tables of its Datos folder, and prints a header line and, for every exam, the line its results
// file would hold. The results date is the local date on which the exam file was last written, or
// the date given with --fecha. Without files it scores every .dat of the institution's results
// folder. Exit 0 when every exam was scored, 1 when one could not be (its message goes to errores),
// 2 for wrong usage (a --fecha that is not a day written as DD/MM/AAAA among them).
int ComandoCalifica(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

} // namespace talvori
