/*
 * Draws a checkable flag button from plain shapes: a rounded box whose colours follow the enabled
 * and pressed states, a pole, and a pennant that is filled only while the button is checked.
 */
#include "ui/controls/BotonMarca.h"

#include "ui/controls/MarcaDeFoco.h"
#include "ui/controls/TNmalla.h"

#include <QPainter>
#include <QPainterPath>

namespace talvori {

BotonMarca::BotonMarca(QWidget* padre) : QAbstractButton(padre)
{
    // Being checkable, each click toggles the checked state that the pennant's fill shows.
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BotonMarca::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Moving the box in by half a pixel puts the 1-pixel pen on pixel centres, so the border stays
    // sharp and inside the widget.
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor borde = isEnabled() ? QColor(150, 170, 190) : QColor(90, 100, 115);
    pintor.setPen(QPen(isDown() ? borde.darker(140) : borde, 1));
    pintor.setBrush(isDown() ? QColor(30, 36, 46) : QColor(44, 52, 64));
    pintor.drawRoundedRect(caja, 4, 4);

    // A pole on the left and a pennant that flies to the right of it.
    const qreal ancho = width();
    const qreal alto = height();
    // The flag scales with the widget. At the 26 by 24 size hint the pole stands at x 8.32, from y
    // 20.16 up to 3.84.
    const QPointF pie(ancho * 0.32, alto * 0.84);
    const QPointF tope(ancho * 0.32, alto * 0.16);
    pintor.setPen(
        QPen(isEnabled() ? QColor(230, 230, 230) : QColor(120, 128, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(pie, tope);
    QPainterPath banderin;
    banderin.moveTo(tope);
    banderin.lineTo(ancho * 0.80, alto * 0.32);
    banderin.lineTo(ancho * 0.32, alto * 0.50);
    banderin.closeSubpath();
    const QColor marca = isEnabled() ? TNmalla::ColorMarca() : QColor(120, 128, 140);
    pintor.setPen(QPen(marca, 1.4));
    pintor.setBrush(isChecked() ? marca : QColor(Qt::transparent));
    pintor.drawPath(banderin);
    if (hasFocus()) {
        DibujaMarcaDeFoco(pintor, rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace talvori
