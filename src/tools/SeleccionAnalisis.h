#pragma once

#include "tools/CatalogoExamenes.h"

#include <string>
#include <vector>

namespace talvori {

// The exam files analiza takes: unfinished ones are left out unless asked for, since a candidate who
// left after a few answers says nothing about the items; those of unknown state are kept, as before
// the state was recorded, and counted apart.
struct SeleccionAnalisis
{
    std::vector<std::string> examenes;
    long long desconocidos = 0;
    long long inconclusosFuera = 0;
    long long inconclusosDentro = 0;
    long long duplicados = 0;
    long long noLeidos = 0;
};

SeleccionAnalisis SeleccionaParaAnalisis(const CatalogoExamenes& catalogo, bool conInconclusos);

// Whether an exam in that state is analysed.
bool EntraEnAnalisis(EstadoExamen estado, bool conInconclusos);

// "talvori-datos: 30 exámenes analizados, 2 de estado desconocido; 1 inconcluso fuera del análisis
// (--con-inconclusos lo incluye); 2 duplicados sin contar; 1 no se pudo leer" (UTF-8, no line end).
std::string LineaSeleccion(const SeleccionAnalisis& seleccion, long long analizados);

} // namespace talvori
