#pragma once

#include "core/datafiles/Lineas.h"

#include <filesystem>

namespace talvori {

struct TConfiguracion;
class TPermuta;
struct DatosResultado;

// How the results screen scores an exam, shows its report and keeps its results line. The data
// command's califica scores the same way, so both give the same figures for the same exam file.

// Scores the sheet with the exam-type and section tables of the data folder (vardeks3.exf and
// vardeks7.exf), the candidate's grade average against the norms MED_PREPA and DESV_PREPA, and
// weights of 0 for the exam and the average. Returns Calificado; raises an ErrorTalvori for a
// missing or malformed table.
bool CalificaResultados(TPermuta& hoja, const TConfiguracion& configuracion, double calificacion);

// The score report as the results viewer shows it: the report of the settings TOTAL, SECCIONES,
// NOMSECC and PARCIAL with no header or footer, inside "<FONT SIZE=2>" and "</FONT>".
Lineas ReporteResultados(const TPermuta& hoja, const TConfiguracion& configuracion);

// The results file of the candidate, ficha + ".rra" in the results folder: the one results line
// ended by CR LF, written whole, replacing an earlier file. Raises an ErrorTalvori when the file
// cannot be written (the old file is then untouched) or when the ficha would leave the folder.
void GrabaArchivoResultado(const std::filesystem::path& carpetaResultados, const TPermuta& hoja,
                           const DatosResultado& datos);

} // namespace talvori
