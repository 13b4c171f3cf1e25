/*
 * Draws the keyboard-focus mark as a solid white rectangle with a black dotted one on the same
 * outline, and leaves the painter's settings as they were.
 */
#include "ui/controls/MarcaDeFoco.h"

#include <QPainter>

namespace talvori {

void DibujaMarcaDeFoco(QPainter& pintor, const QRect& marco)
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(Qt::white, 1));
    pintor.drawRect(marco);
    pintor.setPen(QPen(Qt::black, 1, Qt::DotLine));
    pintor.drawRect(marco);
    pintor.restore();
}

} // namespace talvori
