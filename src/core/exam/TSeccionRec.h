#pragma once

#include <string>

namespace talvori {

// One row of the score report: a section with its bank items and counts, or a heading row.
struct TSeccionRec
{
    int Primero = 0;    // first bank item of the section; 0 for a heading row
    int Ultimo = 0;     // last bank item of the section; 0 for a heading row
    std::string Nombre; // at most 50 characters
    int Omitidas = 0;
    int Aciertos = 0;
    int Errores = 0;
    int NoSe = 0;
    double Puntaje = 0; // Aciertos - 0.25 x Errores, may be negative
    bool EsSeccion = false;
};

} // namespace talvori
