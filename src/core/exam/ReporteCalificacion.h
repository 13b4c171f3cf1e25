#pragma once

#include "core/datafiles/Lineas.h"

#include <string>

namespace talvori {

class TPermuta;

// Which parts the score report shows: the RESULTADOS settings TOTAL, SECCIONES, NOMSECC, PARCIAL.
struct OpcionesReporte
{
    bool Total = false;
    bool Secciones = false;
    bool NomSecc = false;
    bool Parcial = false;
};

// The score report of a scored sheet as HTML lines, exactly as the results viewer has always
// received them, including the tables that no line closes.
class ReporteCalificacion final
{
public:
    static Lineas Arma(const TPermuta& hoja, const OpcionesReporte& opciones, const std::string& encabezado,
                       const std::string& pie);

    // A section's points: two decimals, at most five significant digits.
    static std::string PuntajeSeccion(double puntaje);
};

} // namespace talvori
