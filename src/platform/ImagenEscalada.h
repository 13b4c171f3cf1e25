#pragma once

#include <QImage>
#include <QSize>

namespace talvori {

// Pictures for a screen whose windows are scaled (ESCALA): a picture keeps its size in the
// windows' units and gets as many real pixels as the scale gives it, so that it is drawn without
// a second, blocky stretch.

// The picture smoothly enlarged by the scale, marked with it as its pixel ratio (the same picture,
// not a copy, at scale 1).
QImage ImagenEscalada(const QImage& imagen, qreal escala);

// An off-screen picture of the given size in the windows' units with the real pixels of the scale:
// what is painted into it (text above all) is drawn at the scaled size, crisp.
QImage LienzoEscalado(QSize medida, qreal escala);

} // namespace talvori
