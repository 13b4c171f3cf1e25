#pragma once

#include "startup/TCarpetas.h"

#include <filesystem>
#include <string>

namespace talvori {

struct TConfiguracion;

// The working folders of an institution, computed without touching the disk: the program's folder
// and "Datos" in it, and application data + QUENDAL/DEMO_TALVORI/<institución>/ with "Resultados".
TCarpetas CalculaCarpetas(const std::filesystem::path& carpetaPrograma,
                          const std::filesystem::path& datosAplicacion, const std::string& institucion);

// The user's application-data folder as the platform names it when no window toolkit is at hand:
// $XDG_DATA_HOME, else $HOME/.local/share (on Windows %APPDATA%).
std::filesystem::path DatosAplicacionDelUsuario();

// Computes the working folders from the program's folder, the user's application-data folder and
// the institution, and creates what is missing. A level that cannot be created shows the warning
// "Error: No se puede crear el directorio de trabajo temporal"; the result is then false and the
// program must end.
bool PreparaCarpetas(const std::filesystem::path& carpetaPrograma,
                     const std::filesystem::path& datosAplicacion, TConfiguracion& configuracion);

} // namespace talvori
