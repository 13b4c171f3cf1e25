#pragma once

#include "core/analysis/ResumenTipo.h"

#include <string>
#include <vector>

namespace talvori {

// What the report says about the run besides the figures.
struct DatosInforme
{
    std::string Institucion; // Windows-1252, as the settings hold it
    std::string Fecha;       // dd/mm/yyyy
    long long Analizados = 0;
    long long NoLeidos = 0;
};

// The analysis report: one self-contained HTML page in UTF-8 (styles and charts inside, no links,
// no scripts) that opens offline in any browser and prints on A4. Per exam type a summary, the
// sections, the spread of standard scores, facilidad against discrimination, and the table of
// items with the ones to review highlighted and the reason given.
std::string InformeAnalisisHtml(const std::vector<ResumenTipo>& tipos, const DatosInforme& datos);

// Why an item is to be reviewed, in words (UTF-8); empty for an item with no reason.
std::string MotivosEnPalabras(const EstadisticaReactivo& reactivo);

} // namespace talvori
