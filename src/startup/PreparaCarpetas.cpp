#include "startup/PreparaCarpetas.h"

#include "datafiles/Mensajes.h"
#include "datafiles/ResuelveArchivo.h"
#include "startup/TConfiguracion.h"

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

// Creates one level; true when the folder exists afterwards.
bool CreaNivel(const std::filesystem::path& carpeta)
{
    std::error_code error;
    std::filesystem::create_directory(carpeta, error);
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

} // namespace

bool PreparaCarpetas(const std::filesystem::path& carpetaPrograma, const std::filesystem::path& datosAplicacion,
                     TConfiguracion& configuracion)
{
    TCarpetas& c = configuracion.Carpetas;
    c.CarpetaPrograma = ComoCarpeta(carpetaPrograma);
    const std::filesystem::path fabricante = ComoCarpeta(ComoCarpeta(datosAplicacion) / "QUENDAL");
    const std::filesystem::path programa = ComoCarpeta(fabricante / "DEMO_TALVORI");
    c.CarpetaTrabajo = ComoCarpeta(programa / TextoARuta(configuracion.Institucion));

    bool listo = true;
    std::error_code error;
    if (!std::filesystem::is_directory(c.CarpetaTrabajo, error)) {
        listo = AseguraNivel(fabricante) && listo;
        listo = AseguraNivel(programa) && listo;
        listo = AseguraNivel(c.CarpetaTrabajo) && listo;
        listo = AseguraNivel(c.CarpetaTrabajo / NombreResultados) && listo;
    }

    c.CarpetaDatos = ComoCarpeta(ResuelveArchivo(c.CarpetaPrograma, "Datos"));
    c.CarpetaResultados = ComoCarpeta(c.CarpetaTrabajo / NombreResultados);
    if (!std::filesystem::is_directory(c.CarpetaResultados, error)) {
        std::filesystem::create_directories(c.CarpetaResultados, error);
    }
    c.CarpetaRespaldo = c.CarpetaResultados;
    c.CarpetaCopia = c.CarpetaResultados;
    c.CarpetaFichas = c.CarpetaTrabajo;
    return listo;
}

} // namespace talvori
