/*
 * Splits CSV text into records in one pass and picks its delimiter from the first line.
 * LeeRegistrosCsv keeps three things: the field being built, the record it belongs to, and whether
 * it is inside quotes. The terminaRegistro lambda closes the field and the record and starts the
 * next one. The quoted branch runs before any line-end or delimiter test, so those characters stay
 * in the field.
 */
#include "core/sources/RegistrosCsv.h"

namespace talvori {

namespace {

// Also true for a record with no fields, so a line of only delimiters, such as ",,", gives no
// record.
bool TodosVacios(const std::vector<std::string>& campos)
{
    for (const auto& campo : campos) {
        if (!campo.empty()) {
            return false;
        }
    }
    return true;
}

} // namespace

TablaCsv LeeRegistrosCsv(std::string_view texto, char delimitador)
{
    TablaCsv tabla;
    RegistroCsv registro{1, {}};
    std::string campo;
    bool entreComillas = false;
    bool hayAlgo = false;
    int linea = 1;
    // Called before linea grows, hence linea + 1 for the next record. A record is kept only when
    // its line held a character outside quotes and at least one field is not empty.
    const auto terminaRegistro = [&] {
        registro.campos.push_back(std::move(campo));
        campo.clear();
        if (hayAlgo && !TodosVacios(registro.campos)) {
            tabla.registros.push_back(std::move(registro));
        }
        registro = RegistroCsv{linea + 1, {}};
        hayAlgo = false;
    };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        const bool finDeLinea = c == '\n' || c == '\r';
        // CR LF counts as one line end; c stays '\r', so it is still treated as a line end.
        if (finDeLinea && c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            ++i;
        }
        if (entreComillas) {
            if (c == '"') {
                // A closing quote followed by more text keeps that text in the same field: "ab"c
                // gives abc.
                if (i + 1 < texto.size() && texto[i + 1] == '"') {
                    campo.push_back('"');
                    ++i;
                } else {
                    entreComillas = false;
                }
            } else {
                // Line ends inside quotes are stored as LF and still counted, so the record keeps
                // the line it began on.
                campo += finDeLinea ? '\n' : c;
            }
            if (finDeLinea) {
                ++linea;
            }
            continue;
        }
        if (finDeLinea) {
            terminaRegistro();
            ++linea;
            registro.linea = linea;
            continue;
        }
        hayAlgo = true;
        // A quote opens a quoted part only at the start of a field; elsewhere it is kept as
        // written.
        if (c == '"' && campo.empty()) {
            entreComillas = true;
        } else if (c == delimitador) {
            registro.campos.push_back(std::move(campo));
            campo.clear();
        } else {
            campo.push_back(c);
        }
    }
    // Handles text without a final line end; it also closes a quote left open, keeping what was
    // read.
    if (hayAlgo) {
        terminaRegistro();
    }
    tabla.comillasCerradas = !entreComillas;
    return tabla;
}

// Every quote toggles the state, so a doubled "" leaves it unchanged. Ties, and a line without
// either sign, give ','; "a;b,c;d" gives ';'.
char DelimitadorCsv(std::string_view texto)
{
    int comas = 0;
    int puntosYComas = 0;
    bool entreComillas = false;
    for (const char c : texto) {
        if (c == '"') {
            entreComillas = !entreComillas;
        } else if (!entreComillas && (c == '\n' || c == '\r')) {
            break;
        } else if (!entreComillas) {
            comas += c == ',' ? 1 : 0;
            puntosYComas += c == ';' ? 1 : 0;
        }
    }
    return puntosYComas > comas ? ';' : ',';
}

} // namespace talvori
