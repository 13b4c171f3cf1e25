#pragma once

#include "core/datafiles/Mensajes.h"

#include <string>

class QString;
class QWidget;

namespace talvori {

// Shows a message box of one of the four kinds, with the program's title and the single button
// "Aceptar", over VentanaParaMensaje(). The text is Windows-1252.
void MuestraCajaDeMensaje(TipoMensaje tipo, const std::string& texto);

// The title of every message box from now on: the institution's own (TITULO) once the settings are
// read; "Demo Oficial del TALVORI" until then.
void PonTituloDeMensajes(const QString& titulo);
QString TituloDeMensajes();

// The window a message box belongs to: the active window; when the program is not the active
// application, its open modal window, else its visible top-level window (a full-screen one first);
// null when nothing of the program is on screen.
QWidget* VentanaParaMensaje();

// The narrowest a box may be for a window manager to show its whole title: the title in a bold,
// slightly larger letter than the program's (as title bars use), and room for the bar's icon and
// buttons.
int AnchoParaTitulo(const QString& titulo);

// Makes MuestraMensaje show real message boxes. The program calls it once, right after it creates
// its QApplication; tests leave it out and record the messages instead.
void InstalaCajasDeMensaje();

} // namespace talvori
