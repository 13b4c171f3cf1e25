/*
 * Loads the settings file vardeks1.exf into a TConfiguracion. SoloLeeIni opens it with the
 * configuration key, and LeeConfiguracion reads each section through its helper, returning an
 * empty message on success or else the message to show. The order of the helpers matters:
 * LeeControl reads Limite before LeeInterfaz puts it into the banners, and Visibles is read before
 * LeeDatosVisibles sizes the titles. Most keys fall back to the default written beside them.
 */
#include "core/settings/SoloLeeIni.h"

#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TMyIniFile.h"
#include "core/settings/PoneLimite.h"
#include "core/settings/TConfiguracion.h"

#include <algorithm>

namespace talvori {

namespace {

constexpr int MaximoVisibles = 100;

std::string MensajeVersionAjena()
{
    return Utf8ACp1252("El archivo de configuración no pertenece a esta versión.");
}

std::string MensajeNoSeReconoce()
{
    return Utf8ACp1252("No se reconoce el archivo de configuración. ");
}

void LeeControl(const TMyIniFile& ini, TConfiguracion& c)
{
    c.Limite = ini.ReadInteger("CONTROL", "LIMITE", 180);
    c.Grabar = ini.ReadInteger("CONTROL", "GRABAR", 5);
    c.MaxVisitas = ini.ReadInteger("CONTROL", "MAX VISITAS", 3);
    c.TieneLimite = ini.ReadBool("CONTROL", "TIENE_LIMITE", false);
    c.UnaFicha = ini.ReadBool("CONTROL", "UNA_FICHA", true);
    c.PuedeCapturar = ini.ReadBool("CONTROL", "PUEDE_CAPTURAR", true);
    c.NoGrabaNada = ini.ReadBool("CONTROL", "NOGRABANADA", false);
    c.Tutor = ini.ReadBool("CONTROL", "TUTOR", true);
    c.SoloUnaCarrera = ini.ReadBool("CONTROL", "SOLO_UNA_CARRERA", true);
    c.CarreraFija = ini.ReadString("CONTROL", "CARRERA_FIJA", "");
    c.EncriptaFichas = ini.ReadBool("CONTROL", "ENCRIPTA_FICHAS", true);
    // Our own: an answer is never lost unless the file says so; marks are the office's choice.
    c.GrabaAlResponder = ini.ReadBool("CONTROL", "GRABA_AL_RESPONDER", true);
    c.Marcas = ini.ReadBool("CONTROL", "MARCAS", false);
}

void LeeInterfaz(const TMyIniFile& ini, TConfiguracion& c)
{
    c.Leyenda = ini.ReadString("INTERFACE", "LEYENDA", "EXAMEN DE INGLES");
    c.EtiquetaNombre = ini.ReadString("INTERFACE", "LEYENDA1", "NOMBRE :");
    c.EtiquetaCarrera = ini.ReadString("INTERFACE", "LEYENDA3", "EXAMEN PARA :");
    c.EtiquetaContinuar = ini.ReadString("INTERFACE", "BOTON1", "Continuar");
    c.EtiquetaTutor = ini.ReadString("INTERFACE", "BOTON2", "Tutor");
    c.EtiquetaSalir = ini.ReadString("INTERFACE", "BOTON3", "Salir");
    for (int n = 1; n <= 9; ++n) {
        // LETRERO1..LETRERO9 go to slots 1..9 with the limit filled in, so "Tiene {LIMITE}
        // minutos" becomes "Tiene 180 minutos" under the default LIMITE.
        c.Letreros[static_cast<std::size_t>(n)] =
            PoneLimite(ini.ReadString("INTERFACE", "LETRERO" + EnteroATexto(n), "VARDEKS"), c.Limite);
    }
    c.Escala = ini.ReadString("INTERFACE", "ESCALA", "1");
    // A default-constructed TConfiguracion supplies the built-in title, button text and year, so
    // these fall back to the values a fresh configuration has.
    c.TituloVentanas = ini.ReadString("INTERFACE", "TITULO", TConfiguracion{}.TituloVentanas);
    c.BotonSalirExamen = ini.ReadString("INTERFACE", "BOTON_SALIR", TConfiguracion{}.BotonSalirExamen);
    // Anio keeps that default when ValorEscrito gives no value.
    c.Anio = ini.ValorEscrito("INTERFACE", "ANIO").value_or(TConfiguracion{}.Anio);
}

void LeePermuta(const TMyIniFile& ini, TConfiguracion& c)
{
    c.CantReactivos = ini.ReadInteger("PERMUTA", "CANT_REACTIVOS", 0);
    c.PermReactivos = ini.ReadBool("PERMUTA", "PERM_REACTIVOS", true);
    c.PermOpciones = ini.ReadBool("PERMUTA", "PERM_OPCIONES", true);
    c.PermVersiones = ini.ReadBool("PERMUTA", "PERM_VERSIONES", false);
    c.Versiones = ini.ReadString("PERMUTA", "VERSIONES", "1");
    c.CantOpciones = ini.ReadInteger("PERMUTA", "CANT_OPCIONES", 5);
    c.OpcionesRigidas = ini.ReadInteger("PERMUTA", "OPCIONES_RIGIDAS", 1);
}

// MED_PREPA and DESV_PREPA are read as texts; a value that is not a number raises.
void LeeResultados(const TMyIniFile& ini, TConfiguracion& c)
{
    c.VerResultados = ini.ReadBool("RESULTADOS", "MUESTRA", false);
    c.VerSecciones = ini.ReadBool("RESULTADOS", "SECCIONES", false);
    c.VerTotal = ini.ReadBool("RESULTADOS", "TOTAL", false);
    c.VerParcial = ini.ReadBool("RESULTADOS", "PARCIAL", false);
    c.VerNomSecc = ini.ReadBool("RESULTADOS", "NOMSECC", false);
    c.Imprime = ini.ReadBool("RESULTADOS", "IMPRIME", false);
    c.ArchImp = ini.ReadString("RESULTADOS", "ARCH_IMP", "LPT1:");
    c.ImpDefault = ini.ReadBool("RESULTADOS", "IMP_DEFAULT", true);
    c.GrabaResultRapido = ini.ReadBool("RESULTADOS", "GRABA_RESULT_RAPIDO", false);
    // A raise here stops the reading, leaving the fields after it, such as Cols, the layout lines
    // and the visible data titles, as they were.
    c.MedPrepa = RealObligatorio(ini.ReadString("RESULTADOS", "MED_PREPA", "0"));
    c.DesvPrepa = RealObligatorio(ini.ReadString("RESULTADOS", "DESV_PREPA", "1"));
    c.Cols = ini.ReadInteger("RESULTADOS", "COLS", 91);
    c.Rows = ini.ReadInteger("RESULTADOS", "ROWS", 22);
    c.IncX = ini.ReadInteger("RESULTADOS", "INCX", 53);
    c.IncY = ini.ReadInteger("RESULTADOS", "INCY", 0);
    for (int n = 1; n <= 30; ++n) {
        // L1..L30 fill slots 1..30; a missing line is empty, and ComponeHojaResultados skips it.
        c.LineasImp[static_cast<std::size_t>(n)] = ini.ReadString("RESULTADOS", "L" + EnteroATexto(n), "");
    }
    // Our own: whether candidates may see the right answers is the office's choice.
    c.Revision = ini.ReadBool("RESULTADOS", "REVISION", false);
}

// Each DATOn value is a title, optionally followed by "," and the list file the field links to.
void LeeDatosVisibles(const TMyIniFile& ini, TConfiguracion& c)
{
    // Both lists are rebuilt from scratch, so each ends with exactly Visibles entries, in step.
    c.Titulos.clear();
    c.Enlaces.clear();
    for (int n = 1; n <= c.Visibles; ++n) {
        const std::string valor = ini.ReadString("DATOS", "DATO" + EnteroATexto(n), "DATOS");
        const std::size_t coma = valor.find(',');
        // For example, "Carrera,carreras.lst" gives the title "Carrera" and the link
        // "carreras.lst", while "Nombre" alone gives the link "-", since substr(0, npos) keeps the
        // whole value.
        c.Titulos.push_back(valor.substr(0, coma));
        c.Enlaces.push_back(coma == std::string::npos ? "-" : valor.substr(coma + 1));
    }
}

} // namespace

std::string LeeConfiguracion(const TMyIniFile& ini, TConfiguracion& c)
{
    std::string mensaje;
    try {
        // Set before anything can fail, so it stays true even when the message reports an
        // unrecognized file.
        c.ConfiguracionLeida = true;
        c.Institucion = ini.ReadString("CONFIGURACION", "INSTITUCION", "KWO");
        c.ClaveDatos = ini.ReadInteger("PROTECCION", "C_3", 0);
        // A foreign seal only sets the message; reading goes on, and a later failure replaces the
        // message.
        if (ini.ReadString("AUTENTIFICA", "SELLO", "A") != SelloVersion) {
            mensaje = MensajeVersionAjena();
        }
        c.Respaldo = ini.ReadBool("TRAYECTORIAS", "RESPALDO", false);
        // A record never shows more fields than this; a huge count would only stall the start.
        c.Visibles = std::clamp(ini.ReadInteger("DATOS", "VISIBLES", 5), 0, MaximoVisibles);
        c.PosEnlace = ini.ReadInteger("DATOS", "POS_ENLACE", 3);
        c.PosicionCalif = ini.ReadInteger("DATOS", "POSICION_CALIF", 0);
        LeeControl(ini, c);
        LeeInterfaz(ini, c);
        LeePermuta(ini, c);
        LeeResultados(ini, c);
        LeeDatosVisibles(ini, c);
    } catch (const ErrorTalvori&) {
        mensaje = MensajeNoSeReconoce();
    }
    return mensaje;
}

std::string SoloLeeIni(const std::filesystem::path& carpetaPrograma, TConfiguracion& configuracion,
                       std::uint16_t claveConfiguracion)
{
    const std::filesystem::path archivo = ResuelveArchivo(carpetaPrograma, "vardeks1.exf");
    std::error_code error;
    // A missing file, or one whose existence cannot be checked, leaves the configuration untouched
    // and gives no message.
    if (!std::filesystem::exists(archivo, error)) {
        return {};
    }
    try {
        // If building the reader with claveConfiguracion raises ErrorTalvori, the same
        // not-recognized message is returned.
        const TMyIniFile lector(archivo, claveConfiguracion);
        return LeeConfiguracion(lector, configuracion);
    } catch (const ErrorTalvori&) {
        return MensajeNoSeReconoce();
    }
}

} // namespace talvori
