#pragma once

class QPainter;
class QRect;

namespace talvori {

// The dotted mark of the button that has the keyboard focus, drawn on the rectangle given (a
// couple of pixels inside the button): black dots over a white line, seen on a light face or a
// dark one.
void DibujaMarcaDeFoco(QPainter& pintor, const QRect& marco);

} // namespace talvori
