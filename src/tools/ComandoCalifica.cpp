/*
 * Grades the exam files the catalogue selects and prints a fixed CSV header followed by one row
 * per exam, in catalogue order. For each exam, CalificaExamen reads the sheet and takes the
 * candidate's record from the sheet, or else from the candidate file. It then scores the sheet
 * with the calificación found in that record and builds the printed line together with the
 * section, option and state data kept for the optional workbook. An exam that raises ErrorTalvori
 * is reported on errores and counted with the unreadable files. The workbook is written only after
 * standard output has been flushed and checked, and any failed or unreadable exam makes the exit
 * code 1.
 */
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
#include "tools/CatalogoExamenes.h"
#include "tools/LecturaExamenes.h"
#include "tools/LibroResultados.h"

#include <iostream>

namespace talvori {

namespace {

constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;

constexpr const char* ArchivoFichas = "vardeks2.exf";

// Printed once before any row, so the output has a header even when the catalogue holds no exam.
constexpr const char* EncabezadoSalida = "Ficha,Nombre,FechaRegistro,Carrera,PuntuacionExamen,Calificacion,"
                                         "PuntuacionPromedio,PuntuacionFinal,Fecha,Omitidas,Aciertos,Errores,"
                                         "PuntajeTotal";

// The carrera name as the entry screen finds it: the record's linked field looked up in its list.
std::string NombreCarrera(const TConfiguracion& configuracion, const std::string& registro)
{
    // PosEnlace is 1-based in both Enlaces and the record, so a value of 3 picks Enlaces[2] and
    // field 3 of the record; a value outside the list gives an empty name.
    const int posicion = configuracion.PosEnlace;
    if (posicion < 1 || static_cast<std::size_t>(posicion) > configuracion.Enlaces.size()) {
        return {};
    }
    const std::string& enlace = configuracion.Enlaces[static_cast<std::size_t>(posicion - 1)];
    // "-" marks a record field that is linked to no list.
    if (enlace == "-") {
        return {};
    }
    // Only the record is filled, so that Campo can split it into fields.
    const DatosResultado campos{registro, {}, 0, {}};
    TFichas lista;
    lista.setClave(configuracion.Clave());
    // A ficha not found gives an empty name. An ErrorTalvori from the lookup is not caught here,
    // so the loop in ComandoCalifica counts the exam as not graded.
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
    // With no ficha there is nothing to look up, and the record stays empty.
    if (ficha.empty()) {
        return {};
    }
    TFichas fichas;
    fichas.setClave(configuracion.Clave());
    // The candidate file is read scrambled or plain as the settings say.
    fichas.setEncriptado(configuracion.EncriptaFichas);
    try {
        if (fichas.Busca(ficha, ResuelveArchivo(configuracion.Carpetas.CarpetaFichas, ArchivoFichas))) {
            return fichas.Registro();
        }
    } catch (const ErrorTalvori&) {
        // An unreadable candidate file leaves the ficha, which still names the exam's candidate.
    }
    // Reached when the ficha is missing from the file and when the file could not be read.
    return ficha;
}

FilaResultados CalificaExamen(const ExamenCatalogado& examen, const TConfiguracion& configuracion,
                              const std::string& fecha)
{
    TPermuta hoja = LeeHojaExamen(examen.ruta, configuracion);
    const std::string registro = hoja.RegistroFicha().empty()
                                     ? RegistroDelCandidato(configuracion, hoja.Ficha())
                                     : hoja.RegistroFicha();
    // The calificación has to be taken from the record before CalificaResultados, which scores the
    // sheet with it.
    const double calificacion = CalificacionDeRegistro(registro, configuracion.PosicionCalif);
    CalificaResultados(hoja, configuracion, calificacion);
    const DatosResultado resultado{registro, NombreCarrera(configuracion, registro),
                                   configuracion.PosicionCalif, fecha};
    FilaResultados fila;
    fila.linea = LineaResultado(hoja, resultado);
    // Only entries flagged EsSeccion go into the workbook row; the others are left out.
    for (const TSeccionRec& seccion : hoja.Secciones()) {
        if (seccion.EsSeccion) {
            fila.secciones.push_back(seccion);
        }
    }
    fila.tipo = TipoExamenDe(hoja);
    fila.opciones = OpcionesPorReactivo(hoja);
    fila.estado = examen.estado;
    fila.minutos = examen.minutos;
    fila.archivo = RutaATexto(examen.ruta);
    return fila;
}

// "28 exámenes calificados: 26 terminados, 1 inconcluso, 1 desconocido; 2 duplicados sin contar;
// 1 no se pudo leer".
std::string Resumen(const std::vector<FilaResultados>& filas, const CatalogoExamenes& catalogo)
{
    // The slots 0, 1 and 2 are printed as terminados, inconclusos and de estado desconocido, so
    // the state's integer value chooses the slot.
    long long cuenta[3] = {};
    for (const FilaResultados& fila : filas) {
        ++cuenta[static_cast<int>(fila.estado)];
    }
    // Singular and plural follow each count, so one file gives "1 examen calificado: 1 terminado,
    // 0 inconclusos, 0 de estado desconocido".
    std::string resumen = "talvori-datos: " + std::to_string(filas.size()) +
                          (filas.size() == 1 ? " examen calificado" : " exámenes calificados") + ": " +
                          std::to_string(cuenta[0]) + (cuenta[0] == 1 ? " terminado, " : " terminados, ") +
                          std::to_string(cuenta[1]) + (cuenta[1] == 1 ? " inconcluso, " : " inconclusos, ") +
                          std::to_string(cuenta[2]) + " de estado desconocido";
    // Duplicates and unreadable files are mentioned only when there is at least one.
    if (catalogo.duplicados > 0) {
        resumen += "; " + std::to_string(catalogo.duplicados) + " duplicado" +
                   (catalogo.duplicados == 1 ? "" : "s") + " sin contar";
    }
    if (catalogo.ilegibles > 0) {
        resumen += "; " + std::to_string(catalogo.ilegibles) +
                   (catalogo.ilegibles == 1 ? " no se pudo leer" : " no se pudieron leer");
    }
    return resumen;
}

} // namespace

int ComandoCalifica(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    std::optional<std::string> fechaPedida;
    std::optional<std::filesystem::path> libro;
    auto pedido = LeePedidoExamenes(argumentos, nullptr, &fechaPedida, &libro);
    if (!pedido) {
        errores << "uso: talvori-datos califica CARPETA_PROGRAMA [EXAMEN.dat ...] [--fecha DD/MM/AAAA] "
                   "[--xlsx LIBRO.xlsx] [--utf8]\n";
        return SalidaUsoIncorrecto;
    }
    const bool utf8 = pedido->utf8;
    const auto lectura = PreparaLectura(std::move(*pedido), errores);
    if (!lectura || !TablasLegibles(lectura->configuracion, errores)) {
        return SalidaError;
    }
    const CatalogoExamenes catalogo = CatalogaExamenes(*lectura, "calificar", errores);
    // Files the catalogue could not read start the failure count, so they make the exit code 1
    // even when every other exam is graded.
    long long fallas = catalogo.ilegibles;
    std::vector<FilaResultados> filas;
    filas.reserve(catalogo.usados.size());
    salida << EncabezadoSalida << '\n';
    for (const ExamenCatalogado& examen : catalogo.usados) {
        try {
            // The day the exam was last saved, as the results screen would have dated it then: an
            // office may grade collected files days later.
            const std::string fecha =
                fechaPedida.value_or(FechaDeModificacion(examen.ruta).value_or(FechaDeHoy()));
            FilaResultados fila = CalificaExamen(examen, lectura->configuracion, fecha);
            salida << (utf8 ? Cp1252AUtf8(fila.linea) : fila.linea) << '\n';
            // Unfinished and unknown exams are still printed; they only get a note on errores.
            if (examen.estado != EstadoExamen::Terminado) {
                errores << "talvori-datos: " << ParaMostrar(examen.ruta) << ": examen "
                        << (examen.estado == EstadoExamen::Inconcluso ? "inconcluso (no se terminó)"
                                                                      : "de estado desconocido")
                        << '\n';
            }
            filas.push_back(std::move(fila));
        } catch (const ErrorTalvori& error) {
            errores << "talvori-datos: no se puede calificar " << ParaMostrar(examen.ruta) << ": "
                    << Cp1252AUtf8(error.what()) << '\n';
            ++fallas;
        }
    }
    errores << Resumen(filas, catalogo) << '\n';
    // The flush comes before the stream test, so that a write error held in the buffer is seen
    // before the workbook is written.
    salida.flush();
    if (!salida) {
        errores << "talvori-datos: no se pudo escribir la salida\n";
        return SalidaError;
    }
    // With no exams and no failures, this test is false, so an empty workbook is still written.
    if (libro && filas.empty() && fallas > 0) {
        // Not one exam could be graded: an empty workbook would only replace a good one.
        errores << "talvori-datos: ningún examen se pudo calificar; no se escribió el libro\n";
    } else if (libro) {
        try {
            GrabaLibroResultados(*libro, filas);
        } catch (const ErrorTalvori& error) {
            errores << "talvori-datos: no se pudo escribir el libro " << ParaMostrar(*libro) << ": "
                    << Cp1252AUtf8(error.what()) << '\n';
            return SalidaError;
        }
    }
    // A skipped workbook does not change this: the failures alone already give 1.
    return fallas > 0 ? SalidaError : 0;
}

} // namespace talvori
