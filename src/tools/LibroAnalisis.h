#pragma once

#include "core/analysis/ResumenTipo.h"
#include "tools/SeleccionAnalisis.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace talvori {

// The workbook of analiza --xlsx: sheet "Reactivos" (the items table, figures as numbers), sheet
// "Resumen" (one row per exam type) and sheet "Exámenes" (what was analysed and what was left out).
// Replaces destino whole; false after saying why on errores when it cannot.
bool GrabaLibroAnalisis(const std::filesystem::path& destino, const std::vector<ResumenTipo>& tipos,
                        const SeleccionAnalisis& seleccion, long long analizados, std::ostream& errores);

} // namespace talvori
