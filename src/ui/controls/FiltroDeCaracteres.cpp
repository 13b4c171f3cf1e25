/*
 * Cleans an edit box's text on every change. Characters go if they are surrogates, have no
 * Windows-1252 byte, or are refused by a caller's test. The cursor is moved back for each
 * character removed before it.
 */
#include "ui/controls/FiltroDeCaracteres.h"

#include "core/datafiles/Cp1252.h"

namespace talvori {

FiltroDeCaracteres::FiltroDeCaracteres(std::function<bool(char)> rechazado, QObject* padre)
    : QValidator(padre), m_rechazado(std::move(rechazado))
{}

FiltroDeCaracteres::FiltroDeCaracteres(std::function<bool(char)> rechazado,
                                       std::function<bool(char)> rechazadoAlInicio, QObject* padre)
    : QValidator(padre), m_rechazado(std::move(rechazado)), m_rechazadoAlInicio(std::move(rechazadoAlInicio))
{}

QValidator::State FiltroDeCaracteres::validate(QString& texto, int& posicion) const
{
    QString limpio;
    limpio.reserve(texto.size());
    int nuevaPosicion = posicion;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caracter = texto.at(i);
        const int byte = caracter.isSurrogate() ? -1 : ByteCp1252(caracter.unicode());
        // The first-place test looks at the cleaned text, so a character becomes first when
        // everything before it was dropped.
        const bool alInicio = limpio.isEmpty() && m_rechazadoAlInicio;
        if (byte >= 0 && !m_rechazado(static_cast<char>(byte)) &&
            !(alInicio && m_rechazadoAlInicio(static_cast<char>(byte)))) {
            limpio.append(caracter);
        } else if (i < posicion) {
            // For example, "a#b" with the cursor at 3 and '#' refused becomes "ab" with the cursor
            // at 2.
            --nuevaPosicion;
        }
    }
    texto = limpio;
    posicion = nuevaPosicion;
    // The text has already been cleaned, so it is always accepted.
    return Acceptable;
}

} // namespace talvori
