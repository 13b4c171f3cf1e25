#pragma once

#include "core/analysis/ResumenTipo.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

// The text forms of an item analysis that analiza writes: the table of items as CSV and one
// summary line per exam type.

// The CSV title line, without its line end.
extern const char* const TitulosTablaAnalisis;

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds a comma, a quote or a
// line break; as it is otherwise.
std::string CampoCsv(const std::string& texto);

// A figure with "." and the given decimals, "" when there is none; never "-0.000".
std::string Cifra(const std::optional<double>& valor, int decimales);

// The title line and one line per (exam type, item), every line ended by CR LF. Section names are
// Windows-1252 as the tables hold them, or UTF-8 with utf8.
void EscribeTablaAnalisis(std::ostream& salida, const std::vector<ResumenTipo>& tipos, bool utf8);

// "tipo 1: 250 candidatos; puntaje: media 23.450, desviación 5.210; ...; KR-20: 0.812; error
// estándar de medida: 2.270" (UTF-8, no line end).
std::string LineaResumenTipo(const ResumenTipo& tipo);

} // namespace talvori
