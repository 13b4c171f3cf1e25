#pragma once

#include "datafiles/Mensajes.h"

#include <string>

namespace talvori {

// Shows a message box of one of the four kinds, with the program's title and the single button
// "Aceptar", over the active window. The text is Windows-1252.
void MuestraCajaDeMensaje(TipoMensaje tipo, const std::string& texto);

// Makes MuestraMensaje show real message boxes. The program calls it once, right after it creates
// its QApplication; tests leave it out and record the messages instead.
void InstalaCajasDeMensaje();

} // namespace talvori
