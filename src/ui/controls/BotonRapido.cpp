/*
 * Paints a flat-faced button in three layers: the coloured face with its bevel, the caption with
 * its offset shadow, and, while it has focus, the dotted mark. Each colour setter repaints at
 * once.
 */
#include "ui/controls/BotonRapido.h"

#include "ui/controls/MarcaDeFoco.h"

#include <QPainter>

namespace talvori {

BotonRapido::BotonRapido(QWidget* padre) : QAbstractButton(padre)
{
    setFocusPolicy(Qt::NoFocus);
    // The face fills the whole rectangle on every paint, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BotonRapido::setColorCara(const QColor& color)
{
    m_colorCara = color;
    update();
}

void BotonRapido::setColorTexto(const QColor& color)
{
    m_colorTexto = color;
    update();
}

void BotonRapido::setColorEfecto(const QColor& color)
{
    m_colorEfecto = color;
    update();
}

QSize BotonRapido::sizeHint() const
{
    const QSize texto = fontMetrics().size(Qt::TextSingleLine, text());
    // For example, a caption 60 by 14 pixels gives a 76 by 26 button.
    return texto + QSize(16, 12);
}

void BotonRapido::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // The order matters: each layer is drawn over the one before it.
    DibujaCara(pintor);
    DibujaTexto(pintor);
    if (hasFocus()) {
        DibujaMarcaDeFoco(pintor, rect().adjusted(2, 2, -3, -3));
    }
}

void BotonRapido::DibujaCara(QPainter& pintor) const
{
    const QRect cara = rect();
    pintor.fillRect(cara, m_colorCara);
    // A raised bevel, turned over while the button is held down.
    const QColor claro = m_colorCara.lighter(150);
    const QColor oscuro = m_colorCara.darker(200);
    const QColor& arribaIzquierda = isDown() ? oscuro : claro;
    const QColor& abajoDerecha = isDown() ? claro : oscuro;
    pintor.setPen(arribaIzquierda);
    pintor.drawLine(cara.topLeft(), cara.topRight());
    pintor.drawLine(cara.topLeft(), cara.bottomLeft());
    pintor.setPen(abajoDerecha);
    pintor.drawLine(cara.bottomLeft(), cara.bottomRight());
    pintor.drawLine(cara.topRight(), cara.bottomRight());
}

void BotonRapido::DibujaTexto(QPainter& pintor) const
{
    // The caption moves one pixel down and right while pressed, as the face sinks.
    const QRect area = rect().translated(isDown() ? QPoint(1, 1) : QPoint(0, 0));
    const int alineacion = Qt::AlignCenter | Qt::TextSingleLine;
    pintor.setFont(font());
    pintor.setPen(m_colorEfecto);
    // The effect copy goes first, one pixel up and to the left, so the caption itself covers most
    // of it.
    pintor.drawText(area.translated(-1, -1), alineacion, text());
    pintor.setPen(m_colorTexto);
    pintor.drawText(area, alineacion, text());
}

} // namespace talvori
