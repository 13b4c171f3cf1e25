/*
 * Works out an institution's folder tree and creates what is missing. CalculaCarpetas only builds
 * paths, each ending with a separator. PreparaCarpetas stores them in the configuration and
 * creates the QUENDAL, program, institution and results levels one at a time, warning for each
 * level that fails. CarpetaRespaldo, CarpetaCopia and CarpetaFichas reuse the results and working
 * folders.
 */
#include "startup/PreparaCarpetas.h"

#include "datafiles/Mensajes.h"
#include "datafiles/ResuelveArchivo.h"
#include "startup/TConfiguracion.h"

#include <cstdlib>

namespace talvori {

namespace {

// The results folder has one spelling on every system.
constexpr const char* NombreResultados = "Resultados";

std::filesystem::path ComoCarpeta(std::filesystem::path ruta)
{
    // An empty path stays empty instead of becoming a bare separator, which would name the root.
    if (!ruta.empty() && !ruta.native().ends_with(std::filesystem::path::preferred_separator)) {
        ruta += std::filesystem::path::preferred_separator;
    }
    return ruta;
}

// Creates one level; true when the folder exists afterwards.
bool CreaNivel(const std::filesystem::path& carpeta)
{
    std::error_code error;
    std::filesystem::create_directory(carpeta, error);
    // create_directory also reports failure when the folder already exists, so existence is
    // checked afterwards instead of trusting the error.
    return std::filesystem::is_directory(carpeta, error);
}

bool AseguraNivel(const std::filesystem::path& carpeta)
{
    std::error_code error;
    if (std::filesystem::is_directory(carpeta, error) || CreaNivel(carpeta)) {
        return true;
    }
    MuestraMensaje(TipoMensaje::Advertencia, "Error: No se puede crear el directorio de trabajo temporal");
    return false;
}

// application data + QUENDAL/DEMO_TALVORI/, ending with the separator.
std::filesystem::path CarpetaPrograma(const std::filesystem::path& datosAplicacion)
{
    // For /home/u/.local/share this gives /home/u/.local/share/QUENDAL/DEMO_TALVORI/.
    return ComoCarpeta(ComoCarpeta(ComoCarpeta(datosAplicacion) / "QUENDAL") / "DEMO_TALVORI");
}

} // namespace

TCarpetas CalculaCarpetas(const std::filesystem::path& carpetaPrograma,
                          const std::filesystem::path& datosAplicacion, const std::string& institucion)
{
    TCarpetas c;
    c.CarpetaPrograma = ComoCarpeta(carpetaPrograma);
    c.CarpetaTrabajo = ComoCarpeta(CarpetaPrograma(datosAplicacion) / TextoARuta(institucion));
    c.CarpetaDatos = ComoCarpeta(ResuelveArchivo(c.CarpetaPrograma, "Datos"));
    c.CarpetaResultados = ComoCarpeta(c.CarpetaTrabajo / NombreResultados);
    c.CarpetaRespaldo = c.CarpetaResultados;
    c.CarpetaCopia = c.CarpetaResultados;
    c.CarpetaFichas = c.CarpetaTrabajo;
    return c;
}

std::filesystem::path DatosAplicacionDelUsuario()
{
#ifdef _WIN32
    if (const char* appData = std::getenv("APPDATA"); appData && *appData) {
        return appData;
    }
    return {};
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return {};
#endif
}

bool PreparaCarpetas(const std::filesystem::path& carpetaPrograma,
                     const std::filesystem::path& datosAplicacion, TConfiguracion& configuracion)
{
    TCarpetas& c = configuracion.Carpetas;
    c = CalculaCarpetas(carpetaPrograma, datosAplicacion, configuracion.Institucion);
    const std::filesystem::path programa = CarpetaPrograma(datosAplicacion);
    // The program path ends with a separator, so the first parent_path only drops the empty last
    // element; the second gives the QUENDAL folder.
    const std::filesystem::path fabricante = programa.parent_path().parent_path();

    bool listo = true;
    std::error_code error;
    // The application-data folder is created when missing, as the platform's special-folder query does.
    if (!datosAplicacion.empty() && !std::filesystem::is_directory(datosAplicacion, error)) {
        std::filesystem::create_directories(datosAplicacion, error);
    }
    if (!std::filesystem::is_directory(c.CarpetaTrabajo, error)) {
        // AseguraNivel comes before listo so every level is still attempted after one fails, and
        // each failing level shows its own warning.
        listo = AseguraNivel(fabricante) && listo;
        listo = AseguraNivel(programa) && listo;
        listo = AseguraNivel(c.CarpetaTrabajo) && listo;
        listo = AseguraNivel(c.CarpetaTrabajo / NombreResultados) && listo;
    }
    // This runs even when the working folder already existed but its results folder did not; it
    // creates that folder silently, and its outcome does not change the result.
    if (!std::filesystem::is_directory(c.CarpetaResultados, error)) {
        std::filesystem::create_directories(c.CarpetaResultados, error);
    }
    return listo;
}

} // namespace talvori
