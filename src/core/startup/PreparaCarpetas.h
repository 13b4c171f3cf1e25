#pragma once

#include "core/settings/TCarpetas.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvori {

struct TConfiguracion;

// The warning of start-up when the working folders cannot be used; the program ends after it.
inline constexpr std::string_view AvisoCarpetaTrabajo =
    "Error: No se puede crear el directorio de trabajo temporal";

// The institution as the name of its working folder, without surrounding blanks; nothing unless it
// is one plain name (no "/", "\" or ":", not "." or "..", no control characters), so that the
// setting cannot place the working folder anywhere else. A blank institution (no settings file
// leaves it so) gives the empty name: the working folder is then DEMO_TALVORI itself.
std::optional<std::string> NombreCarpetaInstitucion(std::string_view institucion);

// The working folders of an institution, computed without touching the disk: the program's folder
// and "Datos" in it, and application data + QUENDAL/DEMO_TALVORI/<institución>/ with "Resultados".
// When the institution is not a plain name or the application-data folder is empty or relative,
// the folders of the institution (CarpetaTrabajo, CarpetaResultados, CarpetaRespaldo, CarpetaCopia,
// CarpetaFichas) are left empty: there is no place for the candidates' files.
TCarpetas CalculaCarpetas(const std::filesystem::path& carpetaPrograma,
                          const std::filesystem::path& datosAplicacion, const std::string& institucion);

// The user's application-data folder as the platform names it when no window toolkit is at hand:
// $XDG_DATA_HOME when absolute, else $HOME/.local/share (on Windows %APPDATA%); empty when unknown.
std::filesystem::path DatosAplicacionDelUsuario();

// Computes the working folders into configuracion.Carpetas from the program's folder, the user's
// application-data folder and the institution, and creates what is missing. Shows nothing: returns
// empty when the folders are ready, else AvisoCarpetaTrabajo (once, whatever failed), which the
// entry screen shows as a warning before the program ends. Nothing is created for an institution
// that is not a plain name or an application-data folder that is empty or relative.
std::string PreparaCarpetas(const std::filesystem::path& carpetaPrograma,
                            const std::filesystem::path& datosAplicacion, TConfiguracion& configuracion);

} // namespace talvori
