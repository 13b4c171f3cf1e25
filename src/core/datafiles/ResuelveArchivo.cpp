/*
 * Turns Windows-1252 data file names into paths inside a folder. A name is checked to stay inside
 * the folder, then split at either slash. Each component is resolved in turn, exactly first and
 * then by upper-cased comparison with the folder's entries. The path built so far becomes the
 * folder for the next component.
 */
#include "core/datafiles/ResuelveArchivo.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"

#include <vector>

namespace talvori {

namespace {

// Empty components are dropped, so "a//b\" gives "a","b". Because the loop runs while inicio <=
// size, an empty name or a trailing separator ends through the npos break.
std::vector<std::string_view> Componentes(std::string_view nombre)
{
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    while (inicio <= nombre.size()) {
        const std::size_t fin = nombre.find_first_of("\\/", inicio);
        const std::size_t largo = (fin == std::string_view::npos ? nombre.size() : fin) - inicio;
        if (largo > 0) {
            partes.push_back(nombre.substr(inicio, largo));
        }
        if (fin == std::string_view::npos) {
            break;
        }
        inicio = fin + 1;
    }
    return partes;
}

std::filesystem::path BuscaSinMayusculas(const std::filesystem::path& carpeta, std::string_view parte)
{
    const std::filesystem::path exacta = carpeta / TextoARuta(parte);
    std::error_code error;
    if (std::filesystem::exists(exacta, error)) {
        return exacta;
    }
    const std::string buscado = MayusculasCp1252(parte);
    // A folder that cannot be listed ends the search quietly. The first entry whose upper-cased
    // name matches wins, in directory listing order.
    for (std::filesystem::directory_iterator it(carpeta, error), fin; !error && it != fin;
         it.increment(error)) {
        if (MayusculasCp1252(RutaATexto(it->path().filename())) == buscado) {
            return it->path();
        }
    }
    // With no match, the joined path is returned even though it does not exist, and later
    // components are joined under it unchanged.
    return exacta;
}

} // namespace

std::string RutaATexto(const std::filesystem::path& ruta)
{
#ifdef _WIN32
    const std::u8string utf8 = ruta.u8string();
    return Utf8ACp1252(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
#else
    return Utf8ACp1252(ruta.native());
#endif
}

std::filesystem::path TextoARuta(std::string_view texto)
{
    const std::string utf8 = Cp1252AUtf8(texto);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool NombreDeDatosSeguro(std::string_view nombre)
{
    // A ":" anywhere is refused, which also rules out drive prefixes.
    if (nombre.empty() || nombre.front() == '\\' || nombre.front() == '/' ||
        nombre.find(':') != std::string_view::npos) {
        return false;
    }
    const auto partes = Componentes(nombre);
    if (partes.empty()) {
        return false;
    }
    for (const std::string_view parte : partes) {
        // Only an exact ".." is refused: "." and "..x" pass.
        if (parte == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path ResuelveArchivo(const std::filesystem::path& carpeta, std::string_view nombre)
{
    if (!NombreDeDatosSeguro(nombre)) {
        throw ErrorTalvori(Utf8ACp1252("El nombre de archivo '") + std::string(nombre) +
                           Utf8ACp1252("' no es válido: debe estar dentro de la carpeta de datos"));
    }
    std::filesystem::path ruta = carpeta;
    for (const std::string_view parte : Componentes(nombre)) {
        ruta = BuscaSinMayusculas(ruta, parte);
    }
    return ruta;
}

} // namespace talvori
