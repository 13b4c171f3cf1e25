#pragma once

#include "tools/Hallazgo.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// Writes each finding as "archivo:línea: texto" ("archivo:línea: aviso: texto" for a warning), in
// UTF-8, and returns how many of them are problems; warnings are told but are no problem.
std::size_t EscribeHallazgos(std::ostream& salida, const std::vector<Hallazgo>& hallazgos);

// " (1 aviso)", " (3 avisos)", or "" without warnings: what follows a check's closing words.
std::string CuentaDeAvisos(std::size_t avisos);

} // namespace talvori
