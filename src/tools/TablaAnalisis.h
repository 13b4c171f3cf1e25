#pragma once

#include "core/analysis/ResumenTipo.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

// The text forms of an item analysis that analiza writes: the tables of items, of options and of
// the summary per exam type and section as CSV, and one summary line per exam type.

// The CSV title lines, without their line end.
extern const char* const TitulosTablaAnalisis;
extern const char* const TitulosTablaOpciones;
extern const char* const TitulosResumenAnalisis;

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds a comma, a quote or a
// line break; as it is otherwise.
std::string CampoCsv(const std::string& texto);

// A figure with "." and the given decimals, "" when there is none; never "-0.000".
std::string Cifra(const std::optional<double>& valor, int decimales);

// The title line and per (exam type, item) one line for all its versions together (empty version)
// followed by one per version when it was shown in more than one; every line ended by CR LF.
// Section names and reasons are Windows-1252, or UTF-8 with utf8.
void EscribeTablaAnalisis(std::ostream& salida, const std::vector<ResumenTipo>& tipos, bool utf8);

// The title line and one line per (exam type, item, version, option): the omitted answers and
// bank options 1 (the key) to 5 (don't know).
void EscribeTablaOpciones(std::ostream& salida, const std::vector<ResumenTipo>& tipos);

// Each item's row for all versions, then its versions' rows, in the tables' order.
template <typename Accion> void PorFila(const ResumenTipo& tipo, Accion accion)
{
    std::size_t v = 0;
    for (const EstadisticaReactivo& r : tipo.Reactivos) {
        accion(r);
        for (; v < tipo.PorVersion.size() && tipo.PorVersion[v].Reactivo <= r.Reactivo; ++v) {
            if (tipo.PorVersion[v].Reactivo == r.Reactivo) {
                accion(tipo.PorVersion[v]);
            }
        }
    }
}

// An option's flags in words ("atrae a los mejores; elegida por menos del 5 %"), UTF-8.
std::string MarcasOpcion(const EstadisticaOpcion& opcion);

// The title line and per exam type one line for the whole type (empty section) and one per
// section: reliability, errors of measurement and the spread of right answers.
void EscribeResumenAnalisis(std::ostream& salida, const std::vector<ResumenTipo>& tipos, bool utf8);

// "tipo 1: 250 candidatos; puntaje: media 23.450, desviación 5.210; ...; KR-20: 0.812; error
// estándar de medida: 2.270" (UTF-8, no line end).
std::string LineaResumenTipo(const ResumenTipo& tipo);

} // namespace talvori
