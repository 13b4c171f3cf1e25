/*
 * Converts Windows-1252 bytes to QString and back one character at a time, through the mapping in
 * Cp1252.h; each byte becomes one UTF-16 unit.
 */
#include "platform/TextoQt.h"

#include "core/datafiles/Cp1252.h"

#include <QList>

namespace talvori {

QString Cp1252AQString(std::string_view texto)
{
    QString resultado;
    resultado.reserve(static_cast<qsizetype>(texto.size()));
    for (const char c : texto) {
        // Every Windows-1252 code point lies in the Basic Multilingual Plane.
        resultado += QChar(static_cast<char16_t>(CodigoUnicode(static_cast<unsigned char>(c))));
    }
    return resultado;
}

std::string QStringACp1252(const QString& texto)
{
    std::string resultado;
    resultado.reserve(static_cast<std::size_t>(texto.size()));
    // toUcs4 joins surrogate pairs, so a character outside the BMP counts once and yields a single
    // '?'.
    for (const char32_t codigo : texto.toUcs4()) {
        const int byte = ByteCp1252(codigo);
        resultado += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return resultado;
}

} // namespace talvori
