/*
 * Runs the steps between the entry screen and the exam screen for the candidate in Fichas1.
 * IniciaExamen checks the ficha, reads the exam settings, and then starts a new exam, refuses
 * re-entry, or restores the exam. A damaged exam file is renamed aside before a new exam is
 * started. NuevoExamen and RecuperaExamen both finish through CargaBanco and Termina, which opens
 * the exam screen only when no step left a message.
 */
#include "core/startup/PreparacionExamen.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Fechas.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/MarcasRevision.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/startup/DatosDelPrograma.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/ExamenEnPantalla.h"
#include "core/startup/ReglasDeCaptura.h"

#include <cstdio>
#include <ctime>

namespace talvori {

namespace {

constexpr const char* MarcaDeControl = "CONTROL.dat";

bool ExisteArchivo(const std::filesystem::path& archivo)
{
    std::error_code error;
    return std::filesystem::is_regular_file(archivo, error);
}

// tm_year counts from 1900 and tm_mon from 0, hence the corrections. The result is a dot, eight
// date digits, a dash and six time digits.
std::string SufijoFechado(std::chrono::system_clock::time_point momento)
{
    const std::tm local = HoraLocal(momento);
    char texto[80];
    std::snprintf(texto, sizeof texto, ".%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return texto;
}

} // namespace

PreparacionExamen::PreparacionExamen(DatosDelPrograma& datos, ExamenEnPantalla& examen)
    : m_datos(datos), m_examen(examen), m_reloj([] { return std::chrono::system_clock::now(); })
{}

std::filesystem::path PreparacionExamen::ArchivoExamen(const std::filesystem::path& carpeta,
                                                       const std::string& ficha)
{
    return ResuelveArchivo(carpeta, ficha + ".dat");
}

std::filesystem::path PreparacionExamen::ApartaArchivo(const std::filesystem::path& archivo,
                                                       std::chrono::system_clock::time_point momento)
{
    // Appended as path text, so that the names stay whole where the system's names are wide (Windows).
    std::filesystem::path base = archivo;
    base += SufijoFechado(momento);
    std::filesystem::path destino = base;
    std::error_code error;
    // Tries the dated name first, then the suffixes -2 through -999. If the last of these exists
    // too, nothing is renamed and an empty path is returned.
    for (int n = 2; std::filesystem::exists(destino, error) && n < 1000; ++n) {
        destino = base;
        destino += "-" + std::to_string(n);
    }
    if (std::filesystem::exists(destino, error)) {
        return {};
    }
    std::filesystem::rename(archivo, destino, error);
    // A failed rename also returns empty, so the caller never starts a new exam over a file that
    // is still in place.
    return error ? std::filesystem::path() : destino;
}

void PreparacionExamen::IniciaExamen()
{
    TConfiguracion& configuracion = m_datos.Configuracion;
    TCandidato& candidato = m_datos.Candidato;
    // The ficha, which is field 1 of the record, must be set before any exam file is named.
    candidato.Ficha = m_datos.Fichas1.Campo(1);
    // The ficha names the exam file: one that could lead out of the results folder never gets that far.
    if (!FichaSegura(candidato.Ficha)) {
        MuestraMensaje(
            TipoMensaje::Error,
            Utf8ACp1252("La ficha tiene caracteres que no se permiten; no se puede preparar el examen. "));
        return;
    }
    candidato.Calificacion = CalificacionDeRegistro(m_datos.Fichas1.Registro(), configuracion.PosicionCalif);
    // A missing table is reported when the bank is loaded.
    LeeDatosExamen(candidato.TipoExamen, configuracion, candidato);
    EntregaAjustes(configuracion, configuracion.CantReactivos,
                   RutaArchivoBloques(configuracion.Carpetas.CarpetaDatos, candidato.ArchivoBloques),
                   m_examen.Permuta1(), m_examen.Reactivo1());
    m_examen.setMinutosSinGrabar(0);

    const std::filesystem::path archivo =
        ArchivoExamen(configuracion.Carpetas.CarpetaResultados, candidato.Ficha);
    // Without an exam file the candidate has not started, so the marker is not checked and no
    // restore is tried.
    if (!ExisteArchivo(archivo)) {
        NuevoExamen();
        return;
    }
    // The marker is placed from outside to forbid going back into a started exam.
    if (ExisteArchivo(ResuelveArchivo(configuracion.Carpetas.CarpetaFichas, MarcaDeControl))) {
        MuestraMensaje(TipoMensaje::Simple, "No se permite entrar de nuevo al examen !!");
        return;
    }
    if (RecuperaExamen()) {
        return;
    }
    // A file that cannot be restored still holds the candidate's answers: it is kept aside, never
    // written over.
    if (ApartaArchivo(archivo, m_reloj()).empty()) {
        MuestraMensaje(TipoMensaje::Error,
                       Utf8ACp1252("El archivo del examen está dañado y no se puede apartar: ") +
                           RutaATexto(archivo) + ". ");
        return;
    }
    NuevoExamen();
}

bool PreparacionExamen::RecuperaExamen()
{
    if (!m_examen.RecuperaRespuestas()) {
        return false;
    }
    TCandidato& candidato = m_datos.Candidato;
    const std::string mensaje = CargaBanco();
    m_examen.MuestraFicha(candidato.Ficha);
    // The minutes come from the restored sheet's time field, so the clock carries on instead of
    // restarting at zero.
    candidato.MinutosTranscurridos = EnteroObligatorio(m_examen.Permuta1().Tiempo());
    m_examen.PonReloj(candidato.MinutosTranscurridos);
    Termina(mensaje);
    return true;
}

void PreparacionExamen::NuevoExamen()
{
    TPermuta& permuta = m_examen.Permuta1();
    TCandidato& candidato = m_datos.Candidato;
    // A ficha ending in a configured version takes that version for every item; any other ficha
    // draws a version per item.
    const std::string ultimo =
        candidato.Ficha.empty() ? std::string() : candidato.Ficha.substr(candidato.Ficha.size() - 1);
    permuta.setPermutaVersiones(!permuta.SeleccionaVersion(ultimo));
    // When this fails, nothing is written and Termina is not reached, so the exam screen stays
    // closed.
    if (!permuta.GeneraPermutaciones()) {
        MuestraMensaje(TipoMensaje::Simple, "No se puede crear las permutas");
        return;
    }
    candidato.MinutosTranscurridos = 0;
    std::string mensaje = GrabaExamenNuevo();
    // The grid, the ficha and the bank are set up only after the sheet has been written. A write
    // failure skips them, and Termina shows its message.
    if (mensaje.empty()) {
        m_examen.AjustaMalla(permuta.Total_Reactivos());
        m_examen.MuestraFicha(m_datos.Fichas1.Campo(1));
        mensaje = CargaBanco();
    }
    Termina(mensaje);
}

std::string PreparacionExamen::GrabaExamenNuevo()
{
    TPermuta& permuta = m_examen.Permuta1();
    const TConfiguracion& configuracion = m_datos.Configuracion;
    const TCandidato& candidato = m_datos.Candidato;
    // With NoGrabaNada the permutation only receives the ficha and the exam type, and nothing is
    // written.
    if (configuracion.NoGrabaNada) {
        permuta.AsignaFicha(candidato.Ficha, candidato.TipoExamen);
        return {};
    }
    const std::string tiempo = EnteroATexto(candidato.MinutosTranscurridos);
    const auto graba = [&](const std::filesystem::path& carpeta) {
        return permuta.GrabaExamen(ArchivoExamen(carpeta, candidato.Ficha), candidato.Ficha,
                                   candidato.TipoExamen, tiempo, m_datos.Fichas1.Registro());
    };
    // The results copy gets two attempts. The first failure shows a warning and retries; a second
    // failure returns the message that ends the start.
    if (!graba(configuracion.Carpetas.CarpetaResultados)) {
        MuestraMensaje(TipoMensaje::Advertencia, "No es posible grabar examen en el primer intento. ");
        if (!graba(configuracion.Carpetas.CarpetaResultados)) {
            return "No es posible grabar examen en segundo intento.";
        }
    }
    if (configuracion.Respaldo) {
        graba(configuracion.Carpetas.CarpetaRespaldo); // a failed backup does not stop the exam
    }
    // Marks of an earlier exam under the same ficha belong to other questions.
    for (const auto& carpeta :
         {configuracion.Carpetas.CarpetaResultados, configuracion.Carpetas.CarpetaRespaldo}) {
        std::error_code ignorado;
        std::filesystem::remove(MarcasRevision::ArchivoDeMarcas(carpeta, candidato.Ficha), ignorado);
    }
    return {};
}

std::string PreparacionExamen::CargaBanco()
{
    TPermuta& permuta = m_examen.Permuta1();
    TReactivo& reactivo = m_examen.Reactivo1();
    reactivo.PreparaReactivos(permuta.Total_Reactivos());
    reactivo.setPathDeDatos(m_datos.Configuracion.Carpetas.CarpetaDatos);
    return CargaReactivos(m_datos.Candidato.TipoExamen, m_datos.Configuracion, permuta, reactivo,
                          m_datos.VersionesPorReactivo);
}

void PreparacionExamen::Termina(const std::string& mensaje)
{
    // An empty message means every step succeeded; any other message is shown instead of opening
    // the exam.
    if (mensaje.empty()) {
        m_examen.AbreExamen();
    } else {
        MuestraMensaje(TipoMensaje::Simple, mensaje);
    }
}

} // namespace talvori
