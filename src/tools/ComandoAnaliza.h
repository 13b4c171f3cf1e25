#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos analiza CARPETA_PROGRAMA [EXAMEN.dat ...] [--html INFORME.html] [--utf8]: the item
// analysis of the exam files that califica would grade, read the same way. Writes the table of
// items as CSV to salida, one summary line per exam type to errores, and with --html the report as
// one self-contained page. Exit 0 when every exam was analysed, 1 when one could not be read (the
// others are still analysed) or the report could not be written, 2 for wrong usage.
int ComandoAnaliza(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

} // namespace talvori
