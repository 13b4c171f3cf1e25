/*
 * Builds and writes one save of the candidate's answer sheet. ArmaGrabacion encrypts the exam
 * lines once and lists the files to write: one exam file per target folder, each followed by a
 * marks file when marks are kept. GrabaHojaYMarcas writes the listed files in order, turns their
 * outcomes into a ResultadoGrabacion and passes it to AvisaGrabacion for the error boxes.
 * NoGrabaNada stops both the listing and the writing.
 */
#include "core/startup/GrabaHojaDelCandidato.h"

#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/MarcasRevision.h"
#include "core/exam/TPermuta.h"
#include "core/startup/DatosDelPrograma.h"

namespace talvori {

namespace {

// The path as the message shows it: the folder, then the file name.
std::string TextoRuta(const std::filesystem::path& carpeta, const std::string& ficha)
{
    return RutaATexto(carpeta) + ficha + ".dat";
}

} // namespace

GrabacionArmada ArmaGrabacion(TPermuta& permuta, const DatosDelPrograma& datos, const MarcasRevision* marcas)
{
    GrabacionArmada grabacion;
    const TConfiguracion& configuracion = datos.Configuracion;
    if (configuracion.NoGrabaNada) {
        return grabacion;
    }
    const TCandidato& candidato = datos.Candidato;
    const std::uint16_t clave = permuta.Clave();
    // The sheet is encrypted once, before any folder is chosen, so every copy gets the same bytes;
    // the elapsed minutes go in as decimal text, so 45 becomes "45".
    const std::string examen =
        Encripta(UneLineas(permuta.LineasExamen(candidato.Ficha, candidato.TipoExamen,
                                                std::to_string(candidato.MinutosTranscurridos),
                                                datos.Fichas1.Registro())),
                 clave);
    // Marks are written only when a MarcasRevision is given and the settings keep marks; either
    // one alone writes none.
    const bool conMarcas = marcas != nullptr && configuracion.Marcas;
    const std::string contenidoMarcas = conMarcas ? marcas->Contenido(clave) : std::string();
    // agrega puts the exam file first and its marks file right after it, and returns the exam
    // file's index, so Principal and Respaldo always point at exam entries. With marks, the
    // results folder takes 0 and 1 and the copy folder 2 and 3, so the backup gets 4.
    const auto agrega = [&](const std::filesystem::path& carpeta) {
        const int indice = static_cast<int>(grabacion.Archivos.size());
        grabacion.Archivos.push_back({ArchivoDeExamen(carpeta, candidato.Ficha), examen});
        if (conMarcas) {
            grabacion.Archivos.push_back(
                {MarcasRevision::ArchivoDeMarcas(carpeta, candidato.Ficha), contenidoMarcas});
        }
        return indice;
    };
    const TCarpetas& carpetas = configuracion.Carpetas;
    grabacion.Principal = agrega(carpetas.CarpetaResultados);
    // The index of the extra copy is not kept, so whether it was written is never reported.
    if (datos.Fichas1.Campo(8) == "1") {
        agrega(carpetas.CarpetaCopia);
    }
    if (configuracion.Respaldo) {
        grabacion.Respaldo = agrega(carpetas.CarpetaRespaldo);
    }
    return grabacion;
}

void AvisaGrabacion(const DatosDelPrograma& datos, const ResultadoGrabacion& resultado, bool avisaPrincipal,
                    bool avisaRespaldo)
{
    const TCarpetas& carpetas = datos.Configuracion.Carpetas;
    const std::string& ficha = datos.Candidato.Ficha;
    if (!resultado.Principal && avisaPrincipal) {
        MuestraMensaje(TipoMensaje::Error, "No se pueden grabar los resultados en : " +
                                               TextoRuta(carpetas.CarpetaResultados, ficha));
    }
    if (resultado.RespaldoFallido && avisaRespaldo) {
        MuestraMensaje(TipoMensaje::Error, "No se pueden grabar los resultados de respaldo en: " +
                                               TextoRuta(carpetas.CarpetaRespaldo, ficha));
        if (resultado.Principal) {
            MuestraMensaje(TipoMensaje::Informacion,
                           "Grabados en : " + TextoRuta(carpetas.CarpetaResultados, ficha));
        }
    }
}

ResultadoGrabacion GrabaHojaYMarcas(TPermuta& permuta, const DatosDelPrograma& datos,
                                    const MarcasRevision* marcas)
{
    // Returning here, before AvisaGrabacion, keeps a save that writes nothing from reaching the
    // message boxes.
    if (datos.Configuracion.NoGrabaNada) {
        return {};
    }
    const GrabacionArmada grabacion = ArmaGrabacion(permuta, datos, marcas);
    std::vector<bool> grabados;
    // grabados keeps the order of Archivos, so each outcome lines up with the indices held in
    // Principal and Respaldo.
    for (const ArchivoPorGrabar& archivo : grabacion.Archivos) {
        grabados.push_back(GrabadorEnSegundoPlano::Graba(archivo));
    }
    const ResultadoGrabacion resultado = ResultadoDe(grabacion, grabados);
    AvisaGrabacion(datos, resultado, true, true);
    return resultado;
}

bool GrabaRespuestas(TPermuta& permuta, const DatosDelPrograma& datos)
{
    return GrabaHojaYMarcas(permuta, datos, nullptr).Principal;
}

} // namespace talvori
