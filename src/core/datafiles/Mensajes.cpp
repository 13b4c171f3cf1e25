/*
 * Keeps one replaceable message function in a function-local static. It starts as a writer to
 * standard error that converts the text to UTF-8.
 */
#include "core/datafiles/Mensajes.h"

#include "core/datafiles/Cp1252.h"

#include <iostream>
#include <utility>

namespace talvori {

namespace {

void MuestraEnErrorEstandar(TipoMensaje, const std::string& texto)
{
    std::cerr << Cp1252AUtf8(texto) << '\n';
}

MostradorMensajes& MostradorActual()
{
    static MostradorMensajes mostrador = MuestraEnErrorEstandar;
    return mostrador;
}

} // namespace

void MuestraMensaje(TipoMensaje tipo, const std::string& texto)
{
    // An empty function installed through CambiaMostradorMensajes silences messages instead of
    // being called.
    if (MostradorActual()) {
        MostradorActual()(tipo, texto);
    }
}

MostradorMensajes CambiaMostradorMensajes(MostradorMensajes nuevo)
{
    return std::exchange(MostradorActual(), std::move(nuevo));
}

} // namespace talvori
