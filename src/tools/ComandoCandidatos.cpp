/*
 * Adds the candidates of an office's CSV list to the candidate file named by the program's
 * settings, or to the one in the folder given with --destino. LeePedido checks the arguments.
 * Carga then reads the settings, loads the two lists named by the registration rules and reads the
 * existing records. It hands the list, the rules, the existing fichas and today's short date to
 * CargaCandidatos. Each problem found is printed on errores, and the accepted records are appended
 * and the whole file written again. An ErrorTalvori raised anywhere in Carga is caught in
 * ComandoCandidatos and ends with exit 1.
 */
#include "tools/ComandoCandidatos.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Fechas.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TLista.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/CargaCandidatos.h"
#include "tools/LecturaExamenes.h"

#include <chrono>
#include <optional>
#include <ostream>

namespace talvori {

namespace {

constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;
constexpr const char* ArchivoFichas = "vardeks2.exf";

struct PedidoCandidatos
{
    std::filesystem::path lista;
    std::filesystem::path programa;
    std::optional<std::filesystem::path> destino;
    bool omiteErrores = false;
};

// --programa and --destino are each accepted once and only with a following value. A repeat, or a
// flag as the last argument, falls to the "--" branch and is rejected. --omite-errores may repeat,
// and a second plain argument is also rejected.
std::optional<PedidoCandidatos> LeePedido(const std::vector<std::string>& argumentos)
{
    PedidoCandidatos pedido;
    bool hayLista = false;
    bool hayPrograma = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        const bool conValor = i + 1 < argumentos.size();
        if (argumento == "--programa" && conValor && !hayPrograma) {
            pedido.programa = argumentos[++i];
            hayPrograma = true;
        } else if (argumento == "--destino" && conValor && !pedido.destino) {
            pedido.destino = argumentos[++i];
        } else if (argumento == "--omite-errores") {
            pedido.omiteErrores = true;
        } else if (argumento.starts_with("--") || hayLista) {
            return std::nullopt;
        } else {
            pedido.lista = argumento;
            hayLista = true;
        }
    }
    if (!hayLista || !hayPrograma) {
        return std::nullopt;
    }
    return pedido;
}

// The list linked to a record field, loaded; empty when the field links none.
void CargaLista(TLista& lista, const TConfiguracion& configuracion, const std::string& enlace)
{
    // The key is set even when no list is loaded.
    lista.setClave(configuracion.Clave());
    // Both "-" and an empty name mean that the field links no list, and the list stays empty.
    if (enlace != "-" && !enlace.empty()) {
        lista.Carga(ResuelveArchivo(configuracion.Carpetas.CarpetaDatos, enlace));
    }
}

Lineas LeeFichas(const std::filesystem::path& archivo, const TConfiguracion& configuracion)
{
    std::error_code error;
    // A file that does not exist, or whose existence cannot be checked, counts as holding no
    // records, so the first load creates it.
    if (!std::filesystem::exists(archivo, error)) {
        return {};
    }
    Lineas lineas;
    if (configuracion.EncriptaFichas) {
        LeeEncriptado(archivo, configuracion.Clave(), lineas);
    } else {
        lineas = LeeLineasPlanas(archivo);
    }
    return lineas;
}

void GrabaFichas(const std::filesystem::path& archivo, const TConfiguracion& configuracion,
                 const Lineas& lineas)
{
    std::error_code error;
    // The result of create_directories is ignored, because a folder that cannot be made makes the
    // write below raise ErrorTalvori.
    std::filesystem::create_directories(archivo.parent_path(), error); // a failure shows in the write
    if (configuracion.EncriptaFichas) {
        GrabaEncriptado(archivo, configuracion.Clave(), lineas);
    } else {
        GrabaLineasPlanas(archivo, lineas);
    }
}

Lineas FichasDe(const Lineas& registros)
{
    Lineas fichas;
    fichas.reserve(registros.size());
    for (const std::string& registro : registros) {
        // The ficha is the first comma-separated field, or the whole line when it has no comma.
        fichas.push_back(registro.substr(0, registro.find(',')));
    }
    return fichas;
}

int Carga(const PedidoCandidatos& pedido, std::ostream& salida, std::ostream& errores)
{
    const auto configuracion = LeeAjustes(pedido.programa, errores);
    // Without settings there is nothing to load, so the command stops before touching the
    // candidate file.
    if (!configuracion) {
        return SalidaError;
    }
    TLista lista1;
    TLista lista2;
    // The rules are made with both lists and give the file names from which the lists are loaded
    // next.
    const ReglasDeLista reglas = ReglasDeLaConfiguracion(*configuracion, lista1, lista2);
    CargaLista(lista1, *configuracion, reglas.archivoLista1);
    CargaLista(lista2, *configuracion, reglas.archivoLista2);

    const std::filesystem::path archivo =
        ResuelveArchivo(pedido.destino.value_or(configuracion->Carpetas.CarpetaFichas), ArchivoFichas);
    Lineas registros = LeeFichas(archivo, *configuracion);
    const CandidatosCargados cargados =
        CargaCandidatos(LeeListaCandidatos(LeeArchivoCompleto(pedido.lista)), reglas, FichasDe(registros),
                        FechaCorta(std::chrono::system_clock::now()));
    for (const ProblemaCandidato& problema : cargados.problemas) {
        // Each problem is printed as "LISTA.csv:4:FIELD: description"; when the problem has no
        // field, the line reads "LISTA.csv:4: description".
        errores << ParaMostrar(pedido.lista) << ':' << problema.linea << ':'
                << (problema.campo.empty() ? std::string() : Cp1252AUtf8(problema.campo) + ":") << ' '
                << Cp1252AUtf8(problema.descripcion) << '\n';
    }
    // Without --omite-errores, a single problem stops the load before the candidate file is
    // written.
    if (!cargados.problemas.empty() && !pedido.omiteErrores) {
        errores << "talvori-datos: la lista tiene " << cargados.problemas.size()
                << (cargados.problemas.size() == 1 ? " problema" : " problemas")
                << "; no se cargó ningún candidato (--omite-errores carga las líneas correctas)\n";
        return SalidaError;
    }
    // New records go after the existing ones, and the whole file is written back, not only the new
    // lines.
    registros.insert(registros.end(), cargados.registros.begin(), cargados.registros.end());
    // With no accepted record the file is left untouched, so a missing file stays missing, yet the
    // message still reports 0 loaded.
    if (!cargados.registros.empty()) {
        GrabaFichas(archivo, *configuracion, registros);
    }
    salida << "talvori-datos: " << cargados.registros.size()
           << (cargados.registros.size() == 1 ? " candidato cargado en " : " candidatos cargados en ")
           << ParaMostrar(archivo) << '\n';
    return 0;
}

} // namespace

int ComandoCandidatos(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    const auto pedido = LeePedido(argumentos);
    if (!pedido) {
        errores << "uso: talvori-datos candidatos LISTA.csv --programa CARPETA_PROGRAMA [--destino CARPETA] "
                   "[--omite-errores]\n";
        return SalidaUsoIncorrecto;
    }
    // Errors from reading the settings, the lists, the candidate file or the write all arrive here
    // as ErrorTalvori.
    try {
        return Carga(*pedido, salida, errores);
    } catch (const ErrorTalvori& error) {
        errores << "talvori-datos: " << Cp1252AUtf8(error.what()) << "; no se cargó ningún candidato\n";
        return SalidaError;
    }
}

} // namespace talvori
