#pragma once

#include <QValidator>

#include <functional>

namespace talvori {

// Keeps refused characters out of an edit box however they arrive: typed, pasted or dropped, the
// box's text passes through here and loses every refused character (and every character that
// Windows-1252 cannot hold, since the box's text ends up in the program's files).
class FiltroDeCaracteres final : public QValidator
{
    Q_OBJECT

public:
    // rechazado: true for a Windows-1252 byte the box refuses anywhere; rechazadoAlInicio, when
    // given: true for one it refuses as the first character (dropped however it got there, also when
    // the characters before it are deleted).
    FiltroDeCaracteres(std::function<bool(char)> rechazado, QObject* padre = nullptr);
    FiltroDeCaracteres(std::function<bool(char)> rechazado, std::function<bool(char)> rechazadoAlInicio,
                       QObject* padre = nullptr);

    State validate(QString& texto, int& posicion) const override;

private:
    std::function<bool(char)> m_rechazado;
    std::function<bool(char)> m_rechazadoAlInicio;
};

} // namespace talvori
