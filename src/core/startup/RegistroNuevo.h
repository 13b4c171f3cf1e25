#pragma once

#include "core/datafiles/Fechas.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvori {

class TLista;

// The codes a registration records for the carrera chosen at `indice` (from 0) of the carrera list:
// that entry's code when the list holds lines and, when the companion list holds lines, the code of
// its entry at the same index.
struct CodigosElegidos
{
    std::optional<std::string> carrera;
    std::optional<std::string> companero;
};

// Raises an ErrorTalvori naming the companion list file (`archivoCompanera`) and its missing line
// when that list is shorter than the chosen index: nothing may be registered then.
CodigosElegidos CodigosDeCarrera(const TLista& lista1, const TLista& lista2, int indice,
                                 const std::string& archivoCompanera);

// The record of a candidate who registers on the entry screen: ficha, name, the code chosen from
// the carrera list and from its companion list when each is loaded, the day of registration as
// dd/mm/yyyy and a final "0". A field that holds a comma or a line break, or begins with "#", would
// not read back as itself (the comma splits it, "#" makes it a remark that splitting drops, and
// every field after it moves up one place): such a record is never built, and an ErrorTalvori names
// the field instead.
std::string ArmaRegistro(const std::string& ficha, const std::string& nombre,
                         const std::optional<std::string>& codigoCarrera,
                         const std::optional<std::string>& codigoCompanero, const std::string& fecha);

// A field that reads back from a record exactly as it was written.
bool CampoRegistrable(std::string_view campo);

} // namespace talvori
