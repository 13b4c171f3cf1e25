#include "ui/controls/FiltroDeCaracteres.h"

#include "core/datafiles/Cp1252.h"

namespace talvori {

FiltroDeCaracteres::FiltroDeCaracteres(std::function<bool(char)> rechazado, QObject* padre)
    : QValidator(padre), m_rechazado(std::move(rechazado))
{}

QValidator::State FiltroDeCaracteres::validate(QString& texto, int& posicion) const
{
    QString limpio;
    limpio.reserve(texto.size());
    int nuevaPosicion = posicion;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caracter = texto.at(i);
        const int byte = caracter.isSurrogate() ? -1 : ByteCp1252(caracter.unicode());
        if (byte >= 0 && !m_rechazado(static_cast<char>(byte))) {
            limpio.append(caracter);
        } else if (i < posicion) {
            --nuevaPosicion;
        }
    }
    texto = limpio;
    posicion = nuevaPosicion;
    return Acceptable;
}

} // namespace talvori
