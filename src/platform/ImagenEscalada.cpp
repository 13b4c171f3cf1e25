/*
 * Both functions size their result by rounding each side times the scale, then tag it with that
 * scale as its device pixel ratio.
 */
#include "platform/ImagenEscalada.h"

#include <cmath>

namespace talvori {

namespace {

QSize Escalada(QSize medida, qreal escala)
{
    // A 101 by 50 picture at scale 1.5 becomes 152 by 75 real pixels: lround takes 151.5 up to
    // 152.
    return {static_cast<int>(std::lround(medida.width() * escala)),
            static_cast<int>(std::lround(medida.height() * escala))};
}

} // namespace

QImage ImagenEscalada(const QImage& imagen, qreal escala)
{
    if (imagen.isNull() || escala == 1.0) {
        return imagen;
    }
    QImage grande =
        imagen.scaled(Escalada(imagen.size(), escala), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    grande.setDevicePixelRatio(escala);
    return grande;
}

QImage LienzoEscalado(QSize medida, qreal escala)
{
    if (medida.isEmpty()) {
        return {};
    }
    QImage lienzo(Escalada(medida, escala), QImage::Format_RGB32);
    lienzo.setDevicePixelRatio(escala);
    return lienzo;
}

} // namespace talvori
