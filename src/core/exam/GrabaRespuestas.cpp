#include "core/exam/GrabaRespuestas.h"

#include "core/datafiles/Mensajes.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/TPermuta.h"
#include "core/startup/DatosDelPrograma.h"

namespace talvori {

namespace {

bool GrabaCopia(TPermuta& permuta, const DatosDelPrograma& datos, const std::filesystem::path& archivo)
{
    if (archivo.empty()) {
        return false;
    }
    const TCandidato& candidato = datos.Candidato;
    return permuta.GrabaExamen(archivo, candidato.Ficha, candidato.TipoExamen,
                               std::to_string(candidato.MinutosTranscurridos), datos.Fichas1.Registro());
}

// The path as the message shows it: the folder, then the file name.
std::string TextoRuta(const std::filesystem::path& carpeta, const std::string& ficha)
{
    return RutaATexto(carpeta) + ficha + ".dat";
}

} // namespace

std::filesystem::path ArchivoDeExamen(const std::filesystem::path& carpeta, const std::string& ficha)
{
    if (!NombreDeDatosSeguro(ficha) || ficha.find_first_of("/\\") != std::string::npos) {
        return {};
    }
    return carpeta / TextoARuta(ficha + ".dat");
}

bool GrabaRespuestas(TPermuta& permuta, const DatosDelPrograma& datos)
{
    const TConfiguracion& configuracion = datos.Configuracion;
    if (configuracion.NoGrabaNada) {
        return false;
    }
    const TCarpetas& carpetas = configuracion.Carpetas;
    const std::string& ficha = datos.Candidato.Ficha;

    const bool principal = GrabaCopia(permuta, datos, ArchivoDeExamen(carpetas.CarpetaResultados, ficha));
    if (!principal) {
        MuestraMensaje(TipoMensaje::Error, "No se pueden grabar los resultados en : " +
                                               TextoRuta(carpetas.CarpetaResultados, ficha));
    }
    if (datos.Fichas1.Campo(8) == "1") {
        GrabaCopia(permuta, datos, ArchivoDeExamen(carpetas.CarpetaCopia, ficha));
    }
    if (configuracion.Respaldo &&
        !GrabaCopia(permuta, datos, ArchivoDeExamen(carpetas.CarpetaRespaldo, ficha))) {
        MuestraMensaje(TipoMensaje::Error, "No se pueden grabar los resultados de respaldo en: " +
                                               TextoRuta(carpetas.CarpetaRespaldo, ficha));
        if (principal) {
            MuestraMensaje(TipoMensaje::Informacion,
                           "Grabados en : " + TextoRuta(carpetas.CarpetaResultados, ficha));
        }
    }
    return principal;
}

} // namespace talvori
