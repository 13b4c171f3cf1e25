#pragma once

namespace talvori {

// The cells of the question grid for an exam: whole rows of the grid's columns, the first
// Habilitados of them in use.
struct CeldasMalla
{
    int NoBotones = 0;
    int Habilitados = 0;
};

// For n items on a grid of the given columns: columns x the rows needed (n / columns, plus one
// for a remainder), n in use. A grid without columns gets one cell per item.
CeldasMalla AjustaMalla(int n, int columnas);

} // namespace talvori
