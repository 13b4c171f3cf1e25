#include "tools/ComandoAnaliza.h"

#include "core/analysis/AnalisisReactivos.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/Calificador.h"
#include "core/exam/TPermuta.h"
#include "core/results/DatosResultado.h"
#include "tools/InformeAnalisis.h"
#include "tools/LecturaExamenes.h"
#include "tools/LibroAnalisis.h"
#include "tools/SeleccionAnalisis.h"
#include "tools/TablaAnalisis.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace talvori {

namespace {

constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;

// The score tables, read once for the whole run. A table that cannot be read fails every exam with
// its message, as grading each exam would.
class TablasDeCalificacion final
{
public:
    explicit TablasDeCalificacion(const TConfiguracion& configuracion)
    {
        const auto& datos = configuracion.Carpetas.CarpetaDatos;
        try {
            LeeEncriptado(ResuelveArchivo(datos, "vardeks3.exf"), configuracion.Clave(), m_tipos);
            LeeEncriptado(ResuelveArchivo(datos, "vardeks7.exf"), configuracion.Clave(), m_secciones);
        } catch (const ErrorTalvori& error) {
            m_error = error.what();
        }
    }

    // The norms and sections of an exam type; raises the ErrorTalvori that grading would raise.
    const NormasExamen& Normas(const std::string& tipoExamen)
    {
        if (m_error) {
            throw ErrorTalvori(*m_error);
        }
        auto hallado = m_normas.find(tipoExamen);
        if (hallado == m_normas.end()) {
            NormasPorTipo entrada;
            try {
                entrada.normas = Calificador::LeeNormas(m_tipos, m_secciones, tipoExamen);
            } catch (const ErrorTalvori& error) {
                entrada.error = error.what();
            }
            hallado = m_normas.emplace(tipoExamen, std::move(entrada)).first;
        }
        if (!hallado->second.normas) {
            throw ErrorTalvori(hallado->second.error);
        }
        return *hallado->second.normas;
    }

    // The name of exam type `tipo` (field 1 of its line), or "" when it only repeats the number.
    std::string Nombre(int tipo) const
    {
        if (tipo < 1 || static_cast<std::size_t>(tipo) > m_tipos.size()) {
            return {};
        }
        const std::string& linea = m_tipos[static_cast<std::size_t>(tipo) - 1];
        const std::string nombre = linea.substr(0, linea.find(','));
        return nombre == std::to_string(tipo) ? std::string() : nombre;
    }

private:
    struct NormasPorTipo
    {
        std::optional<NormasExamen> normas;
        std::string error;
    };

    Lineas m_tipos;
    Lineas m_secciones;
    std::optional<std::string> m_error;
    std::map<std::string, NormasPorTipo> m_normas; // by the exam type as the exam file writes it
};

// The analysis of the exams counted so far. The message of each exam that cannot be analysed is
// kept apart, so that it follows the messages of the reading as if counting came after it.
class ConteoDeExamenes final
{
public:
    explicit ConteoDeExamenes(TablasDeCalificacion& tablas) : m_tablas(tablas) {}

    void Cuenta(const std::string& examen, const TPermuta& hoja)
    {
        try {
            const NormasExamen& normas = m_tablas.Normas(hoja.TipoExamen());
            // The norms were found, so the exam type is a line number of the type table.
            m_analisis.Agrega(EnteroObligatorio(hoja.TipoExamen()), normas, hoja);
            ++m_analizados;
        } catch (const ErrorTalvori& error) {
            Falla(examen, error);
        }
    }

    void Falla(const std::string& examen, const ErrorTalvori& error)
    {
        m_mensajes << "talvori-datos: no se puede analizar " << ParaMostrar(examen) << ": "
                   << Cp1252AUtf8(error.what()) << '\n';
        ++m_fallidos;
    }

    // Forgets every exam counted.
    void Reinicia()
    {
        m_analisis = AnalisisReactivos();
        m_mensajes.str({});
        m_analizados = 0;
        m_fallidos = 0;
    }

    const AnalisisReactivos& Analisis() const { return m_analisis; }
    std::string Mensajes() const { return m_mensajes.str(); }
    long long Analizados() const { return m_analizados; }
    long long Fallidos() const { return m_fallidos; }

private:
    TablasDeCalificacion& m_tablas;
    AnalisisReactivos m_analisis;
    std::ostringstream m_mensajes;
    long long m_analizados = 0;
    long long m_fallidos = 0;
};

// The files of --opciones and --resumen, taken out of the arguments; false when one lacks its
// file or comes twice.
struct ArchivosExtra
{
    std::optional<std::filesystem::path> opciones;
    std::optional<std::filesystem::path> resumen;
};

bool SeparaArchivosExtra(std::vector<std::string>& argumentos, ArchivosExtra& extra)
{
    std::vector<std::string> restantes;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        auto* destino = argumentos[i] == "--opciones"  ? &extra.opciones
                        : argumentos[i] == "--resumen" ? &extra.resumen
                                                       : nullptr;
        if (destino == nullptr) {
            restantes.push_back(argumentos[i]);
            continue;
        }
        if (*destino || i + 1 >= argumentos.size()) {
            return false;
        }
        *destino = argumentos[++i];
    }
    argumentos = std::move(restantes);
    return true;
}

// Whether two paths name one file, as far as resolving them tells.
bool MismoArchivo(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code errorA;
    std::error_code errorB;
    const auto canonicaA = std::filesystem::weakly_canonical(a, errorA);
    const auto canonicaB = std::filesystem::weakly_canonical(b, errorB);
    return errorA || errorB ? a.lexically_normal() == b.lexically_normal() : canonicaA == canonicaB;
}

// The files of a run, written side by side: writing a file safely is mostly waiting for the disk.
// Each replaces its file only once it is whole. A file named for two outputs is written by each
// in turn, in the order asked, as ever; failures are told in the order the files were asked for.
class GrabacionesDeAnalisis final
{
public:
    // `nombre` names the output in a failure ("" for a table, "el informe " for the report).
    void Agrega(std::filesystem::path archivo, std::string nombre, std::function<std::string()> contenido)
    {
        m_grabaciones.push_back({std::move(archivo), std::move(nombre), std::move(contenido), {}});
    }

    // Starts every file that shares its name with no other; the rest wait for Espera.
    void Inicia()
    {
        for (Grabacion& grabacion : m_grabaciones) {
            const bool compartido =
                std::any_of(m_grabaciones.begin(), m_grabaciones.end(), [&](const Grabacion& otra) {
                    return &otra != &grabacion && MismoArchivo(otra.archivo, grabacion.archivo);
                });
            grabacion.falla = std::async(compartido ? std::launch::deferred : std::launch::async,
                                         [&grabacion] { return Graba(grabacion); });
        }
    }

    // Waits for every file and names each that could not be written; false if any.
    bool Espera(std::ostream& errores)
    {
        bool todas = true;
        for (Grabacion& grabacion : m_grabaciones) {
            const std::string falla = grabacion.falla.get();
            if (!falla.empty()) {
                errores << "talvori-datos: no se pudo escribir " << grabacion.nombre
                        << ParaMostrar(grabacion.archivo) << ": " << falla << '\n';
                todas = false;
            }
        }
        return todas;
    }

private:
    struct Grabacion
    {
        std::filesystem::path archivo;
        std::string nombre;
        std::function<std::string()> contenido;
        std::future<std::string> falla; // why the file could not be written (UTF-8), "" when written
    };

    static std::string Graba(const Grabacion& grabacion)
    {
        try {
            GrabaArchivoAtomico(grabacion.archivo, grabacion.contenido());
            return {};
        } catch (const ErrorTalvori& error) {
            return Cp1252AUtf8(error.what());
        }
    }

    // A list that never grows once started: the tasks hold their entries.
    std::vector<Grabacion> m_grabaciones;
};

// What writing a text table into a string gives.
template <typename Escribe> std::function<std::string()> TextoDe(Escribe escribe)
{
    return [escribe] {
        std::ostringstream texto;
        escribe(texto);
        return std::move(texto).str();
    };
}

} // namespace

int ComandoAnaliza(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    std::optional<std::filesystem::path> informe;
    std::vector<std::string> resto = argumentos;
    ArchivosExtra extra;
    const bool extraBien = SeparaArchivosExtra(resto, extra);
    std::optional<std::filesystem::path> libro;
    bool conInconclusos = false;
    auto pedido =
        extraBien ? LeePedidoExamenes(resto, &informe, nullptr, &libro, &conInconclusos) : std::nullopt;
    if (!pedido) {
        errores << "uso: talvori-datos analiza CARPETA_PROGRAMA [EXAMEN.dat ...] [--html INFORME.html] "
                   "[--opciones OPCIONES.csv] [--resumen RESUMEN.csv] [--xlsx LIBRO.xlsx] "
                   "[--con-inconclusos] [--utf8]\n";
        return SalidaUsoIncorrecto;
    }
    const bool utf8 = pedido->utf8;
    const auto lectura = PreparaLectura(std::move(*pedido), errores);
    if (!lectura || !TablasLegibles(lectura->configuracion, errores)) {
        return SalidaError;
    }
    // Each sheet is counted as it is read, so that every file is read once. Only when a later copy
    // of a candidate's exam replaces one already counted is the final selection counted again.
    TablasDeCalificacion tablas(lectura->configuracion);
    ConteoDeExamenes conteo(tablas);
    const CatalogoExamenes catalogo = CatalogaExamenes(
        *lectura, "analizar", errores, [&](const ExamenCatalogado& examen, const TPermuta& hoja) {
            if (EntraEnAnalisis(examen.estado, conInconclusos)) {
                conteo.Cuenta(examen.ruta, hoja);
            }
        });
    const SeleccionAnalisis seleccion = SeleccionaParaAnalisis(catalogo, conInconclusos);
    if (catalogo.reemplazados > 0) {
        conteo.Reinicia();
        for (const auto& examen : seleccion.examenes) {
            try {
                conteo.Cuenta(examen, LeeHojaExamen(examen, lectura->configuracion));
            } catch (const ErrorTalvori& error) {
                conteo.Falla(examen, error);
            }
        }
    }
    errores << conteo.Mensajes();
    DatosInforme datos{lectura->configuracion.Institucion, FechaDeHoy(), conteo.Analizados(),
                       seleccion.noLeidos + conteo.Fallidos()};

    if (datos.Analizados == 0 && datos.NoLeidos > 0) {
        // Not one file could be read: a report of nothing would only replace a good one.
        errores << "talvori-datos: ningún examen se pudo analizar; no se escribió nada\n";
        return SalidaError;
    }
    std::vector<ResumenTipo> tipos = conteo.Analisis().Resultados();
    for (ResumenTipo& tipo : tipos) {
        tipo.Nombre = tablas.Nombre(tipo.Tipo);
    }
    // The files are made and written while the table goes out: the report takes longest to lay
    // out, and each safe write mostly waits for the disk.
    GrabacionesDeAnalisis grabaciones;
    if (extra.opciones) {
        grabaciones.Agrega(*extra.opciones, "",
                           TextoDe([&tipos](std::ostream& csv) { EscribeTablaOpciones(csv, tipos); }));
    }
    if (extra.resumen) {
        grabaciones.Agrega(*extra.resumen, "", TextoDe([&tipos, utf8](std::ostream& csv) {
            EscribeResumenAnalisis(csv, tipos, utf8);
        }));
    }
    if (informe) {
        grabaciones.Agrega(*informe, "el informe ",
                           [&tipos, &datos] { return InformeAnalisisHtml(tipos, datos); });
    }
    grabaciones.Inicia();
    EscribeTablaAnalisis(salida, tipos, utf8);
    for (const ResumenTipo& tipo : tipos) {
        errores << LineaResumenTipo(tipo) << '\n';
    }
    errores << LineaSeleccion(seleccion, datos.Analizados) << '\n';
    salida.flush();
    const bool salidaEscrita = static_cast<bool>(salida);
    if (!salidaEscrita) {
        errores << "talvori-datos: no se pudo escribir la salida\n";
    }
    if (!grabaciones.Espera(errores) || !salidaEscrita) {
        return SalidaError;
    }
    if (libro && !GrabaLibroAnalisis(*libro, tipos, seleccion, datos.Analizados, errores)) {
        return SalidaError;
    }
    return datos.NoLeidos > 0 ? SalidaError : 0;
}

} // namespace talvori
