#include "core/startup/PreparaCarpetas.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/settings/TConfiguracion.h"

#include <algorithm>
#include <cstdlib>

namespace talvori {

namespace {

// The results folder has one spelling on every system.
constexpr const char* NombreResultados = "Resultados";

std::filesystem::path ComoCarpeta(std::filesystem::path ruta)
{
    if (!ruta.empty() && !ruta.native().ends_with(std::filesystem::path::preferred_separator)) {
        ruta += std::filesystem::path::preferred_separator;
    }
    return ruta;
}

std::string_view SinBlancos(std::string_view texto)
{
    constexpr std::string_view blancos = " \t";
    const std::size_t inicio = texto.find_first_not_of(blancos);
    if (inicio == std::string_view::npos) {
        return {};
    }
    return texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
}

// A separator or drive mark would take the path elsewhere on some system; control characters
// make names that no one can type.
bool CaracterDeNombre(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c != '/' && c != '\\' && c != ':' && byte >= 0x20 && byte != 0x7F;
}

// Creates one level; true when the folder exists afterwards.
bool AseguraNivel(const std::filesystem::path& carpeta)
{
    std::error_code error;
    if (std::filesystem::is_directory(carpeta, error)) {
        return true;
    }
    std::filesystem::create_directory(carpeta, error);
    return std::filesystem::is_directory(carpeta, error);
}

// application data + QUENDAL/DEMO_TALVORI/, ending with the separator.
std::filesystem::path CarpetaPrograma(const std::filesystem::path& datosAplicacion)
{
    return ComoCarpeta(ComoCarpeta(ComoCarpeta(datosAplicacion) / "QUENDAL") / "DEMO_TALVORI");
}

} // namespace

std::optional<std::string> NombreCarpetaInstitucion(std::string_view institucion)
{
    const std::string_view nombre = SinBlancos(institucion);
    if (nombre.empty()) {
        return std::string();
    }
    const bool soloPuntos = nombre.find_first_not_of('.') == std::string_view::npos;
    if (soloPuntos || !std::ranges::all_of(nombre, CaracterDeNombre)) {
        return std::nullopt;
    }
    return std::string(nombre);
}

TCarpetas CalculaCarpetas(const std::filesystem::path& carpetaPrograma,
                          const std::filesystem::path& datosAplicacion, const std::string& institucion)
{
    TCarpetas c;
    c.CarpetaPrograma = ComoCarpeta(carpetaPrograma);
    c.CarpetaDatos = ComoCarpeta(ResuelveArchivo(c.CarpetaPrograma, "Datos"));
    const std::optional<std::string> nombre = NombreCarpetaInstitucion(institucion);
    if (!nombre || !datosAplicacion.is_absolute()) {
        return c;
    }
    c.CarpetaTrabajo = nombre->empty() ? CarpetaPrograma(datosAplicacion)
                                       : ComoCarpeta(CarpetaPrograma(datosAplicacion) / TextoARuta(*nombre));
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
    // A relative $XDG_DATA_HOME is to be ignored, as the XDG base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return {};
#endif
}

std::string PreparaCarpetas(const std::filesystem::path& carpetaPrograma,
                            const std::filesystem::path& datosAplicacion, TConfiguracion& configuracion)
{
    TCarpetas& c = configuracion.Carpetas;
    c = CalculaCarpetas(carpetaPrograma, datosAplicacion, configuracion.Institucion);
    if (c.CarpetaTrabajo.empty()) {
        return std::string(AvisoCarpetaTrabajo);
    }
    const std::filesystem::path programa = CarpetaPrograma(datosAplicacion);
    const std::filesystem::path fabricante = programa.parent_path().parent_path();

    std::error_code error;
    // The application-data folder is created when missing, as the platform's special-folder query does.
    if (!std::filesystem::is_directory(datosAplicacion, error)) {
        std::filesystem::create_directories(datosAplicacion, error);
    }
    // One level at a time; the first that fails ends the work, so the warning is given once.
    const bool listo = AseguraNivel(fabricante) && AseguraNivel(programa) && AseguraNivel(c.CarpetaTrabajo) &&
                       AseguraNivel(c.CarpetaResultados);
    if (!listo) {
        return std::string(AvisoCarpetaTrabajo);
    }
    // A save killed half-way (the program ended by force, a power cut) left its temporary file.
    QuitaTemporalesHuerfanos(c.CarpetaTrabajo);
    QuitaTemporalesHuerfanos(c.CarpetaResultados);
    return std::string();
}

} // namespace talvori
