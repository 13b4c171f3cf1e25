/*
 * Finds and reads the exam files that the califica and analiza commands work on. LeePedidoExamenes
 * turns the arguments into a PedidoExamenes. PreparaLectura then loads the settings through
 * LeeAjustes and, when no file was named, lists the results folder. LeeHojaExamen reads each file
 * with those settings. Failures are written to the given stream as UTF-8 and returned as nullopt;
 * only LeeHojaExamen throws.
 */
#include "tools/LecturaExamenes.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Fechas.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/TPermuta.h"
#include "core/settings/SoloLeeIni.h"
#include "core/startup/PreparaCarpetas.h"

#include <algorithm>
#include <iostream>

namespace talvori {

std::optional<TConfiguracion> LeeAjustes(const std::filesystem::path& programa, std::ostream& errores)
{
    // The settings file is checked before SoloLeeIni runs, so a wrong folder gets its own message
    // instead of whatever the reader would report.
    const std::filesystem::path archivo = ResuelveArchivo(programa, "vardeks1.exf");
    std::error_code error;
    if (!std::filesystem::is_regular_file(archivo, error)) {
        errores << "talvori-datos: no se encuentra el archivo de configuración " << ParaMostrar(archivo)
                << '\n';
        return std::nullopt;
    }
    TConfiguracion configuracion;
    const std::string mensaje = SoloLeeIni(programa, configuracion);
    if (!mensaje.empty()) {
        // SoloLeeIni reports in Windows-1252, while the error stream takes UTF-8.
        errores << "talvori-datos: " << Cp1252AUtf8(mensaje) << '\n';
        return std::nullopt;
    }
    // The folders depend on the institution, so they can only be worked out after the settings
    // have been read.
    configuracion.Carpetas =
        CalculaCarpetas(programa, DatosAplicacionDelUsuario(), configuracion.Institucion);
    return configuracion;
}

namespace {

// Every .dat of the results folder, in name order.
std::optional<std::vector<std::string>> ExamenesDeResultados(const std::filesystem::path& carpeta,
                                                             std::ostream& errores)
{
    std::error_code error;
    if (!std::filesystem::is_directory(carpeta, error)) {
        errores << "talvori-datos: no existe la carpeta de resultados " << ParaMostrar(carpeta) << '\n';
        return std::nullopt;
    }
    std::vector<std::string> examenes;
    // A failure while listing ends the loop quietly and keeps the files gathered so far.
    for (std::filesystem::directory_iterator it(carpeta, error), fin; !error && it != fin;
         it.increment(error)) {
        // The extension is upper-cased before comparing, so ".dat", ".Dat" and ".DAT" all match.
        if (it->is_regular_file(error) && MayusculasCp1252(RutaATexto(it->path().extension())) == ".DAT") {
            examenes.push_back(it->path().string());
        }
    }
    // The sort compares the full path strings byte by byte, so the order does not depend on the
    // order the directory listing returns.
    std::sort(examenes.begin(), examenes.end());
    return examenes;
}

} // namespace

std::optional<PedidoExamenes> LeePedidoExamenes(const std::vector<std::string>& argumentos,
                                                std::optional<std::filesystem::path>* informe,
                                                std::optional<std::string>* fecha,
                                                std::optional<std::filesystem::path>* libro,
                                                bool* conInconclusos)
{
    PedidoExamenes pedido;
    bool hayPrograma = false;
    // Example: {"prog", "a.dat", "--html", "r.html"} gives programa "prog", examenes {"a.dat"} and
    // informe "r.html". A second --html, a --html with no file after it, or a --html when informe
    // is null falls through to the "--" branch and rejects everything.
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        if (argumento == "--utf8") {
            pedido.utf8 = true;
        } else if (argumento == "--html" && informe != nullptr && !*informe && i + 1 < argumentos.size()) {
            *informe = argumentos[++i];
        } else if (argumento == "--fecha" && fecha != nullptr && !*fecha && i + 1 < argumentos.size() &&
                   EsFechaCorta(argumentos[i + 1])) {
            *fecha = argumentos[++i];
        } else if (argumento == "--xlsx" && libro != nullptr && !*libro && i + 1 < argumentos.size()) {
            *libro = argumentos[++i];
        } else if (argumento == "--con-inconclusos" && conInconclusos != nullptr) {
            *conInconclusos = true;
        } else if (argumento.starts_with("--")) {
            return std::nullopt;
        } else if (!hayPrograma) {
            pedido.programa = argumento;
            hayPrograma = true;
        } else {
            pedido.examenes.push_back(argumento);
        }
    }
    if (!hayPrograma) {
        return std::nullopt;
    }
    return pedido;
}

std::optional<LecturaExamenes> PreparaLectura(PedidoExamenes&& pedido, std::ostream& errores)
{
    // ErrorTalvori from reading the settings or working out the folders becomes a message on
    // errores, so callers never see it.
    try {
        auto configuracion = LeeAjustes(pedido.programa, errores);
        if (!configuracion) {
            return std::nullopt;
        }
        LecturaExamenes lectura{std::move(*configuracion), std::move(pedido.examenes)};
        // The results folder is listed only when the command named no files.
        if (lectura.examenes.empty()) {
            auto encontrados =
                ExamenesDeResultados(lectura.configuracion.Carpetas.CarpetaResultados, errores);
            if (!encontrados) {
                return std::nullopt;
            }
            lectura.examenes = std::move(*encontrados);
        }
        return lectura;
    } catch (const ErrorTalvori& error) {
        errores << "talvori-datos: " << Cp1252AUtf8(error.what()) << '\n';
        return std::nullopt;
    }
}

TPermuta LeeHojaExamen(const std::filesystem::path& examen, const TConfiguracion& configuracion)
{
    TPermuta hoja;
    // The sheet needs the settings before LeeExamen, because it reads the file with that key,
    // option count, fixed options and versions.
    hoja.setClave(configuracion.Clave());
    hoja.setCantOpciones(configuracion.CantOpciones);
    hoja.setOpcionesRigidas(configuracion.OpcionesRigidas);
    hoja.setVersiones(configuracion.Versiones);
    if (!hoja.LeeExamen(examen)) {
        // The fallback text is converted to Windows-1252 because ErrorTalvori holds text in that
        // encoding, just as its readers convert what() back to UTF-8.
        throw ErrorTalvori(hoja.MotivoLectura().empty()
                               ? Utf8ACp1252("no es un archivo de examen que se pueda leer")
                               : hoja.MotivoLectura());
    }
    return hoja;
}

std::string ParaMostrar(const std::filesystem::path& ruta)
{
    return Cp1252AUtf8(RutaATexto(ruta));
}

} // namespace talvori
