#pragma once

#include <filesystem>

namespace talvori {

struct TConfiguracion;

// Computes the working folders from the program's folder, the user's application-data folder and
// the institution, and creates what is missing. A level that cannot be created shows the warning
// "Error: No se puede crear el directorio de trabajo temporal"; the result is then false and the
// program must end.
bool PreparaCarpetas(const std::filesystem::path& carpetaPrograma, const std::filesystem::path& datosAplicacion,
                     TConfiguracion& configuracion);

} // namespace talvori
