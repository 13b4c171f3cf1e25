#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace talvori {

class BotonRapido;
class TBtnCool;

// The colours and the kinds of control the exam screen and its parts share.
namespace examen {

inline const QColor ColorFondo(81, 96, 115);
inline const QColor Aqua(0, 255, 255);
inline const QColor Lima(0, 255, 0);
inline const QColor Plata(192, 192, 192);

QLabel* Etiqueta(QWidget* padre, const char* nombre, QRect lugar, const QFont& letra, const QColor& color,
                 Qt::Alignment alineacion, const QString& texto);
// A plain rectangle of one colour, hidden until asked for.
QWidget* Rectangulo(QWidget* padre, const char* nombre, QRect lugar, const QColor& color);
// A round button of 42 by 42 from the strip of pictures, with its caption; disabled.
TBtnCool* BotonCircular(QWidget* padre, const QString& nombre, QPoint lugar, const QImage& tira,
                        const QString& caption, const QColor& color, int xText);
BotonRapido* BotonDeAccion(QWidget* padre, const char* nombre, QRect lugar, const QString& caption,
                           const QColor& cara, const QColor& texto);
// A picture carried by the program; a damaged one gives an empty picture, as a missing one does.
QImage Recurso(const char* nombre);

} // namespace examen
} // namespace talvori
