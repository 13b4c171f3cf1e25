#pragma once

#include "core/analysis/EstadisticaReactivo.h"
#include "core/analysis/ResumenSeccion.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

// The analysis of every exam file of one exam type.
struct ResumenTipo
{
    // Standard scores 200 to 800 in bins of 50; 800 falls in the last bin.
    static constexpr int InicioHistograma = 200;
    static constexpr int AnchoClase = 50;
    static constexpr int Clases = 12;

    int Tipo = 0;
    long long Candidatos = 0;
    double MediaPuntaje = 0;    // the raw score PuntajeTotal
    double DesvPuntaje = 0;     // population standard deviation
    double MediaPuntuacion = 0; // the standard score PuntuacionExamen
    double DesvPuntuacion = 0;
    double MediaAciertos = 0; // right answers on the items of the sections
    double DesvAciertos = 0;
    // Kuder-Richardson 20 over the analysed items; empty with fewer than two items or when the
    // number of right answers does not vary.
    std::optional<double> KR20;
    std::optional<double> ErrorMedida; // DesvAciertos x sqrt(1 - KR20), empty when KR20 is or > 1
    std::array<long long, Clases> Histograma{};
    std::vector<ResumenSeccion> Secciones;
    std::vector<EstadisticaReactivo> Reactivos; // bank order
};

} // namespace talvori
