#pragma once

#include <string>

namespace talvori {

// What the printed sheet and the results file say about the candidate besides his scores.
struct DatosResultado
{
    std::string Registro;      // the candidate's record line
    std::string NombreCarrera; // name of his carrera
    int PosicionCalif = 0;     // field of the record holding the grade average; 0 = none
    std::string Fecha;         // today, "dd/mm/yyyy"

    // Field n of the record; empty past its last field.
    std::string Campo(int n) const;
    // The grade as recorded; empty when PosicionCalif is 0 or less.
    std::string CampoCalificacion() const;
};

// Today's date as "dd/mm/yyyy", whatever the user's locale.
std::string FechaDeHoy();

} // namespace talvori
