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
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/PreparaCarpetas.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace talvori {

namespace {

constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;

constexpr const char* ArchivoFichas = "vardeks2.exf";

constexpr const char* EncabezadoSalida = "Ficha,Nombre,FechaRegistro,Carrera,PuntuacionExamen,Calificacion,"
                                         "PuntuacionPromedio,PuntuacionFinal,Fecha,Omitidas,Aciertos,Errores,"
                                         "PuntajeTotal";

struct ArgumentosCalifica
{
    std::filesystem::path programa;
    std::vector<std::filesystem::path> examenes;
    bool utf8 = false;
    std::optional<std::string> fecha; // --fecha: the results date of every exam
};

std::optional<ArgumentosCalifica> LeeArgumentos(const std::vector<std::string>& argumentos)
{
    ArgumentosCalifica args;
    bool hayPrograma = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        if (argumento == "--utf8") {
            args.utf8 = true;
        } else if (argumento == "--fecha") {
            if (i + 1 >= argumentos.size() || args.fecha || !EsFechaCorta(argumentos[i + 1])) {
                return std::nullopt;
            }
            args.fecha = argumentos[++i];
        } else if (argumento.starts_with("--")) {
            return std::nullopt;
        } else if (!hayPrograma) {
            args.programa = argumento;
            hayPrograma = true;
        } else {
            args.examenes.emplace_back(argumento);
        }
    }
    if (!hayPrograma) {
        return std::nullopt;
    }
    return args;
}

std::string ParaMostrar(const std::filesystem::path& ruta)
{
    return Cp1252AUtf8(RutaATexto(ruta));
}

// The settings, with the folders of the institution they name.
std::optional<TConfiguracion> LeeAjustes(const std::filesystem::path& programa, std::ostream& errores)
{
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
        errores << "talvori-datos: " << Cp1252AUtf8(mensaje) << '\n';
        return std::nullopt;
    }
    configuracion.Carpetas =
        CalculaCarpetas(programa, DatosAplicacionDelUsuario(), configuracion.Institucion);
    return configuracion;
}

// Every .dat of the results folder, in name order.
std::optional<std::vector<std::filesystem::path>> ExamenesDeResultados(const std::filesystem::path& carpeta,
                                                                       std::ostream& errores)
{
    std::error_code error;
    if (!std::filesystem::is_directory(carpeta, error)) {
        errores << "talvori-datos: no existe la carpeta de resultados " << ParaMostrar(carpeta) << '\n';
        return std::nullopt;
    }
    std::vector<std::filesystem::path> examenes;
    for (std::filesystem::directory_iterator it(carpeta, error), fin; !error && it != fin;
         it.increment(error)) {
        if (it->is_regular_file(error) && MayusculasCp1252(RutaATexto(it->path().extension())) == ".DAT") {
            examenes.push_back(it->path());
        }
    }
    std::sort(examenes.begin(), examenes.end());
    return examenes;
}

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
    TPermuta hoja;
    hoja.setClave(configuracion.Clave());
    hoja.setCantOpciones(configuracion.CantOpciones);
    hoja.setOpcionesRigidas(configuracion.OpcionesRigidas);
    hoja.setVersiones(configuracion.Versiones);
    if (!hoja.LeeExamen(examen)) {
        throw ErrorTalvori(Utf8ACp1252("no es un archivo de examen que se pueda leer"));
    }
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
    const auto args = LeeArgumentos(argumentos);
    if (!args) {
        errores << "uso: talvori-datos califica CARPETA_PROGRAMA [EXAMEN.dat ...] [--fecha DD/MM/AAAA] "
                   "[--utf8]\n";
        return SalidaUsoIncorrecto;
    }
    std::optional<TConfiguracion> configuracion;
    std::vector<std::filesystem::path> examenes = args->examenes;
    try {
        configuracion = LeeAjustes(args->programa, errores);
        if (!configuracion) {
            return SalidaError;
        }
        if (examenes.empty()) {
            auto encontrados = ExamenesDeResultados(configuracion->Carpetas.CarpetaResultados, errores);
            if (!encontrados) {
                return SalidaError;
            }
            examenes = std::move(*encontrados);
        }
    } catch (const ErrorTalvori& error) {
        errores << "talvori-datos: " << Cp1252AUtf8(error.what()) << '\n';
        return SalidaError;
    }
    int fallas = 0;
    salida << EncabezadoSalida << '\n';
    for (const auto& examen : examenes) {
        try {
            // The day the exam was last saved, as the results screen would have dated it then: an
            // office may grade collected files days later.
            const std::string fecha =
                args->fecha.value_or(FechaDeModificacion(examen).value_or(FechaDeHoy()));
            const std::string linea = CalificaExamen(examen, *configuracion, fecha);
            salida << (args->utf8 ? Cp1252AUtf8(linea) : linea) << '\n';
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
