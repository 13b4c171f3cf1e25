#include "tools/ComandoCalifica.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Fechas.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TFichas.h"
#include "core/exam/TPermuta.h"
#include "core/results/CalificacionResultados.h"
#include "core/results/DatosResultado.h"
#include "core/results/LineaResultado.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/DatosExamen.h"
#include "tools/LecturaExamenes.h"

#include <iostream>

namespace talvori {

namespace {

constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;

constexpr const char* ArchivoFichas = "vardeks2.exf";

constexpr const char* EncabezadoSalida = "Ficha,Nombre,FechaRegistro,Carrera,PuntuacionExamen,Calificacion,"
                                         "PuntuacionPromedio,PuntuacionFinal,Fecha,Omitidas,Aciertos,Errores,"
                                         "PuntajeTotal";

// The carrera name as the entry screen finds it: the record's linked field looked up in its list.
std::string NombreCarrera(const TConfiguracion& configuracion, const std::string& registro)
{
    const int posicion = configuracion.PosEnlace;
    if (posicion < 1 || static_cast<std::size_t>(posicion) > configuracion.Enlaces.size()) {
        return {};
    }
    const std::string& enlace = configuracion.Enlaces[static_cast<std::size_t>(posicion - 1)];
    if (enlace == "-") {
        return {};
    }
    const DatosResultado campos{registro, {}, 0, {}};
    TFichas lista;
    lista.setClave(configuracion.Clave());
    if (!lista.Busca(campos.Campo(posicion), ResuelveArchivo(configuracion.Carpetas.CarpetaDatos, enlace))) {
        return {};
    }
    return lista.Campo(2);
}

// The record of a candidate whose exam file was written without its record line: from the
// institution's candidate file when he is there, else his ficha alone, so that the row can still be
// matched to him.
std::string RegistroDelCandidato(const TConfiguracion& configuracion, const std::string& ficha)
{
    if (ficha.empty()) {
        return {};
    }
    TFichas fichas;
    fichas.setClave(configuracion.Clave());
    fichas.setEncriptado(configuracion.EncriptaFichas);
    try {
        if (fichas.Busca(ficha, ResuelveArchivo(configuracion.Carpetas.CarpetaFichas, ArchivoFichas))) {
            return fichas.Registro();
        }
    } catch (const ErrorTalvori&) {
        // An unreadable candidate file leaves the ficha, which still names the exam's candidate.
    }
    return ficha;
}

std::string CalificaExamen(const std::filesystem::path& examen, const TConfiguracion& configuracion,
                           const std::string& fecha)
{
    TPermuta hoja = LeeHojaExamen(examen, configuracion);
    const std::string registro = hoja.RegistroFicha().empty()
                                     ? RegistroDelCandidato(configuracion, hoja.Ficha())
                                     : hoja.RegistroFicha();
    const double calificacion = CalificacionDeRegistro(registro, configuracion.PosicionCalif);
    CalificaResultados(hoja, configuracion, calificacion);
    const DatosResultado resultado{registro, NombreCarrera(configuracion, registro),
                                   configuracion.PosicionCalif, fecha};
    return LineaResultado(hoja, resultado);
}

} // namespace

int ComandoCalifica(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    std::optional<std::string> fechaPedida;
    auto pedido = LeePedidoExamenes(argumentos, nullptr, &fechaPedida);
    if (!pedido) {
        errores << "uso: talvori-datos califica CARPETA_PROGRAMA [EXAMEN.dat ...] [--fecha DD/MM/AAAA] "
                   "[--utf8]\n";
        return SalidaUsoIncorrecto;
    }
    const bool utf8 = pedido->utf8;
    const auto lectura = PreparaLectura(std::move(*pedido), errores);
    if (!lectura) {
        return SalidaError;
    }
    int fallas = 0;
    salida << EncabezadoSalida << '\n';
    for (const auto& examen : lectura->examenes) {
        try {
            // The day the exam was last saved, as the results screen would have dated it then: an
            // office may grade collected files days later.
            const std::string fecha =
                fechaPedida.value_or(FechaDeModificacion(examen).value_or(FechaDeHoy()));
            const std::string linea = CalificaExamen(examen, lectura->configuracion, fecha);
            salida << (utf8 ? Cp1252AUtf8(linea) : linea) << '\n';
        } catch (const ErrorTalvori& error) {
            errores << "talvori-datos: no se puede calificar " << ParaMostrar(examen) << ": "
                    << Cp1252AUtf8(error.what()) << '\n';
            ++fallas;
        }
    }
    salida.flush();
    if (!salida) {
        errores << "talvori-datos: no se pudo escribir la salida\n";
        return SalidaError;
    }
    return fallas > 0 ? SalidaError : 0;
}

} // namespace talvori
