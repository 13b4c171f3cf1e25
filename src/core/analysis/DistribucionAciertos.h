#pragma once

#include <vector>

namespace talvori {

// The spread of candidates' right answers: Frecuencias[r] candidates got r right. Quartiles are
// interpolated between the ordered scores (as R's quantile() does by default).
struct DistribucionAciertos
{
    int Minimo = 0;
    double Cuartil1 = 0;
    double Mediana = 0;
    double Cuartil3 = 0;
    int Maximo = 0;
    std::vector<long long> Frecuencias;
};

} // namespace talvori
