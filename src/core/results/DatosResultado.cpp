/*
 * Gives the record fields and grade that the result sheet and results line print, splitting the
 * comma-separated record anew on each call, and gives today's date.
 */
#include "core/results/DatosResultado.h"

#include "core/datafiles/Fechas.h"
#include "core/datafiles/TMyStringData.h"

namespace talvori {

std::string DatosResultado::Campo(int n) const
{
    TMyStringData campos;
    campos.Separa(Registro, ",");
    return campos.Dato(n);
}

std::string DatosResultado::CampoCalificacion() const
{
    return PosicionCalif > 0 ? Campo(PosicionCalif) : std::string();
}

std::string FechaDeHoy()
{
    return FechaCorta(std::chrono::system_clock::now());
}

} // namespace talvori
