/*
 * Rounds the primary screen's logical horizontal resolution and tests it for exactly 120.
 */
#include "platform/FuentesGrandes.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace talvori {

int PuntosPorPulgadaPantalla()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // With no primary screen the answer is 96, so large fonts are off.
    return pantalla == nullptr ? 96 : static_cast<int>(std::lround(pantalla->logicalDotsPerInchX()));
}

bool FuentesGrandes(int puntosPorPulgada)
{
    return puntosPorPulgada == 120;
}

bool FuentesGrandes()
{
    return FuentesGrandes(PuntosPorPulgadaPantalla());
}

} // namespace talvori
