/*
 * Byte-level text helpers for the question-file readers. EsComentarioEstimulo builds on the
 * others: it trims the remark with Recorta and matches the prefix on an upper-cased copy from
 * MayusculasAscii. It then takes the name from the untouched text.
 */
#include "core/sources/TextoFuente.h"

#include <array>

namespace talvori {

std::string_view SinMarcaDeOrden(std::string_view texto)
{
    // The UTF-8 byte-order mark; only one is removed.
    constexpr std::string_view Marca = "\xEF\xBB\xBF";
    return texto.starts_with(Marca) ? texto.substr(Marca.size()) : texto;
}

std::vector<std::string> LineasDeTexto(std::string_view texto)
{
    std::vector<std::string> lineas;
    std::string actual;
    // True while characters follow the last line end, so "a\n" gives one line and "a\n\n" gives
    // "a" and an empty line. Empty text gives no lines.
    bool pendiente = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            lineas.push_back(std::move(actual));
            actual.clear();
            pendiente = false;
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
                ++i;
            }
            continue;
        }
        actual.push_back(c);
        pendiente = true;
    }
    if (pendiente) {
        lineas.push_back(std::move(actual));
    }
    return lineas;
}

std::string Recorta(std::string_view texto)
{
    // Only these four characters count as blanks; an all-blank text gives empty text.
    const std::size_t inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) {
        return {};
    }
    const std::size_t fin = texto.find_last_not_of(" \t\r\n");
    return std::string(texto.substr(inicio, fin - inicio + 1));
}

std::string EscapaHtml(std::string_view texto)
{
    std::string html;
    html.reserve(texto.size());
    // Works byte by byte; bytes of multi-byte UTF-8 characters never match these cases, and quotes
    // are left as written.
    for (const char c : texto) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        default:
            html.push_back(c);
        }
    }
    return html;
}

std::string MayusculasAscii(std::string_view texto)
{
    std::string mayusculas(texto);
    for (char& c : mayusculas) {
        // Bytes outside a-z, including those of accented letters, are left alone.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return mayusculas;
}

// The line must already be trimmed; a leading blank means no match.
bool EsComentarioEstimulo(std::string_view lineaRecortada, std::string& nombre)
{
    if (!lineaRecortada.starts_with("//")) {
        return false;
    }
    const std::string resto = Recorta(lineaRecortada.substr(2));
    const std::string mayusculas = MayusculasAscii(resto);
    // MayusculasAscii does not change the accented letter, so the accented spelling needs one
    // entry for each letter case of it.
    static const std::array<std::string_view, 3> Prefijos = {
        "ESTIMULO:", "EST\xC3\x8DMULO:", "EST\xC3\xADMULO:"};
    for (const std::string_view prefijo : Prefijos) {
        if (mayusculas.starts_with(prefijo)) {
            // Prefixes are matched on the upper-cased copy, but the name comes from resto; both
            // have the same byte length because only ASCII letters change. "// estimulo:" alone
            // returns true with an empty name.
            nombre = Recorta(std::string_view(resto).substr(prefijo.size()));
            return true;
        }
    }
    return false;
}

} // namespace talvori
