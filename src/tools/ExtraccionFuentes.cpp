/*
 * Builds a sources folder from a program folder. The settings file is unscrambled with the
 * configuration key, and its C_3 key then unscrambles the data files. Help files are converted to
 * UTF-8, and media files are copied byte for byte. Each write goes through Escribe, which records
 * a "fuente,destino" CSV row in m_manifiesto and the source name in m_escritos; the manifest
 * itself is written last. Extrae refuses a target that exists and is not an empty folder, and
 * removes a folder it created itself if ExtraeTodo raises ErrorTalvori.
 */
#include "tools/ExtraccionFuentes.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TMyIniFile.h"
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"
#include "tools/CaracteresDeControl.h"
#include "tools/ManifiestoFuentes.h"
#include "tools/TablaAnalisis.h"

#include <algorithm>

namespace talvori {

namespace {

std::string T(std::string_view utf8)
{
    // Error texts are Windows-1252, so the UTF-8 literals of this file pass through here before
    // being joined to paths.
    return Utf8ACp1252(utf8);
}

std::string LineasComoUtf8(const Lineas& lineas)
{
    // Each line, the last included, ends with '\n'; no lines give an empty text.
    std::string texto;
    for (const auto& linea : lineas) {
        texto += Cp1252AUtf8(linea);
        texto.push_back('\n');
    }
    return texto;
}

// The lines of a scrambled file, or an error when the key gives control characters.
Lineas Descifra(const std::filesystem::path& ruta, std::uint16_t clave, const std::string& que)
{
    Lineas lineas;
    LeeEncriptado(ruta, clave, lineas);
    // Control characters after unscrambling mean the key does not fit the file, which is refused
    // rather than written out garbled.
    if (const int linea = PrimeraLineaConControl(lineas); linea != 0) {
        throw ErrorTalvori(RutaATexto(ruta) + T(": al descifrarlo con ") + T(que) +
                           T(" salen caracteres de control (línea ") + EnteroATexto(linea) +
                           T("): no es un archivo cifrado de este programa"));
    }
    return lineas;
}

} // namespace

ExtraccionFuentes::ExtraccionFuentes(std::filesystem::path programa, std::filesystem::path fuentes)
    : m_programa(std::move(programa)), m_fuentes(std::move(fuentes))
{}

std::vector<std::string> ExtraccionFuentes::Extrae()
{
    std::error_code error;
    // An existing file, or a folder that is not empty, is refused; an existing empty folder is
    // used as it is.
    if (std::filesystem::exists(m_fuentes, error) &&
        (!std::filesystem::is_directory(m_fuentes, error) || !std::filesystem::is_empty(m_fuentes, error))) {
        throw ErrorTalvori(
            RutaATexto(m_fuentes) +
            T(" ya existe y no es una carpeta vacía: extrae no escribe sobre fuentes que ya tiene"));
    }
    // This returns false for an existing empty folder, so cleanup after a failure never removes a
    // folder the user already had.
    const bool creada = std::filesystem::create_directories(m_fuentes, error);
    if (error) {
        throw ErrorTalvori(T("no se puede crear ") + RutaATexto(m_fuentes) + ": " + error.message());
    }
    try {
        ExtraeTodo();
    } catch (const ErrorTalvori&) {
        if (creada) {
            // The error_code overload keeps a failed cleanup from replacing the error being raised
            // again.
            std::filesystem::remove_all(m_fuentes, error);
        }
        throw;
    }
    return m_escritos;
}

void ExtraccionFuentes::ExtraeTodo()
{
    const std::filesystem::path configuracion = ResuelveArchivo(m_programa, "vardeks1.exf");
    std::error_code error;
    if (!std::filesystem::is_regular_file(configuracion, error)) {
        throw ErrorTalvori(T("no se encuentra ") + RutaATexto(configuracion) +
                           T(": PROGRAMA es la carpeta del programa, la que tiene vardeks1.exf y Datos"));
    }
    // The settings lines are unscrambled once and reused both to read the key and to write them as
    // a source.
    const Lineas ajustes = Descifra(configuracion, ClaveConfiguracion, "la clave de configuración");
    TConfiguracion config;
    LeeConfiguracion(TMyIniFile::DesdeLineas(ajustes), config);
    const std::uint16_t clave = config.Clave();
    // The manifest starts with its title row; every file written afterwards adds one row.
    m_manifiesto = std::string(TitulosManifiesto) + "\n";
    // The settings file becomes vardeks1.ini among the sources, with vardeks1.exf as its
    // destination.
    Escribe("vardeks1.ini", "vardeks1.exf", LineasComoUtf8(ajustes));

    const std::filesystem::path datos = ResuelveArchivo(m_programa, "Datos");
    std::vector<std::filesystem::path> archivos;
    // Only regular files are taken, so subfolders of Datos are skipped. A missing or unreadable
    // Datos leaves the loop empty and sets the error checked below.
    for (const auto& entrada : std::filesystem::directory_iterator(datos, error)) {
        if (entrada.is_regular_file()) {
            archivos.push_back(entrada.path());
        }
    }
    if (error) {
        throw ErrorTalvori(T("no se puede leer la carpeta ") + RutaATexto(datos) + ": " + error.message());
    }
    // Sorting fixes the order of the manifest rows and of the list returned, whatever order the
    // folder gives.
    std::sort(archivos.begin(), archivos.end());
    for (const auto& ruta : archivos) {
        const std::string nombre = RutaATexto(ruta.filename());
        const std::string destino = "Datos/" + nombre;
        const auto clase = ClaseDeDestino(destino);
        // Skipped names write nothing and add no manifest row.
        if (!clase) {
            continue; // a name no data file can have (a comma-free check is in the manifest)
        }
        switch (*clase) {
        case ClaseDestino::Configuracion:
            // Files of the settings class found in Datos are not written.
            break;
        case ClaseDestino::Ayuda:
            Escribe(destino, destino, Cp1252AUtf8(LeeArchivoCompleto(ruta)));
            break;
        case ClaseDestino::Medio:
            Escribe(destino, destino, LeeArchivoCompleto(ruta));
            break;
        case ClaseDestino::Cifrado:
            // Scrambled files become readable text with ".txt" added to the source name: Datos/x
            // is written as Datos/x.txt, with Datos/x as its destination.
            Escribe(destino + ".txt", destino,
                    LineasComoUtf8(Descifra(ruta, clave, "la clave de datos (C_3)")));
            break;
        }
    }
    // The manifest is built from Windows-1252 names and is converted to UTF-8 only when it is
    // written.
    GrabaArchivoAtomico(m_fuentes / ArchivoManifiesto, Cp1252AUtf8(m_manifiesto));
}

void ExtraccionFuentes::Escribe(const std::string& fuente, const std::string& destino,
                                const std::string& contenido)
{
    const std::filesystem::path ruta = m_fuentes / TextoARuta(fuente);
    std::error_code error;
    std::filesystem::create_directories(ruta.parent_path(), error);
    GrabaArchivoAtomico(ruta, contenido);
    // The manifest row is appended only after the file is written, so the manifest lists only
    // files that exist in the sources folder.
    m_manifiesto += CampoCsv(fuente) + "," + CampoCsv(destino) + "\n";
    m_escritos.push_back(fuente);
}

} // namespace talvori
