#pragma once

#include "core/datafiles/Mensajes.h"

#include <string>

class QWidget;

namespace talvori {

// Shows a message box of one of the four kinds, with the program's title and the single button
// "Aceptar", over VentanaParaMensaje(). The text is Windows-1252.
void MuestraCajaDeMensaje(TipoMensaje tipo, const std::string& texto);

// The window a message box belongs to: the active window; when the program is not the active
// application, its open modal window, else its visible top-level window (a full-screen one first);
// null when nothing of the program is on screen.
QWidget* VentanaParaMensaje();

// Makes MuestraMensaje show real message boxes. The program calls it once, right after it creates
// its QApplication; tests leave it out and record the messages instead.
void InstalaCajasDeMensaje();

} // namespace talvori
