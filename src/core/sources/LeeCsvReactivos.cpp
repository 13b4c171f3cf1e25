/*
 * Reads questions from CSV text as a spreadsheet saves it. The text is first made UTF-8 and split
 * into records using the delimiter found in it. The first record maps column titles to positions
 * through LeeTitulos. Each later record becomes a ReactivoFuente whose cells are trimmed and
 * escaped as HTML. A record with no question or no right answer becomes a fault and is skipped,
 * while empty wrong-answer cells are simply left out.
 */
#include "core/sources/LeeCsvReactivos.h"

#include "core/datafiles/Cp1252.h"
#include "core/sources/RegistrosCsv.h"
#include "core/sources/TextoFuente.h"

#include <map>
#include <optional>

namespace talvori {

namespace {

bool EsUtf8Valido(std::string_view texto)
{
    // A text that is valid UTF-8 converts into Windows-1252 with at most characters it lacks.
    const ConversionUtf8 conversion = Utf8ACp1252Exacto(texto);
    // Only a malformed byte sequence means the text is not UTF-8; characters that Windows-1252
    // lacks do not.
    return conversion.falla != FallaUtf8::SecuenciaInvalida;
}

// A column title as the reader compares it: capitals, without blanks or the accent of "estímulo".
std::string TituloNormal(const std::string& titulo)
{
    std::string normal = MayusculasAscii(Recorta(titulo));
    // Both letter-case forms of the accented letter are replaced with I, so "Estímulo", "ESTÍMULO"
    // and "estimulo" all compare as "ESTIMULO".
    for (const std::string_view acento : {std::string_view("\xC3\xAD"), std::string_view("\xC3\x8D")}) {
        for (std::size_t p = normal.find(acento); p != std::string::npos; p = normal.find(acento)) {
            normal.replace(p, acento.size(), "I");
        }
    }
    return normal;
}

// Where each column is: pregunta, correcta, the incorrectaN in their order, estimulo.
struct Columnas
{
    std::optional<std::size_t> pregunta;
    std::optional<std::size_t> correcta;
    std::map<int, std::size_t> incorrectas;
    std::optional<std::size_t> estimulo;
};

std::optional<Columnas> LeeTitulos(const RegistroCsv& titulos, std::vector<FallaFuente>& fallas)
{
    Columnas columnas;
    for (std::size_t i = 0; i < titulos.campos.size(); ++i) {
        const std::string titulo = TituloNormal(titulos.campos[i]);
        if (titulo == "PREGUNTA") {
            columnas.pregunta = i;
        } else if (titulo == "CORRECTA") {
            columnas.correcta = i;
        } else if (titulo == "ESTIMULO") {
            columnas.estimulo = i;
        } else if (titulo.starts_with("INCORRECTA") && titulo.size() > 10 && titulo.size() <= 12 &&
                   titulo.find_first_not_of("0123456789", 10) == std::string::npos) {
            columnas.incorrectas[std::stoi(titulo.substr(10))] = i;
        }
    }
    std::string faltan;
    if (!columnas.pregunta) {
        faltan += " pregunta";
    }
    if (!columnas.correcta) {
        faltan += " correcta";
    }
    // incorrecta1 to incorrecta3 are required; higher numbers are optional. All missing titles are
    // listed in a single fault.
    for (int n = 1; n <= 3; ++n) {
        if (!columnas.incorrectas.contains(n)) {
            faltan += " incorrecta" + std::to_string(n);
        }
    }
    if (!faltan.empty()) {
        fallas.push_back({titulos.linea, "el renglón de títulos no tiene la columna o columnas:" + faltan +
                                             " (títulos: pregunta, correcta, incorrecta1, incorrecta2, "
                                             "incorrecta3 y, si hace falta, estimulo)"});
        return std::nullopt;
    }
    return columnas;
}

std::string Campo(const RegistroCsv& registro, std::optional<std::size_t> columna)
{
    // A record shorter than the column index, or a column that is absent such as estimulo, yields
    // an empty field instead of an out-of-range read.
    return columna && *columna < registro.campos.size() ? Recorta(registro.campos[*columna]) : std::string();
}

// A cell's plain text as HTML; a line break inside the cell stays a line break.
std::string CeldaHtml(const std::string& celda)
{
    std::string html;
    // Escaping comes first and line breaks are replaced afterwards, so the inserted <BR> is not
    // itself escaped.
    for (const char c : EscapaHtml(celda)) {
        html += c == '\n' ? std::string("<BR>\n") : std::string(1, c);
    }
    return html;
}

} // namespace

std::string TextoCsvComoUtf8(std::string_view texto)
{
    const std::string_view sinMarca = SinMarcaDeOrden(texto);
    // A byte-order mark decides for UTF-8 even if the bytes after it are invalid. Without a mark,
    // valid UTF-8, plain ASCII included, is kept, and anything else is read as Windows-1252.
    if (sinMarca.size() != texto.size() || EsUtf8Valido(texto)) {
        return std::string(sinMarca);
    }
    return Cp1252AUtf8(texto);
}

LecturaReactivos LeeCsvReactivos(std::string_view texto)
{
    LecturaReactivos lectura;
    const std::string utf8 = TextoCsvComoUtf8(texto);
    // The delimiter, comma or semicolon, is detected on the converted text.
    const TablaCsv tabla = LeeRegistrosCsv(utf8, DelimitadorCsv(utf8));
    if (tabla.registros.empty()) {
        lectura.fallas.push_back(
            {1, "el archivo no tiene el renglón de títulos (pregunta, correcta, incorrecta1…)"});
        return lectura;
    }
    const auto columnas = LeeTitulos(tabla.registros.front(), lectura.fallas);
    if (!columnas) {
        return lectura;
    }
    // Records start at 1 to skip the titles. Faults use each record's own source line, which can
    // differ from r + 1 when a quoted cell spans lines.
    for (std::size_t r = 1; r < tabla.registros.size(); ++r) {
        const RegistroCsv& registro = tabla.registros[r];
        ReactivoFuente reactivo{registro.linea,
                                CeldaHtml(Campo(registro, columnas->pregunta)),
                                CeldaHtml(Campo(registro, columnas->correcta)),
                                {},
                                Campo(registro, columnas->estimulo)};
        // The check runs after the HTML conversion; an empty or blank cell still gives an empty
        // string.
        if (reactivo.pregunta.empty()) {
            lectura.fallas.push_back({registro.linea, "la pregunta está vacía"});
            continue;
        }
        if (reactivo.correcta.empty()) {
            lectura.fallas.push_back({registro.linea, "falta la respuesta correcta (columna correcta)"});
            continue;
        }
        // Empty wrong-answer cells are skipped, so a row may carry fewer wrong answers than
        // columns. Nothing here checks that count.
        for (const auto& [numero, columna] : columnas->incorrectas) {
            if (const std::string celda = Campo(registro, columna); !celda.empty()) {
                reactivo.incorrectas.push_back(CeldaHtml(celda));
            }
        }
        lectura.reactivos.push_back(std::move(reactivo));
    }
    // An unclosed quote is reported once, at the last record, and the questions read so far are
    // still returned.
    if (!tabla.comillasCerradas) {
        lectura.fallas.push_back(
            {tabla.registros.back().linea, "unas comillas «\"» se abren y no se cierran"});
    }
    return lectura;
}

} // namespace talvori
