#pragma once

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
};

} // namespace talvori
