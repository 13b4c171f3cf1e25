/*
 * Reads a sources folder's manifest, a CSV file that maps each source file to the file it becomes
 * in the program folder, and classifies each destination by name. LeeManifiesto loads and parses
 * the CSV, checks the title row, then screens each row in order: field count, encoding, source
 * path, destination class and duplicate destination. A failing row becomes a Hallazgo with its
 * line and is skipped, so the good rows are still returned. ClaseDeDestino and NombreEnDatos are
 * also used on their own by callers.
 */
#include "tools/ManifiestoFuentes.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/sources/RegistrosCsv.h"
#include "core/sources/TextoFuente.h"

#include <algorithm>
#include <set>

namespace talvori {

namespace {

// Messages are written in UTF-8 here and stored in Windows-1252, as findings are.
std::string T(std::string_view utf8)
{
    return Utf8ACp1252(utf8);
}

// Only ASCII letters change; bytes from 0x80 up stay as they are.
std::string Minusculas(std::string texto)
{
    for (char& c : texto) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return texto;
}

// A single name with no folder separator of either kind; "." is refused as well.
bool NombreSimple(const std::string& nombre)
{
    return NombreDeDatosSeguro(nombre) && nombre.find_first_of("/\\") == std::string::npos && nombre != ".";
}

// A source path inside the sources folder: relative, no "..", "/" between folders.
bool FuenteSegura(const std::string& fuente)
{
    // Forward slashes are allowed, so a source may sit in a subfolder.
    return NombreDeDatosSeguro(fuente) && fuente.find('\\') == std::string::npos;
}

} // namespace

std::string ExtensionEnMinusculas(const std::string& nombre)
{
    // The last dot wins: "foto.final.JPG" gives ".jpg", and "LEEME" gives "".
    const std::size_t punto = nombre.rfind('.');
    return punto == std::string::npos ? std::string() : Minusculas(nombre.substr(punto));
}

std::optional<ClaseDestino> ClaseDeDestino(const std::string& destino)
{
    // Compared in small letters, so "VARDEKS1.EXF" is accepted too.
    if (Minusculas(destino) == "vardeks1.exf") {
        return ClaseDestino::Configuracion;
    }
    // The prefix may have any case ("Datos/", "DATOS/"). The rest must be one plain name, so
    // "Datos/sub/a.txt" is refused.
    if (Minusculas(destino.substr(0, 6)) != "datos/" || !NombreSimple(destino.substr(6))) {
        return std::nullopt;
    }
    const std::string nombre = Minusculas(NombreEnDatos(destino));
    // The two help texts and the pictures' descriptions ("IM3_JPG.txt") are read as plain text.
    if (ExtensionEnMinusculas(nombre) == ".txt") {
        return ClaseDestino::Ayuda;
    }
    // Any other extension, or none, counts as Cifrado.
    static const std::set<std::string> Medios = {".jpg", ".jpeg", ".bmp", ".wav", ".png"};
    return Medios.contains(ExtensionEnMinusculas(nombre)) ? ClaseDestino::Medio : ClaseDestino::Cifrado;
}

std::string NombreEnDatos(const std::string& destino)
{
    // Gives "" when nothing follows the six-character prefix.
    return destino.size() > 6 ? destino.substr(6) : std::string();
}

std::vector<EntradaManifiesto> LeeManifiesto(const std::filesystem::path& fuentes,
                                             std::vector<Hallazgo>& hallazgos)
{
    const std::string archivo = ArchivoManifiesto;
    // Each finding carries the manifest's name, the line and the message in Windows-1252.
    const auto falla = [&](int linea, const std::string& textoUtf8) {
        hallazgos.push_back({archivo, linea, T(textoUtf8)});
    };
    std::string contenido;
    try {
        contenido = LeeArchivoCompleto(fuentes / archivo);
    } catch (const ErrorTalvori&) {
        falla(0, "no se encuentra el manifiesto: la carpeta de fuentes debe tener " + archivo +
                     " con el renglón de títulos «" + TitulosManifiesto + "» y un renglón por archivo");
        return {};
    }
    // The byte order mark is removed first, so the first title compares cleanly.
    const TablaCsv tabla = LeeRegistrosCsv(SinMarcaDeOrden(contenido), ',');
    // The titles are trimmed and compared in capitals, so " Fuente , DESTINO " passes. A bad title
    // row stops the whole reading.
    if (tabla.registros.empty() || tabla.registros.front().campos.size() != 2 ||
        MayusculasAscii(Recorta(tabla.registros.front().campos[0])) != "FUENTE" ||
        MayusculasAscii(Recorta(tabla.registros.front().campos[1])) != "DESTINO") {
        falla(1, std::string("el primer renglón debe ser «") + TitulosManifiesto + "»");
        return {};
    }
    std::vector<EntradaManifiesto> entradas;
    std::set<std::string> destinos;
    for (std::size_t r = 1; r < tabla.registros.size(); ++r) {
        const RegistroCsv& registro = tabla.registros[r];
        if (registro.campos.size() != 2) {
            falla(registro.linea, "cada renglón lleva dos campos: fuente,destino");
            continue;
        }
        // A name that is not valid UTF-8, or that holds a character Windows-1252 lacks, rejects
        // the row.
        const ConversionUtf8 fuente = Utf8ACp1252Exacto(Recorta(registro.campos[0]));
        ConversionUtf8 destino = Utf8ACp1252Exacto(Recorta(registro.campos[1]));
        if (fuente.falla != FallaUtf8::Ninguna || destino.falla != FallaUtf8::Ninguna) {
            falla(registro.linea, "los nombres deben ser UTF-8 con caracteres de Windows-1252");
            continue;
        }
        // Only the destination has its backslashes turned to "/": "Datos\foto.jpg" becomes
        // "Datos/foto.jpg". A backslash in the source still fails FuenteSegura.
        std::replace(destino.texto.begin(), destino.texto.end(), '\\', '/');
        if (!FuenteSegura(fuente.texto)) {
            falla(registro.linea,
                  "la fuente «" + Recorta(registro.campos[0]) +
                      "» debe ser un archivo dentro de la carpeta de fuentes (sin «..» ni ruta "
                      "absoluta)");
            continue;
        }
        const auto clase = ClaseDeDestino(destino.texto);
        if (!clase) {
            falla(registro.linea,
                  "el destino «" + Recorta(registro.campos[1]) +
                      "» debe ser vardeks1.exf o Datos/NOMBRE (un archivo de la carpeta Datos)");
            continue;
        }
        // Destinations are compared in capitals, so "Datos/a.txt" and "DATOS/A.TXT" clash. The
        // first row keeps the destination and each later one is reported.
        if (!destinos.insert(MayusculasCp1252(destino.texto)).second) {
            falla(registro.linea, "el destino «" + Recorta(registro.campos[1]) + "» ya está en otro renglón");
            continue;
        }
        entradas.push_back({fuente.texto, destino.texto, registro.linea, *clase});
    }
    // Reported at the last record's line. The accepted entries are still returned. The title check
    // above ensures there is at least one record.
    if (!tabla.comillasCerradas) {
        falla(tabla.registros.back().linea, "unas comillas «\"» se abren y no se cierran");
    }
    return entradas;
}

} // namespace talvori
