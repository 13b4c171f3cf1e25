#pragma once

#include <functional>
#include <string>

namespace talvori {

// The four kinds of message box the program shows, each with the single button OK.
enum class TipoMensaje
{
    Simple,
    Informacion,
    Advertencia,
    Error,
};

// Shows a message (Windows-1252 text) to the user. The platform layer connects this to real
// message boxes; tests put a recorder in its place. Until then it writes to standard error.
void MuestraMensaje(TipoMensaje tipo, const std::string& texto);

using MostradorMensajes = std::function<void(TipoMensaje, const std::string&)>;

// Replaces the function that shows messages and returns the one that was in place.
MostradorMensajes CambiaMostradorMensajes(MostradorMensajes nuevo);

} // namespace talvori
