#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace talvori {

class GloboAviso;

// The hint balloons of the reading aids: a hint asked for waits 300 ms, shows for 3000 ms beside
// its button, then goes; a new hint or any step of the candidate takes the old one away.
class AvisosDeAyuda final : public QObject
{
    Q_OBJECT

public:
    explicit AvisosDeAyuda(QWidget& ventana);

    void Programa(const QString& texto, QWidget* boton);
    void Quita();
    // One tick of the hint timer (300 ms after a hint is asked for, then 3000 ms later).
    void Tiempo();

    bool Visible() const { return m_visible; }
    bool Pendiente() const { return m_reloj.isActive() && !m_visible; }
    const QString& Texto() const { return m_texto; }

private:
    static constexpr int Duracion = 3000;
    static constexpr int Espera = 300;

    GloboAviso* m_globo = nullptr;
    QTimer m_reloj;
    bool m_visible = false;
    QString m_texto;
    QWidget* m_boton = nullptr;
};

} // namespace talvori
