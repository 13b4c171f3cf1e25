#pragma once

#include <QWidget>

class QPainterPath;

namespace talvori {

// A hint balloon: a small frameless window with a pointer, above and to the left of the control it
// points at, with a shadow. One balloon per object: showing it again replaces the text and the
// place. It never takes the keyboard focus.
class GloboAviso final : public QWidget
{
    Q_OBJECT

public:
    explicit GloboAviso(QWidget* padre = nullptr);

    // Shows texto with the pointer's tip on the centre of control.
    void Muestra(const QString& texto, QWidget* control);
    void Oculta();

    const QString& Texto() const { return m_texto; }
    // The tip of the pointer, in the balloon's own coordinates.
    QPoint Punta() const { return m_punta; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPainterPath Contorno() const;

    QString m_texto;
    QRect m_cuerpo;
    QRect m_areaTexto;
    QPoint m_punta;
};

} // namespace talvori
