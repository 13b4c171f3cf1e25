/*
 * Parses the raw bytes of a CSV candidate list into titles and numbered rows. After the byte-order
 * mark is dropped and the text is split into lines, the whole file is judged UTF-8 once. Lines are
 * converted to Windows-1252 only when every line is valid UTF-8. The first non-blank line sets
 * both the titles and the separator used for every later line. Conversion or quoting trouble goes
 * into the row's problema instead of stopping the read.
 */
#include "core/startup/ListaCandidatos.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/LineasPlanas.h"

#include <algorithm>

namespace talvori {

namespace {

constexpr std::string_view MarcaDeOrdenUtf8 = "\xEF\xBB\xBF";

// A single invalid sequence anywhere makes the whole file Windows-1252. Characters that
// Windows-1252 lacks still count as UTF-8 and are reported line by line.
bool EsUtf8(const Lineas& lineas)
{
    return std::all_of(lineas.begin(), lineas.end(), [](const std::string& linea) {
        return Utf8ACp1252Exacto(linea).falla != FallaUtf8::SecuenciaInvalida;
    });
}

// The fields of one line; problema says why when a quote is left open.
std::vector<std::string> Campos(const std::string& linea, char separador, std::string& problema)
{
    // Starting with one empty field means an empty line yields one empty field, and a line ending
    // in the separator yields a trailing empty field.
    std::vector<std::string> campos(1);
    bool citado = false;
    bool inicioDeCampo = true;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (citado) {
            if (c != '"') {
                campos.back() += c;
            } else if (i + 1 < linea.size() && linea[i + 1] == '"') {
                campos.back() += '"';
                ++i;
            } else {
                citado = false;
            }
        } else if (c == separador) {
            campos.emplace_back();
            inicioDeCampo = true;
            continue;
        } else if (c == '"' && inicioDeCampo) {
            citado = true;
        } else {
            campos.back() += c;
        }
        inicioDeCampo = false;
    }
    if (citado) {
        problema = Utf8ACp1252("unas comillas no se cierran");
    }
    // Only spaces are trimmed, and only after unquoting, so spaces at the ends of a quoted value
    // are lost as well.
    for (std::string& campo : campos) {
        const auto inicio = campo.find_first_not_of(' ');
        const auto fin = campo.find_last_not_of(' ');
        campo = inicio == std::string::npos ? std::string() : campo.substr(inicio, fin - inicio + 1);
    }
    return campos;
}

} // namespace

ListaCandidatos LeeListaCandidatos(std::string_view bytes)
{
    if (bytes.starts_with(MarcaDeOrdenUtf8)) {
        bytes.remove_prefix(MarcaDeOrdenUtf8.size());
    }
    const Lineas lineas = SeparaLineasPlanas(bytes);
    const bool utf8 = EsUtf8(lineas);
    ListaCandidatos lista;
    char separador = ',';
    bool hayTitulos = false;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        std::string texto = lineas[i];
        std::string problema;
        if (utf8) {
            ConversionUtf8 conversion = Utf8ACp1252Exacto(texto);
            if (conversion.falla == FallaUtf8::Ninguna) {
                texto = std::move(conversion.texto);
            } else {
                // The row is still read: the line is converted with the lossy Utf8ACp1252, and
                // problema gives the column the exact conversion reported.
                problema = Utf8ACp1252("el carácter de la columna ") + std::to_string(conversion.columna) +
                           Utf8ACp1252(" no existe en Windows-1252");
                texto = Utf8ACp1252(texto);
            }
        }
        // A line holding only spaces, tabs, semicolons and commas counts as blank. So an empty
        // spreadsheet row such as ";;;" becomes neither the title line nor a row.
        if (texto.find_first_not_of(" \t;,") == std::string::npos) {
            continue;
        }
        if (!hayTitulos) {
            // "Ficha;Nombre" gives ';', while "Ficha;Nombre, Apellido" gives ',' because it
            // contains a comma.
            separador =
                texto.find(';') != std::string::npos && texto.find(',') == std::string::npos ? ';' : ',';
            lista.titulos = Campos(texto, separador, problema);
            hayTitulos = true;
            continue;
        }
        FilaCandidato fila;
        // i counts every line SeparaLineasPlanas returned, skipped blank lines included, so the
        // number matches the line in the file.
        fila.linea = static_cast<int>(i) + 1;
        fila.campos = Campos(texto, separador, problema);
        fila.problema = std::move(problema);
        lista.filas.push_back(std::move(fila));
    }
    return lista;
}

} // namespace talvori
