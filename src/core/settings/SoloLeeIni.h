#pragma once

#include "core/datafiles/ClavesConfiguracion.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvori {

struct TConfiguracion;
class TMyIniFile;

// Loads every setting of CarpetaPrograma/vardeks1.exf into the record. Returns the start-up message:
// empty on success or when there is no settings file (every field then keeps its zero value), or
// the text that the entry screen shows before the program ends.
std::string SoloLeeIni(const std::filesystem::path& carpetaPrograma, TConfiguracion& configuracion,
                       std::uint16_t claveConfiguracion = ClaveConfiguracion);

// The same over a reader already open; used by the loader and by the data-set checker.
std::string LeeConfiguracion(const TMyIniFile& lector, TConfiguracion& configuracion);

} // namespace talvori
