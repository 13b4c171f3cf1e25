#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos candidatos LISTA.csv --programa CARPETA_PROGRAMA [--destino CARPETA]
// [--omite-errores]: adds the candidates of an office's list to the candidate file (vardeks2.exf)
// that the program of CARPETA_PROGRAMA reads, in the working folder its settings name or in
// CARPETA, scrambled when the settings say so. Every line is checked as registration checks it;
// each problem is written as "LISTA.csv:LINE:FIELD: description". With a problem nothing is written
// (exit 1) unless --omite-errores, which adds the good lines and leaves the others out (exit 0).
// Exit 2 for wrong usage.
int ComandoCandidatos(const std::vector<std::string>& argumentos, std::ostream& salida,
                      std::ostream& errores);

} // namespace talvori
