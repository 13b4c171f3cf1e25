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

#include <fstream>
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

// Writes a CSV table to a file, replacing it only once it is whole; false after naming the failure.
template <typename Escribe>
bool GrabaTabla(const std::filesystem::path& archivo, Escribe escribe, std::ostream& errores)
{
    std::ostringstream texto;
    escribe(texto);
    try {
        GrabaArchivoAtomico(archivo, texto.str());
        return true;
    } catch (const ErrorTalvori& error) {
        errores << "talvori-datos: no se pudo escribir " << ParaMostrar(archivo) << ": "
                << Cp1252AUtf8(error.what()) << '\n';
        return false;
    }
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
    const SeleccionAnalisis seleccion =
        SeleccionaParaAnalisis(CatalogaExamenes(*lectura, "analizar", errores), conInconclusos);

    TablasDeCalificacion tablas(lectura->configuracion);
    AnalisisReactivos analisis;
    DatosInforme datos{lectura->configuracion.Institucion, FechaDeHoy(), 0, seleccion.noLeidos};
    // One exam file at a time: only the counts of the analysis outlive it.
    for (const auto& examen : seleccion.examenes) {
        try {
            const TPermuta hoja = LeeHojaExamen(examen, lectura->configuracion);
            const NormasExamen& normas = tablas.Normas(hoja.TipoExamen());
            // The norms were found, so the exam type is a line number of the type table.
            analisis.Agrega(EnteroObligatorio(hoja.TipoExamen()), normas, hoja);
            ++datos.Analizados;
        } catch (const ErrorTalvori& error) {
            errores << "talvori-datos: no se puede analizar " << ParaMostrar(examen) << ": "
                    << Cp1252AUtf8(error.what()) << '\n';
            ++datos.NoLeidos;
        }
    }

    if (datos.Analizados == 0 && datos.NoLeidos > 0) {
        // Not one file could be read: a report of nothing would only replace a good one.
        errores << "talvori-datos: ningún examen se pudo analizar; no se escribió nada\n";
        return SalidaError;
    }
    std::vector<ResumenTipo> tipos = analisis.Resultados();
    for (ResumenTipo& tipo : tipos) {
        tipo.Nombre = tablas.Nombre(tipo.Tipo);
    }
    EscribeTablaAnalisis(salida, tipos, utf8);
    for (const ResumenTipo& tipo : tipos) {
        errores << LineaResumenTipo(tipo) << '\n';
    }
    errores << LineaSeleccion(seleccion, datos.Analizados) << '\n';
    salida.flush();
    if (!salida) {
        errores << "talvori-datos: no se pudo escribir la salida\n";
        return SalidaError;
    }
    bool grabadas = true;
    if (extra.opciones) {
        grabadas &= GrabaTabla(
            *extra.opciones, [&](std::ostream& csv) { EscribeTablaOpciones(csv, tipos); }, errores);
    }
    if (extra.resumen) {
        grabadas &= GrabaTabla(
            *extra.resumen, [&](std::ostream& csv) { EscribeResumenAnalisis(csv, tipos, utf8); }, errores);
    }
    if (!grabadas) {
        return SalidaError;
    }
    if (informe) {
        try {
            GrabaArchivoAtomico(*informe, InformeAnalisisHtml(tipos, datos));
        } catch (const ErrorTalvori& error) {
            errores << "talvori-datos: no se pudo escribir el informe " << ParaMostrar(*informe) << ": "
                    << Cp1252AUtf8(error.what()) << '\n';
            return SalidaError;
        }
    }
    if (libro && !GrabaLibroAnalisis(*libro, tipos, seleccion, datos.Analizados, errores)) {
        return SalidaError;
    }
    return datos.NoLeidos > 0 ? SalidaError : 0;
}

} // namespace talvori
