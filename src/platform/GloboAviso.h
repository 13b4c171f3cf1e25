#pragma once

#include <QWidget>

class QPainterPath;
class QRegion;

namespace talvori {

// A hint balloon: a small frameless window with a pointer, above and to the left of the control it
// points at, with a shadow, in Arial's metric twin at 13 pixels. One balloon per object: showing it again
// replaces the text and the place. It never takes the keyboard focus.
class GloboAviso final : public QWidget
{
    Q_OBJECT

public:
    explicit GloboAviso(QWidget* padre = nullptr);

    // Shows texto with the pointer's tip on the centre of control.
    void Muestra(const QString& texto, QWidget* control);
    void Oculta();

    // Without see-through windows (an X server with no compositing manager) the balloon cuts its
    // window to its shape and shadow with a mask and paints the shadow solid; otherwise the window
    // is transparent around the shape. Chosen at creation; set it before the balloon is shown.
    bool ConMascara() const { return m_conMascara; }
    void PonConMascara(bool conMascara);
    // The mask's region: the shape with its shadow, in the balloon's coordinates.
    QRegion Forma() const;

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
    bool m_conMascara = false;
};

} // namespace talvori
