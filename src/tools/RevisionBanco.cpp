/*
 * Checks the block layout of a question bank. Each item is a header line followed by a question
 * block and m_cantOpciones option blocks, each block closed by a Delimitador line. Revisa walks
 * the items in order with LeeBloque. It stops at the first misalignment, reports it once through
 * m_aviso, and returns nothing; otherwise it returns the item count. For each header whose fifth
 * comma-separated field is non-empty, that field and the header's line go to m_estimulo.
 */
#include "tools/RevisionBanco.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/SeparaDatos.h"
#include "tools/CuentaDeLineas.h"

#include <algorithm>
#include <optional>

namespace talvori {

namespace {

bool SoloLineasVacias(const Lineas& lineas, std::size_t desde)
{
    // Also true when desde is at the end.
    return std::all_of(lineas.begin() + static_cast<std::ptrdiff_t>(desde), lineas.end(),
                       [](const std::string& linea) { return linea.empty(); });
}

std::string Texto(const std::string& utf8)
{
    return Utf8ACp1252(utf8);
}

} // namespace

RevisionBanco::RevisionBanco(int cantOpciones, Aviso aviso, Estimulo estimulo)
    : m_cantOpciones(cantOpciones), m_aviso(std::move(aviso)), m_estimulo(std::move(estimulo))
{}

bool RevisionBanco::LeeBloque(const Lineas& lineas, std::size_t& i, int& largo) const
{
    // Leaves i just past the closing delimiter. When the lines run out without one, i ends at
    // lineas.size() and the result is false.
    largo = 0;
    while (i < lineas.size()) {
        if (lineas[i++] == Delimitador) {
            return true;
        }
        ++largo;
    }
    return false;
}

std::optional<int> RevisionBanco::Revisa(const Lineas& lineas)
{
    // Counted once, over the whole file, for use in every message.
    const auto delimitadores = std::count(lineas.begin(), lineas.end(), std::string(Delimitador));
    // Once an item is missing a block (or has one too many) every later item is read out of step;
    // the fault is reported once, where it shows, with the count of delimiter lines as a guide.
    const auto descuadre = [&](int linea, const std::string& reactivo, const std::string& sintoma) {
        m_aviso(linea,
                Texto(reactivo + sintoma +
                      ": a este reactivo o a uno anterior le falta o le sobra un bloque "
                      "(cada reactivo lleva el encabezado, la pregunta y " +
                      EnteroATexto(m_cantOpciones) + " opciones, cada bloque cerrado con " + Delimitador +
                      "; el archivo tiene " + CuentaDeLineas(delimitadores) + " " + Delimitador + ")"));
    };
    int reactivos = 0;
    std::size_t i = 0;
    // Blank lines after the last item are harmless: the bank stops reading before them.
    while (i < lineas.size() && !SoloLineasVacias(lineas, i)) {
        const int lineaEncabezado = static_cast<int>(i) + 1;
        const std::string& encabezado = lineas[i++];
        ++reactivos;
        const std::string deReactivo = "reactivo " + EnteroATexto(reactivos) + ": ";
        // This happens when an earlier item had one block too many, or when a header is missing.
        if (encabezado == Delimitador) {
            descuadre(lineaEncabezado, deReactivo,
                      std::string("en lugar del encabezado hay una línea ") + Delimitador);
            return std::nullopt;
        }
        int largo = 0;
        if (!LeeBloque(lineas, i, largo)) {
            descuadre(lineaEncabezado, deReactivo, "el archivo termina antes del fin de la pregunta");
            return std::nullopt;
        }
        // A delimiter right after the header gives a block of zero lines.
        if (largo == 0) {
            descuadre(lineaEncabezado, deReactivo, "la pregunta está vacía");
            return std::nullopt;
        }
        // With 5 options, each item uses one header plus six closed blocks.
        for (int k = 1; k <= m_cantOpciones; ++k) {
            if (!LeeBloque(lineas, i, largo)) {
                descuadre(lineaEncabezado, deReactivo,
                          "falta el bloque de la opción " + EnteroATexto(k) + " (el archivo termina antes)");
                return std::nullopt;
            }
            if (largo == 0) {
                descuadre(lineaEncabezado, deReactivo, "la opción " + EnteroATexto(k) + " está vacía");
                return std::nullopt;
            }
        }
        // For example, a header "a,b,c,d,X" passes "X" to m_estimulo; headers with fewer than five
        // fields pass nothing.
        const auto campos = SeparaDatos(encabezado, ",");
        if (campos.size() >= 5 && !campos[4].empty()) {
            m_estimulo(lineaEncabezado, campos[4]);
        }
    }
    return reactivos;
}

} // namespace talvori
