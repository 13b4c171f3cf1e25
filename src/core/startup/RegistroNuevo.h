#pragma once

#include "core/datafiles/Fechas.h"

#include <optional>
#include <string>

namespace talvori {

// The record of a candidate who registers on the entry screen: ficha, name, the code chosen from
// the carrera list and from its companion list when each is loaded, the day of registration as
// dd/mm/yyyy and a final "0".
std::string ArmaRegistro(const std::string& ficha, const std::string& nombre,
                         const std::optional<std::string>& codigoCarrera,
                         const std::optional<std::string>& codigoCompanero, const std::string& fecha);

} // namespace talvori
