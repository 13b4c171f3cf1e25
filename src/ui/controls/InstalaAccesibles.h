#pragma once

class QLabel;
class QString;
class QWidget;

namespace talvori {

// Makes the program's own controls known to screen readers (Qt's accessibility, AT-SPI on Linux):
// the picture button, the question grid and its cells, the HTML viewer and its tables, the busy
// screen's animation, and the labels read on demand. Every such control calls it when it is made, so that no
// reader ever meets one before it; later calls do nothing.
void InstalaAccesibles();

// Marks a window that holds the keyboard itself for keys of its own (the exam's letters and
// arrows): a screen reader is not told when it takes the keyboard back from one of its buttons,
// and stays on what the window last moved it to (the question).
void GuardaTecladoPropio(QWidget& ventana);

// Names a control by a label beside it, as it reads at the moment a screen reader asks: the
// entry screen's round buttons are named by the captions beside them, which change with the state
// of the screen and come from the settings. A name the control was given itself comes first.
void NombraConEtiqueta(QWidget& control, QLabel& etiqueta);
// The name NombraConEtiqueta gave the control, as it reads now; empty when it has none.
QString NombreDeEtiqueta(const QWidget& control);

// Moves a screen reader to the control, without taking the keyboard focus from where it is: the
// reader reads it as the focused object (the question just shown, the option just answered) until
// it moves on to another.
void AnunciaFoco(QWidget& control);
// The control AnunciaFoco moved the reader to last, while it is the one.
bool TieneFocoAccesible(const QWidget& control);
// A screen reader on the control AnunciaFoco moved it to hears texto, as news of that control
// (a mark set or taken off). When the reader has left it since, the news goes to the control with
// the keyboard (the flag button pressed with Space); with none, the reader is moved to siNoHay.
void AvisaEnElFoco(const QString& texto, QWidget& siNoHay);

// Marks a label whose text changes by itself (the clock, the position shown) to be read when a
// screen reader asks, as "nombre: <its text>" (its text alone when nombre is empty), and never
// announced when its text changes.
void LeeAPedido(QLabel& etiqueta, const QString& nombre);

} // namespace talvori
