#pragma once

#include "core/exam/TSeccionRec.h"
#include "tools/CatalogoExamenes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace talvori {

// One graded exam as the results workbook shows it.
struct FilaResultados
{
    std::string linea;                  // the results line, Windows-1252
    std::vector<TSeccionRec> secciones; // the sections of the report, in order
    int tipo = 0;
    std::vector<int> opciones; // by bank item (item n at n - 1): the bank option chosen, 0 = omitted
    EstadoExamen estado = EstadoExamen::Desconocido;
    long long minutos = -1;
    std::string archivo;
};

// The bank option chosen at every bank item of a graded sheet.
std::vector<int> OpcionesPorReactivo(const TPermuta& hoja);

// The workbook of califica --xlsx: sheet "Resultados" (the 13 fields of the results line, then per
// section its right, wrong, "no sé", omitted answers and points, the state, the minutes and the
// file) and sheet "Respuestas" (ficha, exam type and one column per bank item). Replaces destino
// whole; raises an ErrorTalvori when it cannot.
void GrabaLibroResultados(const std::filesystem::path& destino, const std::vector<FilaResultados>& filas);

} // namespace talvori
