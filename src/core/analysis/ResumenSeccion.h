#pragma once

#include "core/analysis/DistribucionAciertos.h"

#include <optional>
#include <string>

namespace talvori {

// One section of an exam type with the figures of its analysed items.
struct ResumenSeccion
{
    std::string Nombre; // Windows-1252
    int Primero = 0;
    int Ultimo = 0;
    int Reactivos = 0;         // items of the section that some exam held
    double AciertosMedios = 0; // right answers in the section per candidate
    std::optional<double> FacilidadMedia;
    std::optional<double> DiscriminacionMedia; // over the items that have one
    int PorRevisar = 0;
    std::optional<double> KR20;
    std::optional<double> ErrorMedida;       // in right answers of the section
    std::optional<double> ErrorMedidaEscala; // the same in points of the 200-800 scale
    DistribucionAciertos Distribucion;       // right answers in the section
};

} // namespace talvori
